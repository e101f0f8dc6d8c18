#pragma once

#include "ktmethodparameter.h"

#include <QList>
#include <QString>

namespace KT {

class KTMethod;

/// A staking progression: the multiplier of a bet type's chip value for the next
/// spin, learning from each outcome. The base class is the flat stake.
class KTMontante
{
public:
    explicit KTMontante(const QString &name = flatStakeName(), bool perMethod = false);
    virtual ~KTMontante();

    KTMontante(const KTMontante &) = delete;
    KTMontante &operator=(const KTMontante &) = delete;

    static QString flatStakeName() { return QStringLiteral("Masse égale"); }

    /// Multiplier for the next bet; stable when called again without recordResult.
    /// method is the staked method when perMethod() is set, else null.
    virtual int nextStake(int itemCount, const KTMethod *method = nullptr);
    /// Learns the outcome of a bet staked with the multiplier nextStake returned.
    virtual void recordResult(int stake, bool won, int itemCount, const KTMethod *method = nullptr);
    virtual void reset();
    /// Forgets everything learnt in the game, as at a financial reset; by default reset().
    virtual void startNewGame();
    virtual QList<KTMethodParameter> parameters() const;
    virtual QList<KTMethodParameter> state() const;
    virtual void setParameters(const QList<KTMethodParameter> &parameters);
    virtual bool isUserDefined() const;
    /// True while the progression is winning back a deficit; stakes are then
    /// flagged as recovery stakes.
    virtual bool inRecovery() const;

    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    bool perMethod() const { return m_perMethod; }
    int montanteId() const { return m_montanteId; }
    void setMontanteId(int id) { m_montanteId = id; }

private:
    QString m_name;
    bool m_perMethod;
    int m_montanteId = -1;
};

} // namespace KT
