/*
 * Settles one spin in steps that feed one another. collectBet gathers the items of the active
 * methods into a KTCollectedBet. computeStakes turns it into money with each type's chip and
 * progression and remembers which multipliers it asked for. recordOutcome hands those same
 * multipliers back to the progressions along with the result. settledCapital pays or takes each
 * stake, and bookSpin books the new capital, statistics and limit notices. Entries refer to their
 * method by its index in bet.methods, and methodStakes and the per-method outcomes share that
 * index.
 */
#include "ktsettlement.h"

#include "ktbetitem.h"
#include "ktmethod.h"
#include "ktmethodstate.h"
#include "ktmontanteregistry.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace KT {

namespace {

// In baccarat a tie (0) hands the player and banker stakes back: neither won nor lost.
bool pushedBy(bool baccarat, KTBetItemID id, int result)
{
    return baccarat && result == 0 && (id == KTBetItemID::B_PLAYER || id == KTBetItemID::B_BANKER);
}

bool wins(KTBetItemID id, int result)
{
    // Zero counts as a win for an item only when the item's numbers include it.
    return findBetItem(id).numbers.contains(result);
}

// The even-chance progression, when it is kept per method.
KTMontante *perMethodMontante(const KTMontanteRegistry &montantes)
{
    KTMontante *montante = montantes.current(KTMethodType::cs);
    // Null when the cs progression is shared by all methods. The per-type path then handles the
    // even chances.
    return montante && montante->perMethod() ? montante : nullptr;
}

// The items a state plays, each once: its numbers as straight numbers when it
// plays numbers, else its items; zero added when asked.
QList<KTBetItemID> itemsOf(const KTMethodState &state)
{
    const KTMethod *method = state.method();
    QList<KTBetItemID> items;
    // A plein state's numbers become item identifiers by value. computeStakes reads identifiers 0
    // ... 36 back as numbers in the same way.
    if (state.isPlein()) {
        for (int n : method->numbers())
            items.append(KTBetItemID(n));
    } else {
        items = method->items();
    }
    // Keeps the first occurrence of each item in order. The set lives inside the mutable lambda
    // for the length of the call.
    items.removeIf([seen = QSet<KTBetItemID>()](KTBetItemID id) mutable {
        const bool repeated = seen.contains(id);
        seen.insert(id);
        return repeated;
    });
    // Zero is added only to a state that plays at least one item and does not already play zero.
    if (state.addZero() && !items.isEmpty() && !items.contains(KTBetItemID::N0))
        items.append(KTBetItemID::N0);
    return items;
}

} // namespace

KTCollectedBet collectBet(const QList<KTMethodState *> &states, const KTMethodState *favourites, unsigned playFlags,
                          std::span<const uint8_t> mayBeActive)
{
    KTCollectedBet bet;
    QSet<KTBetItemID> straightNumbers;
    // Most states are not played: skip them before taking their locks, by the
    // record when there is one, whose bytes are searched rather than visited.
    const qsizetype rows = states.size();
    // The record is used only when it has exactly one byte per state. Otherwise each state's
    // active() is read.
    const bool fromRecord = rows > 0 && mayBeActive.size() == size_t(rows);
    const auto next = [&](qsizetype row) -> qsizetype {
        if (!fromRecord || row >= rows)
            return row;
        // memchr finds the next row whose byte is exactly 1. Any other byte value is skipped as
        // inactive.
        const void *found = std::memchr(mayBeActive.data() + row, 1, size_t(rows - row));
        return found ? static_cast<const uint8_t *>(found) - mayBeActive.data() : rows;
    };
    for (qsizetype row = next(0); row < rows; row = next(row + 1)) {
        const KTMethodState *state = states[row];
        // Without a record, an unlocked first look at active() skips most states before their lock
        // is taken.
        if (!fromRecord && !state->active())
            continue;
        const KTMethod *method = state->method();
        QMutexLocker locker(&method->mutex());
        // Read again under the method's lock, because the earlier look or the record was taken
        // without it.
        if (!state->active())
            continue;
        // The favourites state is played whatever the flags say, and it also supplies the numbers
        // flagged as Favourite.
        if (state == favourites) {
            bet.favouriteNumbers = method->numbers();
        } else {
            // Bits 8 and 16 stand for block and dominance. Every bit asked for in playFlags must
            // be set, and extra bits do not matter. Example: playFlags 9 keeps a state only if it
            // is in a block and bit 1 of its mask is set.
            const unsigned bits = state->visibilityMask() | (state->isInBlock(-1) ? 8u : 0u)
                                  | (state->isDominant(-1) ? 16u : 0u);
            if ((bits & playFlags) != playFlags)
                continue;
        }

        const int index = int(bet.methods.size());
        // A method is neutral on zero when zeroNeutral is set and zero is not among its numbers.
        // recordOutcome ignores a zero for such a method.
        bet.methods.append({method, state->config()->zeroNeutral && !method->numbers().contains(0)});
        for (KTBetItemID id : itemsOf(*state)) {
            const KTBetItem *item = findBetItemIfKnown(id);
            if (!item)
                continue;
            // A straight number is staked once, whoever else plays it.
            if (item->type == KTMethodType::plein) {
                // The first state to claim a number stakes it. A later method gets no entry for
                // that number, so its outcome does not count it.
                if (straightNumbers.contains(id))
                    continue;
                straightNumbers.insert(id);
            }
            bet.entries.append({id, item->type, index});
        }
        // -1 means the method has no centre number.
        if (method->centreNumber() != -1)
            bet.selectedNumbers.insert(method->centreNumber());
    }
    return bet;
}

