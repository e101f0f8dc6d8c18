#pragma once

// The engine's private data and the helpers its units share; only the units
// that define KTEngine's members include this header.

#include "ktengine.h"
#include "ktmethodsettings.h"
#include "ktmethodstate.h"
#include "ktmontanteregistry.h"
#include "ktplaysettings.h"
#include "ktrankingboard.h"
#include "ktstorelink.h"
#include "ktworkers.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <memory>
#include <vector>

namespace KT {

namespace EngineDetail {

inline bool isAutomatic(const KTMethodState *state)
{
    return state->method()->isAutomatic();
}

template<typename Read>
auto lockedRead(const KTMethodState *state, Read &&read)
{
    QMutexLocker locker(&state->method()->mutex());
    return read(*state);
}

inline bool activeState(const KTMethodState *state)
{
    return lockedRead(state, [](const KTMethodState &s) { return s.active(); });
}

} // namespace EngineDetail

struct KTEngine::Private {
    explicit Private(KTEngine &engine)
        : playSettings(engine)
        , methodSettings(engine)
        , storeLink(engine)
    {
    }

    KTGameSnapshot snapshot(const QList<int> &results) const { return {results, states}; }
    /// The bet of the active states. The play cycle's thread hands over the
    /// ranking board, which its passes write: no other thread reads it. While
    /// it serves this list, the states its pass found switched off are skipped.
    KTCollectedBet collectItems(const KTRankingBoard *board = nullptr) const
    {
        const bool fromBoard = board && board->serves(states);
        return collectBet(states, favouritesState, config.playFlags(),
                          fromBoard ? board->mayBeActive() : std::span<const uint8_t>());
    }
    KTStakes stakes(const KTCollectedBet &bet) { return computeStakes(bet, montantes, financial, suspended); }

    /// The special methods' work before a bet: the automatic top method ranks its
    /// candidates again, the favourites recompute their numbers; only while they
    /// are switched on, unless force names one that must follow a change.
    void prepareSpecialStates(const QList<int> &results, const KTMethodState *force = nullptr)
    {
        for (KTMethodState *special : {autoTopState, favouritesState}) {
            if (special && (special == force || EngineDetail::activeState(special)))
                special->method()->beforeCollect(*special, snapshot(results), config.playFlags());
        }
    }
    void recomputeItemsToPlay(const QList<int> &results, const KTMethodState *force = nullptr,
                              const KTRankingBoard *board = nullptr)
    {
        prepareSpecialStates(results, force);
        financial.mise = stakes(collectItems(board)).mise;
    }
    /// Settles the bet on the table against result, before the methods take it.
    void settleSpin(int result, const KTRankingBoard *board = nullptr)
    {
        const KTCollectedBet bet = collectItems(board);
        const KTStakes staked = stakes(bet);
        financial.mise = staked.mise;
        KTMoney capital = financial.capital;
        if (!suspended) {
            recordOutcome(bet, staked, result, montantes, baccarat);
            capital = settledCapital(staked, capital, result, baccarat);
        }
        bookSpin(financial, stats, notifications, montantes, capital, staked.mise);
    }
    void resetMoney()
    {
        stats = KTFinancialStats();
        financial.capital = financial.capitalOrigine;
        financial.capitalMin = financial.capitalMax = financial.capital;
        // The limits start again with the money; a method's gap is no matter of money.
        notifications.removeIf([](const KTNotification &n) { return n.type != KTNotificationType::EcartNotif; });
        montantes.startNewGame();
    }

    // --- notifications (under the engine mutex) -------------------------------
    /// Gives the notifications taken in since the last call their numbers; true
    /// when there were any.
    bool numberNewNotifications()
    {
        bool numbered = false;
        for (KTNotification &notification : notifications) {
            if (notification.id == 0) {
                notification.id = nextNotificationId++;
                numbered = true;
            }
        }
        return numbered;
    }
    /// One gap notification per method while its current écart is at or past its
    /// notification gap: taken in when the method reaches its gap, dropped (read
    /// or not) once it no longer is there, so that it comes again when the method
    /// has won and reaches its gap anew. True when the list changed.
    bool syncGapNotification(KTMethodState *state);
    /// The same for every state; the notifications of methods that are gone go too.
    bool syncGapNotifications();

    /// The automatic states of `from`, in order; kept while the list is the same
    /// one (its data is shared with the kept copy, so it cannot be reused for
    /// another list), as finding them reads every state's method.
    const std::vector<KTMethodState *> &automaticStates(const QList<KTMethodState *> &from)
    {
        if (automaticSource.constData() != from.constData() || automaticSource.size() != from.size()) {
            automaticSource = from;
            automatic.clear();
            for (KTMethodState *state : from) {
                if (EngineDetail::isAutomatic(state))
                    automatic.push_back(state);
            }
        }
        return automatic;
    }

    KTEngineConfig config;
    KTFinancial financial;
    KTFinancialStats stats;
    std::vector<std::unique_ptr<KTMethodState>> ownedStates;
    QList<KTMethodState *> states;
    QHash<int, KTMethodState *> stateById;
    KTMontanteRegistry montantes;
    QList<KTNotification> notifications; // at most one of each limit, and one gap notification per method
    int nextNotificationId = 1;
    mutable QMutex mutex;
    std::shared_ptr<KTWorkerPool> methodPool;
    std::unique_ptr<KTTaskQueue> taskPool;
    // What the newest pass left for the readers after it (see evaluate); only
    // the thread that plays the spins reads or writes it.
    KTRankingBoard rankingBoard;
    QList<KTMethodState *> automaticSource; // what `automatic` was found in
    std::vector<KTMethodState *> automatic;
    int registrationCounter = 0;
    int methodSortType = 2; // "Score Total"
    KTMethodState *favouritesState = nullptr;
    KTMethodState *autoTopState = nullptr;
    bool baccarat = false;
    bool suspended = false;

    // The parts that keep the settings; they work on the engine and the members above.
    KTPlaySettings playSettings;
    KTMethodSettings methodSettings;
    KTStoreLink storeLink;
};

} // namespace KT
