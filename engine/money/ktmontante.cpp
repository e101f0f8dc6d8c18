/*
 * The flat stake, which is the default behaviour of every progression. It always asks for one
 * chip, learns nothing from results, has no parameters or state, and is never in recovery.
 * Subclasses override these virtuals.
 */
#include "ktmontante.h"

namespace KT {

KTMontante::KTMontante(const QString &name, bool perMethod)
    : m_name(name)
    , m_perMethod(perMethod)
{
}

KTMontante::~KTMontante() = default;

int KTMontante::nextStake(int, const KTMethod *)
{
    return 1;
}

void KTMontante::recordResult(int, bool, int, const KTMethod *) {}

void KTMontante::reset() {}

void KTMontante::startNewGame()
{
    reset();
}

QList<KTMethodParameter> KTMontante::parameters() const
{
    return {};
}

QList<KTMethodParameter> KTMontante::state() const
{
    return {};
}

void KTMontante::setParameters(const QList<KTMethodParameter> &) {}

bool KTMontante::isUserDefined() const
{
    return false;
}

bool KTMontante::inRecovery() const
{
    return false;
}

} // namespace KT