KTStakes computeStakes(const KTCollectedBet &bet, KTMontanteRegistry &montantes, const KTFinancial &financial,
                       bool suspended)
{
    KTStakes stakes;

    // An even-chance progression kept per method stakes each method once a spin.
    KTMontante *perMethod = perMethodMontante(montantes);
    // Each method starts at 1. Only per-method even-chance stakes replace that value.
    stakes.methodStakes = QList<int>(bet.methods.size(), 1);
    std::map<KTBetItemID, int64_t> units; // ascending identifiers
    std::map<KTMethodType, int> itemCounts;
    QList<bool> asked(bet.methods.size(), false);
    for (const KTCollectedBet::Entry &entry : bet.entries) {
        int64_t u = 1;
        if (entry.type == KTMethodType::cs && perMethod) {
            // A method is asked once per spin even when it plays several even chances, and its one
            // multiplier applies to each of them.
            if (!asked[entry.method]) {
                stakes.methodStakes[entry.method] = perMethod->nextStake(1, bet.methods[entry.method].method);
                asked[entry.method] = true;
            }
            u = stakes.methodStakes[entry.method];
        }
        // Units add up across methods. Example: two methods both on red give red 2 units, or the
        // sum of their per-method stakes.
        units[entry.id] += u;
        ++itemCounts[entry.type];
    }

    QSet<KTMethodType> recovering;
    for (const auto &[type, count] : itemCounts) {
        KTMontante *montante = montantes.current(type);
        int multiplier = 1;
        if (montante) {
            if (montante->inRecovery())
                recovering.insert(type);
            // A per-method progression leaves the type multiplier at 1, because its stakes are
            // already in the units.
            if (!montante->perMethod())
                multiplier = montante->nextStake(count);
        }
        stakes.multipliers[type] = multiplier;
    }

    // Netting happens after the progressions were asked, so they saw the full item counts.
    if (financial.csConfig.diff0)
        netOppositeChances(units);

    KTMoney mise = 0;
    for (const auto &[id, u] : units) {
        const KTBetItem &item = findBetItem(id);
        // stake = units × the type's chip × the type multiplier. Example: 3 units at chip 10 with
        // multiplier 4 gives 120, which is 1.20.
        KTItemToPlay entry{id, moneyProduct(moneyProduct(u, financial.configFor(item.type).jeton),
                                            stakes.multipliers[item.type]),
                           0};
        const int asNumber = int(id);
        // Only identifiers 0 ... 36 are numbers that can be flagged as selected or favourite.
        if (asNumber >= 0 && asNumber <= 36) {
            if (bet.selectedNumbers.contains(asNumber))
                entry.flags |= KTItemToPlay::Selected;
            if (bet.favouriteNumbers.contains(asNumber))
                entry.flags |= KTItemToPlay::Favourite;
        }
        // An item netted down to 0 carries no Suspended or Recovery flag.
        if (entry.stake > 0) {
            if (suspended)
                entry.flags |= KTItemToPlay::Suspended;
            if (recovering.contains(item.type))
                entry.flags |= KTItemToPlay::Recovery;
        }
        mise = moneySum(mise, entry.stake);
        stakes.items.append(entry);
    }
    // A suspended spin still lists its stakes but puts no money in play.
    stakes.mise = suspended ? 0 : mise;
    return stakes;
}

