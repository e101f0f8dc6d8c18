/*
 * Money helpers of the engine. They pick the chip configuration of a bet type, keep rolling profit
 * and bet statistics, and build the take-profit and stop-loss notices. Money arithmetic runs in 64
 * bits and holds an overflowing result at a bound instead of wrapping. netOppositeChances nets
 * opposing even-money units before they are turned into money.
 */
#include "ktfinancial.h"

#include <algorithm>
#include <limits>

namespace KT {

KTMethodeTypeConfig &KTFinancial::configFor(KTMethodType type)
{
    switch (type) {
    case KTMethodType::col:
        return colConfig;
    case KTMethodType::douz:
        return douzConfig;
    case KTMethodType::sixain:
        return sixtConfig;
    case KTMethodType::trans:
        return transConfig;
    case KTMethodType::cs:
        return csConfig;
    // carre, cheval, plein and any other type not listed above all share pleinConfig.
    default:
        return pleinConfig;
    }
}

const KTMethodeTypeConfig &KTFinancial::configFor(KTMethodType type) const
{
    // Reuses the non-const switch. That overload only returns a reference to a member and writes
    // nothing.
    return const_cast<KTFinancial *>(this)->configFor(type);
}

void KTFinancialStats::recordProfit(KTMoney mise, KTMoney newProfit)
{
    profit = newProfit;
    profitMin = std::min(profitMin, newProfit);
    profitMax = std::max(profitMax, newProfit);
    profitHistory.append(newProfit);
    betHistory.append(mise);
    // A historyLimit of 0 or less leaves both histories unbounded.
    if (historyLimit <= 0 || profitHistory.size() <= historyLimit)
        return;

    const KTMoney droppedProfit = profitHistory.takeFirst();
    const KTMoney droppedBet = betHistory.takeFirst();
    // A minimum or maximum is searched again only when the dropped value was that bound.
    // profitHistory cannot be empty here, because it held more than historyLimit entries and
    // historyLimit is positive.
    if (droppedProfit == profitMax)
        profitMax = *std::max_element(profitHistory.cbegin(), profitHistory.cend());
    if (droppedProfit == profitMin)
        profitMin = *std::min_element(profitHistory.cbegin(), profitHistory.cend());
    // betHistory is trimmed in step with profitHistory. The emptiness check keeps max_element from
    // running on an empty list.
    if (droppedBet == betMax && !betHistory.isEmpty())
        betMax = *std::max_element(betHistory.cbegin(), betHistory.cend());
}

KTNotification KTNotification::takeProfit(KTMoney profit)
{
    // Amounts are in hundredths, so a profit of 12345 prints as 123.45.
    return {KTNotificationType::TakeProfit,
            QStringLiteral("Félicitation vous avez atteind votre limite de gain\nProfit : ")
                + QString::asprintf("%.2f", profit / 100.0),
            QStringLiteral("Il est recommandé de terminer votre session"), false};
}

KTNotification KTNotification::stopLoss(KTMoney loss)
{
    return {KTNotificationType::StopLoss,
            QStringLiteral("Attention le prochain coup vous menera sous votre limite de perte\nPerte : ")
                + QString::asprintf("%.2f", loss / 100.0),
            QStringLiteral("Il est recommandé de terminer votre session"), false};
}

int saturated(int64_t amount)
{
    // Example: 3000000000 becomes 2147483647, and -3000000000 becomes -2147483648.
    return int(std::clamp<int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

KTMoney moneySum(KTMoney a, KTMoney b)
{
    KTMoney sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // An addition can only overflow in the direction b pushes, so a negative b means the true sum
    // fell below the minimum.
    return b < 0 ? std::numeric_limits<KTMoney>::min() : std::numeric_limits<KTMoney>::max();
}

KTMoney moneyDifference(KTMoney a, KTMoney b)
{
    KTMoney difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    // Subtracting a positive b can only overflow downwards, and subtracting a negative b can only
    // overflow upwards.
    return b > 0 ? std::numeric_limits<KTMoney>::min() : std::numeric_limits<KTMoney>::max();
}

KTMoney moneyAbs(KTMoney a)
{
    // The negation goes through moneyDifference so that the minimum value, whose negation does not
    // fit, gives the maximum.
    return a >= 0 ? a : moneyDifference(0, a);
}

KTMoney moneyProduct(KTMoney a, KTMoney b)
{
    KTMoney product = 0;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    // The signs of the two factors give the sign of the true product, which decides the bound.
    return (a < 0) != (b < 0) ? std::numeric_limits<KTMoney>::min() : std::numeric_limits<KTMoney>::max();
}

void netOppositeChances(std::map<KTBetItemID, int64_t> &units)
{
    static constexpr std::pair<KTBetItemID, KTBetItemID> pairs[] = {
        {KTBetItemID::CS_N, KTBetItemID::CS_R},
        {KTBetItemID::CS_P, KTBetItemID::CS_I},
        {KTBetItemID::CS_1_18, KTBetItemID::CS_19_36},
    };
    for (const auto &[first, second] : pairs) {
        const auto a = units.find(first);
        const auto b = units.find(second);
        const int64_t ua = a == units.end() ? 0 : a->second;
        const int64_t ub = b == units.end() ? 0 : b->second;
        // Example: black 3 and red 1 give black 2 and red 0. Equal sides of 2 and 2 take this
        // branch and both end at 0.
        if (ua > 0 && ua >= ub) {
            a->second = ua - ub;
            // Only b may be missing here, because ua > 0 means a was found.
            if (b != units.end())
                b->second = 0;
        } else if (ub > 0 && ub >= ua) {
            b->second = ub - ua;
            if (a != units.end())
                a->second = 0;
        }
    }
}

} // namespace KT
