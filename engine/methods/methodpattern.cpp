/*
 * Plays a six-step baccarat figure. computeItems stakes player or banker for the current step.
 * processResult moves the step on after a loss and sends it back to zero after a win. reset also
 * returns the step to zero.
 */
#include "methodpattern.h"

#include "ktmethodcontext.h"

namespace KT {

MethodPattern::MethodPattern(const QString &name, const std::array<int, 6> &values)
    : KTMethod(name, KTMethodType::baccara, KTMethodSubType::aqua2)
    , m_figure(values)
{
    for (int v : values)
        m_figureText += QString::number(v);
}

std::array<int, 6> MethodPattern::figure(int k)
{
    std::array<int, 6> steps{};
    for (int i = 0; i < 6; ++i)
        steps[size_t(i)] = (((k - 1) >> (5 - i)) & 1) ? 2 : 1;
    return steps;
}

void MethodPattern::computeItems(const KTMethodContext &)
{
    // m_step keeps growing through a losing run, so the modulo makes a seventh loss in a row
    // replay the first step.
    setItems({m_figure[size_t(m_step % 6)] == 1 ? KTBetItemID::B_PLAYER : KTBetItemID::B_BANKER});
}

void MethodPattern::processResult(const KTMethodContext &context)
{
    const int n = context.count();
    const int result = n > 0 ? context.valueAt(n - 1) : -1;
    if (result == 0)
        return; // a tie neither advances nor resets the figure
    m_step = isWinningNumber(result, false) ? 0 : m_step + 1;
}

bool MethodPattern::undoResult(int, const KTMethodContext &)
{
    return false;
}

void MethodPattern::reset(const KTMethodContext &)
{
    m_step = 0;
}

} // namespace KT