void recordOutcome(const KTCollectedBet &bet, const KTStakes &stakes, int result, KTMontanteRegistry &montantes,
                   bool baccarat)
{
    struct Outcome {
        int itemCount = 0;
        bool won = false;
        bool settled = false; // an item was won or lost, not handed back
    };
    std::map<KTMethodType, Outcome> byType;
    QList<Outcome> byMethod(bet.methods.size());
    for (const KTCollectedBet::Entry &entry : bet.entries) {
        Outcome &type = byType[entry.type];
        ++type.itemCount;
        type.won = type.won || wins(entry.id, result);
        // A type is settled when at least one of its items was not handed back. A type whose items
        // all pushed on a tie teaches its progression nothing.
        type.settled = type.settled || !pushedBy(baccarat, entry.id, result);
        if (entry.type == KTMethodType::cs) {
            Outcome &method = byMethod[entry.method];
            ++method.itemCount;
            method.won = method.won || wins(entry.id, result);
            method.settled = method.settled || !pushedBy(baccarat, entry.id, result);
        }
    }

    // Once a method: won when the result falls on one of its even chances.
    if (KTMontante *perMethod = perMethodMontante(montantes)) {
        for (qsizetype i = 0; i < bet.methods.size(); ++i) {
            const Outcome &outcome = byMethod[i];
            const bool neutral = result == 0 && bet.methods[i].neutralOnZero;
            // The stake handed back is the one computeStakes asked this progression for, so each
            // nextStake is matched by one recordResult.
            if (outcome.itemCount > 0 && outcome.settled && !neutral)
                perMethod->recordResult(stakes.methodStakes[i], outcome.won, 1, bet.methods[i].method);
        }
    }
    for (const auto &[type, outcome] : byType) {
        KTMontante *montante = montantes.current(type);
        // Every type in byType came from the same entries as computeStakes' itemCounts, so at()
        // finds its multiplier when both use the same bet.
        if (montante && !montante->perMethod() && outcome.settled)
            montante->recordResult(stakes.multipliers.at(type), outcome.won, outcome.itemCount);
    }
}

KTMoney settledCapital(const KTStakes &stakes, KTMoney capital, int result, bool baccarat)
{
    for (const KTItemToPlay &item : stakes.items) {
        if (pushedBy(baccarat, item.id, result))
            continue;
        const KTBetItem &betItem = findBetItem(item.id);
        // A winning item adds stake × payout / 100, truncated toward zero. A losing item takes its
        // stake, and a pushed item changes nothing.
        if (betItem.numbers.contains(result))
            capital = moneySum(capital, moneyProduct(item.stake, betItem.payout) / 100);
        else
            capital = moneyDifference(capital, item.stake);
    }
    return capital;
}

void bookSpin(KTFinancial &financial, KTFinancialStats &stats, QList<KTNotification> &notifications,
              KTMontanteRegistry &montantes, KTMoney capital, KTMoney mise)
{
    // A spin that leaves the capital unchanged only adds to the bet totals below. Win and loss
    // counts, capital bounds and profit history stay as they were.
    if (capital != financial.capital) {
        if (capital > financial.capital) {
            // After a gain the chips return to their origin, and progressions set
            // to stop on profit start again (plein keeps the setting without using it).
            static constexpr KTMethodType order[] = {KTMethodType::plein, KTMethodType::cs,     KTMethodType::col,
                                                     KTMethodType::douz,  KTMethodType::sixain, KTMethodType::trans,
                                                     KTMethodType::cheval, KTMethodType::carre};
            // Every listed type's chip goes back to its origin after any gain. cheval and carre
            // share pleinConfig through configFor, so that one config is reset more than once.
            for (KTMethodType type : order) {
                KTMethodeTypeConfig &typeConfig = financial.configFor(type);
                const bool hasStopProfit = type == KTMethodType::cs || type == KTMethodType::col
                                           || type == KTMethodType::douz || type == KTMethodType::sixain
                                           || type == KTMethodType::trans;
                if (hasStopProfit && typeConfig.stopProfit) {
                    if (KTMontante *montante = montantes.current(type))
                        montante->reset();
                }
                typeConfig.jeton = typeConfig.jetonOrigine;
            }
        }
        const KTMoney previous = financial.capital;
        financial.capital = capital;
        financial.capitalMin = std::min(financial.capitalMin, capital);
        financial.capitalMax = std::max(financial.capitalMax, capital);
        // A spin counts as a win only when the capital rose. Any drop counts as a loss.
        if (capital > previous)
            ++stats.betWinCount;
        else
            ++stats.betLossCount;

        const KTMoney profit = moneyDifference(capital, financial.capitalOrigine);
        const auto pending = [&notifications](KTNotificationType type) {
            return std::any_of(notifications.cbegin(), notifications.cend(),
                               [type](const KTNotification &n) { return n.type == type; });
        };
        // pending() keeps a second notice of the same kind out while one is still in the list.
        if (profit >= financial.takeProfit && !pending(KTNotificationType::TakeProfit))
            notifications.append(KTNotification::takeProfit(profit));
        // The loss looks one spin ahead: the capital after losing mise once more, minus the
        // origin. Example: origin 100000, capital 92000 and mise 2500 give -10500, which is at or
        // below a stopLoss of -10000, so the warning comes before the limit is actually passed.
        const KTMoney loss = moneyDifference(moneyDifference(capital, mise), financial.capitalOrigine);
        if (financial.stopLoss >= loss && !pending(KTNotificationType::StopLoss))
            notifications.append(KTNotification::stopLoss(loss));
        stats.recordProfit(mise, profit);
    }
    // Counted on every call, whether or not the capital moved.
    stats.betTotal = moneySum(stats.betTotal, mise);
    stats.betMax = std::max(stats.betMax, mise);
}

} // namespace KT
