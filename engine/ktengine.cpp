#include "ktengine.h"

#include "ktbetitem.h"
#include "ktfactory.h"
#include "methodline.h"
#include "ktmethodstate.h"
#include "methodeauto.h"
#include "methodefavoris.h"
#include "ktmontanteregistry.h"
#include "ktprofile.h"
#include "ktsettings.h"
#include "montantefile.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QFileInfo>
#include <QDir>
#include <QHash>
#include <QMutexLocker>
#include <QPromise>
#include <QSet>
#include <QUrl>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <optional>

namespace KT {

namespace {

std::atomic<KTEngine *> processEngine{nullptr};
std::atomic<int> jobCounter{0};

QFuture<void> readyFuture()
{
    QPromise<void> promise;
    promise.start();
    promise.finish();
    return promise.future();
}

bool isAutomatic(const KTMethodState *state)
{
    return state->method()->type() == int(KTMethodType::automatic);
}

template<typename Read>
auto lockedRead(const KTMethodState *state, Read &&read)
{
    QMutexLocker locker(&state->method()->mutex());
    return read(*state);
}

bool activeState(const KTMethodState *state)
{
    return lockedRead(state, [](const KTMethodState &s) { return s.active(); });
}

// The display names of the methods the engine treats apart.
const QLatin1String favouritesName("Favoris");
const QLatin1String autoTopName("AUTO Top");

bool isReservedMethodName(const QString &name)
{
    return name == favouritesName || name == autoTopName;
}

// A result is neutral for a state when zeros are neutral and its method does not cover 0.
bool neutralFor(const KTMethodState &state, int result)
{
    return state.config()->zeroNeutral && result == 0 && !state.method()->numbers().contains(0);
}

// In baccarat a tie (0) hands the player and banker stakes back: neither won nor lost.
bool pushedBy(bool baccarat, KTBetItemID id, int result)
{
    return baccarat && result == 0 && (id == KTBetItemID::B_PLAYER || id == KTBetItemID::B_BANKER);
}

} // namespace

struct KTEngine::Private {
    explicit Private(KTEngine *engine)
        : q(engine)
    {
    }

    KTGameSnapshot snapshot(const QList<int> &results) const { return {results, states}; }
    QList<KTItemToPlay> collectItems(int result);
    void recomputeItemsToPlay(const QList<int> &results);
    void recomputeFavourites(const QList<int> &results);
    void settleSpin(int result);
    void resetMoney();

    KTEngine *q;
    KTEngineConfig config;
    KTFinancial financial;
    KTFinancialStats stats;
    std::vector<std::unique_ptr<KTMethodState>> ownedStates;
    QList<KTMethodState *> states;
    QHash<int, KTMethodState *> stateById;
    KTMontanteRegistry montantes;
    QList<KTNotification> notifications;
    QString profilePath;
    QString keepMontantesFile; // a player's file that could not be read nor moved aside
    std::unique_ptr<QSettings> settings;
    std::function<void(QSettings *)> settingsListener;
    mutable QMutex mutex;
    std::unique_ptr<QThreadPool> methodPool;
    std::unique_ptr<QThreadPool> taskPool;
    int registrationCounter = 0;
    KTMethodState *favouritesState = nullptr;
    KTMethodState *autoTopState = nullptr;
    bool baccarat = false;
    bool suspended = false;
};

// ---------------------------------------------------------------------------
// Items to play and money (engine mutex held)

QList<KTItemToPlay> KTEngine::Private::collectItems(int result)
{
    if (suspended)
        result = -1;
    const bool settling = result >= 0;

    struct Group {
        int itemCount = 0;
        bool won = false;
        bool settled = false; // an item of the group was won or lost (not handed back)
    };
    std::map<KTBetItemID, int64_t> units; // ascending identifiers
    std::map<int, Group> groups;          // by item type
    QSet<int> selectedNumbers;
    QList<int> favouriteNumbers;

    KTMontante *csMontante = montantes.current(int(KTMethodType::cs));
    const bool csPerMethod = csMontante && csMontante->perMethod();
    const unsigned playFlags = config.playFlags();

    for (KTMethodState *state : std::as_const(states)) {
        QMutexLocker locker(&state->method()->mutex());
        if (!state->active())
            continue;
        if (state == favouritesState) {
            favouriteNumbers = state->method()->numbers();
        } else {
            const unsigned bits = state->visibilityMask() | (state->isInBlock(-1) ? 8u : 0u)
                                  | (state->isDominant(-1) ? 16u : 0u);
            if ((bits & playFlags) != playFlags)
                continue;
        }

        const KTMethod *method = state->method();
        QList<KTBetItemID> items;
        if (state->isPlein()) {
            for (int n : method->numbers())
                items.append(KTBetItemID(n));
        } else {
            items = method->items();
        }
        items.removeIf([seen = QSet<KTBetItemID>()](KTBetItemID id) mutable {
            const bool repeated = seen.contains(id);
            seen.insert(id);
            return repeated;
        });
        if (state->addZero() && !items.isEmpty() && !items.contains(KTBetItemID::N0))
            items.append(KTBetItemID::N0);

        // An even-money progression kept per method stakes the method once a spin
        // and learns once: won when the result falls on one of its even chances.
        int64_t perMethodStake = 1;
        bool perMethodPlayed = false;
        bool perMethodWon = false;
        bool perMethodSettled = false;
        for (KTBetItemID id : std::as_const(items)) {
            const KTBetItem *item = findBetItemIfKnown(id);
            if (!item)
                continue;
            int64_t u = 1;
            if (item->type == KTMethodType::cs && csPerMethod) {
                if (!perMethodPlayed)
                    perMethodStake = csMontante->nextStake(1, method);
                perMethodPlayed = true;
                u = perMethodStake;
                perMethodWon = perMethodWon || item->numbers.contains(result);
                perMethodSettled = perMethodSettled || !pushedBy(baccarat, id, result);
            }
            const auto [entry, added] = units.try_emplace(id, u);
            if (!added) {
                if (item->type == KTMethodType::plein)
                    continue; // a straight number is staked once
                entry->second += u;
            }
            Group &group = groups[int(item->type)];
            ++group.itemCount;
            group.won = group.won || (settling && item->numbers.contains(result));
            group.settled = group.settled || (settling && !pushedBy(baccarat, id, result));
        }
        if (settling && perMethodPlayed && perMethodSettled && !neutralFor(*state, result))
            csMontante->recordResult(int(perMethodStake), perMethodWon, 1, method);
        if (method->centreNumber() != -1)
            selectedNumbers.insert(method->centreNumber());
    }

    std::map<int, int64_t> multipliers;
    QSet<int> recoveringTypes;
    for (const auto &[type, group] : groups) {
        KTMontante *montante = montantes.current(type);
        int64_t multiplier = 1;
        if (montante) {
            if (montante->inRecovery())
                recoveringTypes.insert(type);
            if (!montante->perMethod()) {
                multiplier = montante->nextStake(group.itemCount);
                if (group.settled)
                    montante->recordResult(int(multiplier), group.won, group.itemCount);
            }
        }
        multipliers[type] = multiplier;
    }

    if (financial.csConfig.diff0)
        netOppositeChances(units);

    QList<KTItemToPlay> toPlay;
    KTMoney mise = 0;
    for (const auto &[id, u] : units) {
        const KTBetItem &item = findBetItem(id);
        const int type = int(item.type);
        const KTMoney amount = moneyProduct(moneyProduct(u, financial.configFor(item.type).jeton), multipliers[type]);
        KTItemToPlay entry{id, amount, 0};
        const int asNumber = int(id);
        if (asNumber >= 0 && asNumber <= 36) {
            if (selectedNumbers.contains(asNumber))
                entry.flags |= KTItemToPlay::Selected;
            if (favouriteNumbers.contains(asNumber))
                entry.flags |= KTItemToPlay::Favourite;
        }
        if (entry.stake > 0) {
            if (suspended)
                entry.flags |= KTItemToPlay::Suspended;
            if (recoveringTypes.contains(type))
                entry.flags |= KTItemToPlay::Recovery;
        }
        mise = moneySum(mise, entry.stake);
        toPlay.append(entry);
    }
    financial.mise = suspended ? 0 : mise;
    return toPlay;
}

void KTEngine::Private::recomputeItemsToPlay(const QList<int> &results)
{
    if (autoTopState && activeState(autoTopState))
        autoTopState->refreshItems(snapshot(results));
    if (favouritesState && activeState(favouritesState))
        recomputeFavourites(results);
    collectItems(-1);
}

void KTEngine::Private::recomputeFavourites(const QList<int> &results)
{
    if (auto *favourites = dynamic_cast<MethodeFavoris *>(favouritesState->method()))
        favourites->recompute(results, states, config.playFlags());
}

void KTEngine::Private::settleSpin(int result)
{
    const QList<KTItemToPlay> items = collectItems(result);
    const KTMoney mise = financial.mise;
    KTMoney capital = financial.capital;
    if (!suspended) {
        for (const KTItemToPlay &item : items) {
            const KTBetItem &betItem = findBetItem(item.id);
            if (pushedBy(baccarat, item.id, result))
                continue;
            if (betItem.numbers.contains(result))
                capital = moneySum(capital, moneyProduct(item.stake, betItem.payout) / 100);
            else
                capital = moneyDifference(capital, item.stake);
        }
    }

    if (capital != financial.capital) {
        if (capital > financial.capital) {
            // After a gain the chips return to their origin, and progressions set
            // to stop on profit start again.
            static constexpr KTMethodType order[] = {KTMethodType::plein, KTMethodType::cs,     KTMethodType::col,
                                                     KTMethodType::douz,  KTMethodType::sixain, KTMethodType::trans,
                                                     KTMethodType::cheval, KTMethodType::carre};
            for (KTMethodType type : order) {
                KTMethodeTypeConfig &typeConfig = financial.configFor(type);
                const bool hasStopProfit = type == KTMethodType::cs || type == KTMethodType::col
                                           || type == KTMethodType::douz || type == KTMethodType::sixain
                                           || type == KTMethodType::trans;
                if (hasStopProfit && typeConfig.stopProfit) {
                    if (KTMontante *montante = montantes.current(int(type)))
                        montante->reset();
                }
                typeConfig.jeton = typeConfig.jetonOrigine;
            }
        }
        const KTMoney previous = financial.capital;
        financial.capital = capital;
        financial.capitalMin = std::min(financial.capitalMin, capital);
        financial.capitalMax = std::max(financial.capitalMax, capital);
        if (capital > previous)
            ++stats.betWinCount;
        else
            ++stats.betLossCount;

        const KTMoney profit = moneyDifference(capital, financial.capitalOrigine);
        const auto pending = [this](KTNotificationType type) {
            return std::any_of(notifications.cbegin(), notifications.cend(),
                               [type](const KTNotification &n) { return n.type == type; });
        };
        if (profit >= financial.takeProfit && !pending(KTNotificationType::TakeProfit))
            notifications.append(KTNotification::takeProfit(profit));
        const KTMoney loss = moneyDifference(moneyDifference(capital, mise), financial.capitalOrigine);
        if (financial.stopLoss >= loss && !pending(KTNotificationType::StopLoss))
            notifications.append(KTNotification::stopLoss(loss));
        stats.recordProfit(mise, profit);
    }
    stats.betTotal = moneySum(stats.betTotal, mise);
    stats.betMax = std::max(stats.betMax, mise);
}

void KTEngine::Private::resetMoney()
{
    stats = KTFinancialStats();
    financial.capital = financial.capitalOrigine;
    financial.capitalMin = financial.capitalMax = financial.capital;
    notifications.clear();
    montantes.startNewGame();
}

// ---------------------------------------------------------------------------
// Construction and jobs

KTEngine::KTEngine(KTGameType game, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
    d->baccarat = game == KTGameType::baccarat;
    KTEngine *none = nullptr;
    processEngine.compare_exchange_strong(none, this);
    d->montantes.reinitialise(d->baccarat);
}

KTEngine::~KTEngine()
{
    if (d->taskPool) {
        d->taskPool->clear();
        d->taskPool->waitForDone(-1);
    }
    if (d->methodPool) {
        d->methodPool->clear();
        d->methodPool->waitForDone(-1);
    }
    // The player's choices are kept when the engine goes.
    setSettingsEnabled(false);
    KTEngine *self = this;
    processEngine.compare_exchange_strong(self, nullptr);
}

KTEngine *KTEngine::findEngine(const QObject *object)
{
    const QObject *root = object;
    while (root && root->parent())
        root = root->parent();
    if (root) {
        if (auto *provider = qobject_cast<IEngineProvider *>(const_cast<QObject *>(root)))
            return provider->engine();
    }
    return processEngine.load();
}

bool KTEngine::isBaccarat() const
{
    return d->baccarat;
}

void KTEngine::setConcurrent(bool on)
{
    if (on) {
        if (!d->methodPool) {
            d->methodPool = std::make_unique<QThreadPool>();
            d->methodPool->setMaxThreadCount(4);
        }
        if (!d->taskPool) {
            d->taskPool = std::make_unique<QThreadPool>();
            d->taskPool->setMaxThreadCount(1);
        }
        m_concurrent = true;
        return;
    }
    m_concurrent = false;
    if (d->taskPool)
        d->taskPool->waitForDone(-1);
    if (d->methodPool)
        d->methodPool->waitForDone(-1);
    d->taskPool.reset();
    d->methodPool.reset();
}

QFuture<void> KTEngine::runTask(std::function<void()> job)
{
    if (!m_concurrent || !d->taskPool) {
        job();
        return readyFuture();
    }
    // The future is tied to a promise, not to the queued runnable: waiting on it
    // must not pull the job out of the queue and run it ahead of earlier ones.
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    d->taskPool->start([promise, job = std::move(job)] {
        const int number = jobCounter++;
        qDebug().noquote() << QStringLiteral("RUNNING %1").arg(number);
        job();
        qDebug().noquote() << QStringLiteral("DONE %1").arg(number);
        promise->finish();
    });
    return future;
}

QFuture<void> KTEngine::applyMethods(std::function<bool(KTMethodState *)> function, bool holdLock)
{
    if (m_concurrent && d->methodPool) {
        // A plain map: the results are not wanted, and collecting them would cost a
        // locked store per state. The functor, kept by the running map, owns the list
        // that the map walks.
        auto states = std::make_shared<const QList<KTMethodState *>>(methodStates());
        return QtConcurrent::map(d->methodPool.get(), states->begin(), states->end(),
                                 [states, function = std::move(function)](KTMethodState *state) { function(state); });
    }
    const QList<KTMethodState *> states = methodStates();

    std::optional<QMutexLocker<QMutex>> locker;
    if (holdLock)
        locker.emplace(&d->mutex);
    for (KTMethodState *state : states)
        function(state);
    return readyFuture();
}

void KTEngine::applyToAll(const std::function<void(KTMethodState *)> &function)
{
    applyMethods(
        [&function](KTMethodState *state) {
            function(state);
            return false;
        },
        false)
        .waitForFinished();
}

void KTEngine::clearStateCaches()
{
    for (KTMethodState *state : methodStates()) {
        QMutexLocker locker(&state->method()->mutex());
        state->clearCache();
    }
}

QFuture<void> KTEngine::playValue(int value)
{
    return runTask([this, value] { playValueInternal(value, true); });
}

QFuture<void> KTEngine::playValues(const QList<int> &values)
{
    return QtConcurrent::run([this, values](QPromise<void> &promise) {
        const qsizetype notificationsBefore = notifications().size();
        promise.setProgressRange(0, int(values.size()));
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (promise.isCanceled())
                break;
            const int value = values[i];
            runTask([this, value] { playValueInternal(value, false); }).waitForFinished();
            promise.setProgressValue(int(i + 1));
        }
        Q_EMIT playedValuesChanged();
        Q_EMIT itemsToPlayChanged();
        clearStateCaches();
        Q_EMIT methodStatesChanged();
        if (notifications().size() != notificationsBefore)
            Q_EMIT notificationsChanged();
    });
}

QFuture<void> KTEngine::cancelPlay()
{
    return runTask([this] { cancelPlayInternal(); });
}

QFuture<void> KTEngine::truncatePlayedItems(int count)
{
    if (count < 0)
        count = engineConfig().truncateCount;
    return runTask([this, count] { truncateInternal(count); });
}

QFuture<void> KTEngine::restart(bool resetMoney, bool clearResults)
{
    return runTask([this, resetMoney, clearResults] { restartInternal(resetMoney, clearResults); });
}

bool KTEngine::isValidResult(int value) const
{
    return value >= 0 && value <= (d->baccarat ? 2 : 36);
}

void KTEngine::playValueInternal(int value, bool notify)
{
    if (!isValidResult(value)) {
        qWarning("Refused result %d: not a result of this game", value);
        return;
    }
    KTGameSnapshot game;
    bool notificationsAdded = false;
    {
        QMutexLocker locker(&d->mutex);
        const KTMoney moneyInPlay = moneySum(moneyAbs(d->financial.capital), moneyAbs(d->financial.mise));
        if (m_playedValues.size() >= maxPlayedValues || moneyInPlay > maxMoneyInPlay) {
            qWarning("Reach max play limits");
            return;
        }
        const qsizetype notificationsBefore = d->notifications.size();
        d->settleSpin(value);
        m_playedValues.append(value);
        notificationsAdded = d->notifications.size() != notificationsBefore;
        game = d->snapshot(m_playedValues);
    }
    if (notify) {
        Q_EMIT playedValuesChanged();
        if (notificationsAdded)
            Q_EMIT notificationsChanged();
    }

    const bool activeOnly = m_activeOnly;
    applyMethods(
        [&](KTMethodState *state) {
            if (isAutomatic(state) || (activeOnly && !activeState(state)))
                return true;
            state->addResult(value, -1, game);
            // The automatic methods that follow read these scores; they are worked
            // out here while the state is fresh in this worker's cache.
            MethodeAuto::prepareRankingScores(state);
            return false;
        },
        false)
        .waitForFinished();
    // Automatic methods read the others' fresh statistics, so they come last.
    for (KTMethodState *state : std::as_const(game.states)) {
        if (isAutomatic(state) && !(activeOnly && !activeState(state)))
            state->addResult(value, -1, game);
    }

    {
        QMutexLocker locker(&d->mutex);
        d->recomputeItemsToPlay(m_playedValues);
    }
    if (notify) {
        Q_EMIT itemsToPlayChanged();
        clearStateCaches();
        Q_EMIT methodStatesChanged();
    }
}

void KTEngine::cancelPlayInternal()
{
    int value = 0;
    KTGameSnapshot game;
    {
        QMutexLocker locker(&d->mutex);
        if (m_playedValues.isEmpty())
            return;
        value = m_playedValues.takeLast();
        game = d->snapshot(m_playedValues);
    }
    Q_EMIT playedValuesChanged();

    applyToAll([&](KTMethodState *state) {
        if (!isAutomatic(state))
            state->removeResult(value, game);
    });
    for (KTMethodState *state : std::as_const(game.states)) {
        if (isAutomatic(state))
            state->removeResult(value, game);
    }

    {
        QMutexLocker locker(&d->mutex);
        d->recomputeItemsToPlay(m_playedValues);
    }
    Q_EMIT itemsToPlayChanged();
    clearStateCaches();
    Q_EMIT methodStatesChanged();
}

void KTEngine::replayFrom(const QList<int> &kept)
{
    const QList<KTMethodState *> states = methodStates();
    const KTGameSnapshot empty{{}, states};
    applyToAll([&](KTMethodState *state) { state->rebuild(false, empty); });

    const KTGameSnapshot game{kept, states};
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const int value = kept[i];
        const int index = int(i);
        applyToAll([&](KTMethodState *state) {
            if (!isAutomatic(state)) {
                state->addResult(value, index, game);
                MethodeAuto::prepareRankingScores(state);
            }
        });
        for (KTMethodState *state : states) {
            if (isAutomatic(state))
                state->addResult(value, index, game);
        }
    }

    Q_EMIT playedValuesChanged();
    {
        QMutexLocker locker(&d->mutex);
        d->recomputeItemsToPlay(m_playedValues);
    }
    Q_EMIT itemsToPlayChanged();
    clearStateCaches();
    Q_EMIT methodStatesChanged();
}

void KTEngine::truncateInternal(int count)
{
    QList<int> kept;
    {
        QMutexLocker locker(&d->mutex);
        if (m_playedValues.isEmpty() || count >= m_playedValues.size())
            return;
        m_playedValues.remove(0, m_playedValues.size() - std::max(count, 0));
        kept = m_playedValues;
    }
    Q_EMIT playedValuesChanged();
    replayFrom(kept);
}

void KTEngine::restartInternal(bool resetMoney, bool clearResults)
{
    QList<KTMethodState *> states;
    KTMethodState *favourites = nullptr;
    {
        QMutexLocker locker(&d->mutex);
        if (clearResults)
            m_playedValues.clear();
        if (resetMoney)
            d->resetMoney();
        states = d->states;
        favourites = d->favouritesState;
    }
    // The engine mutex is not held while the methods run.
    if (clearResults) {
        const KTGameSnapshot empty{{}, states};
        applyToAll([&](KTMethodState *state) { state->rebuild(state != favourites, empty); });
    }
    {
        QMutexLocker locker(&d->mutex);
        d->recomputeItemsToPlay(m_playedValues);
    }
    Q_EMIT playedValuesChanged();
    Q_EMIT itemsToPlayChanged();
    clearStateCaches();
    Q_EMIT methodStatesChanged();
    Q_EMIT notificationsChanged();
}

// ---------------------------------------------------------------------------
// States

QList<int> KTEngine::playedValues() const
{
    QMutexLocker locker(&d->mutex);
    return m_playedValues;
}

void KTEngine::addMethodState(std::unique_ptr<KTMethodState> state)
{
    QMutexLocker locker(&d->mutex);
    KTMethodState *added = state.get();
    KTMethod *method = added->method();
    method->setMethodId(d->registrationCounter++);
    added->setShortTermCount(d->config.shortTermCount);
    added->setSignalMask(d->config.signalMaskOf());
    added->setEcartNotif(method->ecartNotif());
    added->setNbBlockDom(method->maxDomBlocks());
    if (method->name() == favouritesName)
        d->favouritesState = added;
    else if (method->name() == autoTopName)
        d->autoTopState = added;
    if (d->baccarat) {
        // A baccarat bet is its own item (tie, player, banker), never a straight
        // number, and there is no zero to add.
        added->setIsPlein(false);
        added->setAddZero(false);
    } else if (method->isUserMethod()) {
        added->setAddZero(d->financial.persoConfig.addZero);
    }
    d->states.append(added);
    d->stateById.insert(method->methodId(), added);
    d->ownedStates.push_back(std::move(state));
    // A method registered while the store is open reads its own keys (the
    // player's methods loaded after start, or a rebuilt catalogue).
    if (d->settings)
        applyMethodSettings(added);
}

KTMethodState *KTEngine::stateById(int methodId) const
{
    QMutexLocker locker(&d->mutex);
    return d->stateById.value(methodId, nullptr);
}

QList<KTMethodState *> KTEngine::methodStates() const
{
    QMutexLocker locker(&d->mutex);
    return d->states;
}

int KTEngine::removeMethodStates(const std::function<bool(const KTMethod &)> &predicate)
{
    int removed = 0;
    runTask([&] {
        QMutexLocker locker(&d->mutex);
        std::erase_if(d->ownedStates, [&](const std::unique_ptr<KTMethodState> &state) {
            if (!predicate(*state->method()))
                return false;
            KTMethodState *gone = state.get();
            d->states.removeOne(gone);
            d->stateById.remove(gone->method()->methodId());
            if (d->favouritesState == gone)
                d->favouritesState = nullptr;
            if (d->autoTopState == gone)
                d->autoTopState = nullptr;
            ++removed;
            return true;
        });
        if (removed > 0)
            d->recomputeItemsToPlay(m_playedValues);
    }).waitForFinished();
    return removed;
}

void KTEngine::reloadMethods(const KTStatsConfig *config)
{
    removeMethodStates([](const KTMethod &method) { return !method.isUserMethod(); });
    KTFactory factory(*this, config);
    if (isBaccarat())
        factory.loadBaccaraMethods();
    else
        factory.loadGenericMethods();
    // The new methods start from their first items and take the results of the
    // game in progress, as if they had been there from its start.
    runTask([this] { replayFrom(playedValues()); }).waitForFinished();
}

QString KTEngine::readResource(const QString &name, QString *error) const
{
    QFile file(QStringLiteral(":/data/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("Error: missing resource ") + name;
        return {};
    }
    if (error)
        error->clear();
    return QString::fromUtf8(file.readAll());
}

// ---------------------------------------------------------------------------
// The player's methods

namespace {

QString localPath(const QString &location)
{
    const QUrl url(location);
    return url.isLocalFile() ? url.toLocalFile() : location;
}

} // namespace

QString KTEngine::userMethodsFile() const
{
    // Beside the settings once a settings store is attached; the working directory until then.
    const QString directory = settingsDirectory();
    const QString name = QStringLiteral("methodes_par_defaut.txt");
    return directory.isEmpty() ? name : QDir(directory).filePath(name);
}

bool KTEngine::loadUserMethods(const QString &location, bool clearFirst, bool replaceSameName,
                               KTUserMethodsReport *report)
{
    KTUserMethodsReport done;
    QFile file(location.isEmpty() ? userMethodsFile() : localPath(location));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    if (clearFirst)
        removeMethodStates([](const KTMethod &method) { return method.isUserMethod(); });

    KTFactory factory(*this);
    for (const KTMethodLine &line : KTMethodLine::parseAll(text, &done.dropped)) {
        if (isReservedMethodName(line.name)) {
            qWarning().noquote() << QStringLiteral("Skipped the method %1: the name belongs to a built-in method")
                                        .arg(line.name);
            ++done.refused;
            continue;
        }
        if (replaceSameName) {
            const int removed = removeMethodStates([&line](const KTMethod &method) {
                return method.isUserMethod() && (line.name.isEmpty() || method.name() == line.name);
            });
            if (line.name.isEmpty())
                done.removedByEmptyName += removed;
        }
        if (factory.createUserMethod(line.name, line.values))
            ++done.created;
        else
            ++done.refused;
    }
    if (report)
        *report = done;
    {
        QMutexLocker locker(&d->mutex);
        d->recomputeItemsToPlay(m_playedValues);
    }
    clearStateCaches();
    Q_EMIT methodStatesChanged();
    return true;
}

bool KTEngine::saveUserMethods(const QString &location)
{
    const QString path = location.isEmpty() ? userMethodsFile() : localPath(location);
    qDebug().noquote() << QStringLiteral("saveUserMethods : ") + path;
    // In the order the player sees them, which is the order a load registers them.
    QByteArray text;
    for (const KTMethodState *state : methodStates()) {
        const KTMethod *method = state->method();
        if (!method->isUserMethod())
            continue;
        QMutexLocker locker(&method->mutex());
        text += KTMethodLine::format(method->name(), method->numbers()).toUtf8() + '\n';
    }
    // Written aside and swapped in whole: a failed save leaves the previous file.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        qWarning().noquote() << QStringLiteral("Cannot write %1: %2").arg(path, out.errorString());
        return false;
    }
    return true;
}

QString KTEngine::userMethodNameError(const QString &name)
{
    if (!KTMethodLine::isStorableName(name))
        return QStringLiteral("A method name cannot hold ':' or a line break: ") + name;
    if (isReservedMethodName(name))
        return QStringLiteral("The name %1 belongs to a built-in method").arg(name);
    // Profiles and settings keys hold names in Latin-1: another character would
    // lose the method's visibility and share its settings with other names.
    const bool latin1 = std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() <= 0xff; });
    if (!latin1)
        return QStringLiteral("A method name can only hold Latin-1 letters (é is fine, € or Œ are not): ") + name;
    return {};
}

int KTEngine::upsertUserMethod(int methodId, const QString &name, const QList<int> &numbers, QString *error)
{
    const auto refuse = [error](const QString &message) {
        qWarning().noquote() << message;
        if (error)
            *error = message;
        return -1;
    };
    if (const QString problem = userMethodNameError(name); !problem.isEmpty())
        return refuse(problem);
    for (int n : numbers) {
        if (n < 0 || n > 36)
            return refuse(QString::asprintf("Failed to load item %d", n));
    }
    KTMethodState *state = stateById(methodId);
    if (state && !state->method()->isUserMethod())
        return -1;
    if (state) {
        {
            QMutexLocker locker(&state->method()->mutex());
            state->method()->setName(name);
            state->method()->setNumbers(numbers, true);
            state->clearCache();
        }
        {
            QMutexLocker locker(&d->mutex);
            d->recomputeItemsToPlay(m_playedValues);
        }
        Q_EMIT itemsToPlayChanged();
        Q_EMIT methodStateChanged(methodId);
        return methodId;
    }
    KTFactory factory(*this);
    KTMethodState *created = factory.createUserMethod(name, numbers);
    {
        QMutexLocker locker(&d->mutex);
        d->recomputeItemsToPlay(m_playedValues);
    }
    Q_EMIT itemsToPlayChanged();
    clearStateCaches();
    Q_EMIT methodStatesChanged();
    return created ? created->method()->methodId() : -1;
}

bool KTEngine::removeUserMethod(int methodId)
{
    const int removed = removeMethodStates([methodId](const KTMethod &method) {
        return method.isUserMethod() && method.methodId() == methodId;
    });
    if (removed == 0)
        return false;
    clearStateCaches();
    Q_EMIT methodStatesChanged();
    Q_EMIT itemsToPlayChanged();
    return true;
}

void KTEngine::removeAllUserMethods()
{
    removeMethodStates([](const KTMethod &method) { return method.isUserMethod(); });
    clearStateCaches();
    Q_EMIT methodStatesChanged();
}

template<typename Change>
void KTEngine::changeState(int methodId, Change &&change)
{
    KTMethodState *state = stateById(methodId);
    if (!state || !change(*state))
        return;
    lockedRead(state, [](const KTMethodState &s) {
        s.clearCache();
        return 0;
    });
    Q_EMIT methodStateChanged(methodId);
}

void KTEngine::setMethodActive(int methodId, bool on)
{
    KTMethodState *state = stateById(methodId);
    if (!state || activeState(state) == on)
        return;
    state->setActive(on);
    {
        QMutexLocker locker(&d->mutex);
        // Favourites follow their parameters even while switched off.
        if (state == d->favouritesState && !activeState(state))
            d->recomputeFavourites(m_playedValues);
        d->recomputeItemsToPlay(m_playedValues);
    }
    changeState(methodId, [](KTMethodState &) { return true; });
    Q_EMIT itemsToPlayChanged();
}

void KTEngine::setMethodVisibility(int methodId, unsigned bits, bool on)
{
    const auto maskOf = [](const KTMethodState *s) {
        return lockedRead(s, [](const KTMethodState &state) { return state.visibilityMask(); });
    };
    bool changed = false;
    changeState(methodId, [&](KTMethodState &state) {
        const unsigned before = maskOf(&state);
        state.setVisibility(bits, on);
        changed = maskOf(&state) != before;
        return changed;
    });
    if (!changed)
        return;
    if (bits == KTMethodState::VisibleSplit) {
        // At most two methods in split mode: this one and the first other one.
        bool keptOne = false;
        for (KTMethodState *other : methodStates()) {
            if (other->method()->methodId() == methodId || !(maskOf(other) & KTMethodState::VisibleSplit))
                continue;
            if (!keptOne) {
                keptOne = true;
                continue;
            }
            changeState(other->method()->methodId(), [](KTMethodState &s) {
                s.setVisibility(KTMethodState::VisibleSplit, false);
                return true;
            });
        }
    }
    {
        QMutexLocker locker(&d->mutex);
        d->recomputeItemsToPlay(m_playedValues);
    }
    Q_EMIT itemsToPlayChanged();
}

void KTEngine::setCustomBlockMin(int methodId, int gap)
{
    changeState(methodId, [gap](KTMethodState &state) {
        const auto [min, max] = lockedRead(&state, [](const KTMethodState &s) {
            return std::pair(s.customBlockMin(), s.customBlockMax());
        });
        if (min == gap && max >= gap)
            return false;
        state.setCustomBlockMin(gap);
        if (max < gap)
            state.setCustomBlockMax(gap);
        return true;
    });
}

void KTEngine::setCustomBlockMax(int methodId, int gap)
{
    changeState(methodId, [gap](KTMethodState &state) {
        const auto [min, max] = lockedRead(&state, [](const KTMethodState &s) {
            return std::pair(s.customBlockMin(), s.customBlockMax());
        });
        if (max == gap && min <= gap)
            return false;
        state.setCustomBlockMax(gap);
        if (gap < min)
            state.setCustomBlockMin(gap);
        return true;
    });
}

void KTEngine::setUseCustomBlock(int methodId, bool on)
{
    changeState(methodId, [on](KTMethodState &state) {
        if (lockedRead(&state, [](const KTMethodState &s) { return s.useCustomBlock(); }) == on)
            return false;
        state.setUseCustomBlock(on);
        return true;
    });
}

void KTEngine::setUseNotif(int methodId, bool on)
{
    changeState(methodId, [on](KTMethodState &state) {
        if (lockedRead(&state, [](const KTMethodState &s) { return s.useNotif(); }) == on)
            return false;
        state.setUseNotif(on);
        return true;
    });
}

void KTEngine::setEcartNotif(int methodId, int gap)
{
    changeState(methodId, [gap](KTMethodState &state) {
        const int value = gap < 0 ? state.method()->ecartNotif() : gap;
        if (lockedRead(&state, [](const KTMethodState &s) { return s.ecartNotif(); }) == value)
            return false;
        state.setEcartNotif(value);
        return true;
    });
}

void KTEngine::setNbBlockDom(int methodId, int count)
{
    changeState(methodId, [count](KTMethodState &state) {
        const int value = count < 0 ? state.method()->maxDomBlocks() : count;
        if (lockedRead(&state, [](const KTMethodState &s) { return s.nbBlockDom(); }) == value)
            return false;
        state.setNbBlockDom(value);
        return true;
    });
}

void KTEngine::setMethodParameters(int methodId, const QList<KTMethodParameter> &parameters)
{
    KTMethodState *state = stateById(methodId);
    if (!state)
        return;
    {
        QMutexLocker locker(&state->method()->mutex());
        auto *adjustable = dynamic_cast<KTMethodParameterInterface *>(state->method());
        if (!adjustable)
            return;
        adjustable->setParameters(parameters);
    }
    const KTGameSnapshot game{playedValues(), methodStates()};
    state->refreshItems(game);
    if (!isAutomatic(state)) {
        for (KTMethodState *other : game.states) {
            if (isAutomatic(other))
                other->refreshItems(game);
        }
    }
    {
        QMutexLocker locker(&d->mutex);
        // Favourites follow their parameters even while switched off.
        if (state == d->favouritesState && !activeState(state))
            d->recomputeFavourites(m_playedValues);
        d->recomputeItemsToPlay(m_playedValues);
    }
    changeState(methodId, [](KTMethodState &) { return true; });
    Q_EMIT itemsToPlayChanged();
}

// ---------------------------------------------------------------------------
// Play settings

bool KTEngine::suspended() const
{
    QMutexLocker locker(&d->mutex);
    return d->suspended;
}

void KTEngine::setSuspended(bool on)
{
    {
        QMutexLocker locker(&d->mutex);
        if (d->suspended != on) {
            d->suspended = on;
            d->recomputeItemsToPlay(m_playedValues);
        }
    }
    Q_EMIT itemsToPlayChanged();
}

QList<KTItemToPlay> KTEngine::itemsToPlay()
{
    QMutexLocker locker(&d->mutex);
    return d->collectItems(-1);
}

void KTEngine::resetProgressions()
{
    {
        QMutexLocker locker(&d->mutex);
        d->montantes.resetCurrent();
        d->recomputeItemsToPlay(m_playedValues);
    }
    Q_EMIT itemsToPlayChanged();
}

void KTEngine::resetStatistics()
{
    {
        QMutexLocker locker(&d->mutex);
        d->stats = KTFinancialStats();
        d->recomputeItemsToPlay(m_playedValues);
    }
    Q_EMIT itemsToPlayChanged();
}

KTEngineConfig KTEngine::engineConfig() const
{
    QMutexLocker locker(&d->mutex);
    return d->config;
}

void KTEngine::setEngineConfig(const KTEngineConfig &config)
{
    bool statesChanged = false;
    {
        QMutexLocker locker(&d->mutex);
        KTEngineConfig &current = d->config;
        if (config.shortTermCount != current.shortTermCount) {
            current.shortTermCount = config.shortTermCount;
            for (KTMethodState *state : std::as_const(d->states))
                state->setShortTermCount(config.shortTermCount);
            statesChanged = true;
        }
        if (!config.sameSignals(current)) {
            current.signalDouble0 = config.signalDouble0;
            current.signalBlocks = config.signalBlocks;
            current.signalEcartMax = config.signalEcartMax;
            current.signalTendanceBack = config.signalTendanceBack;
            current.signalBlocDominant = config.signalBlocDominant;
            current.signalBlocDominantConfirme = config.signalBlocDominantConfirme;
            current.compteurME = config.compteurME;
            current.signalScores = config.signalScores;
            for (KTMethodState *state : std::as_const(d->states))
                state->setSignalMask(current.signalMaskOf());
            statesChanged = true;
        }
        current.truncateCount = config.truncateCount;
        if (config.playFlags() != current.playFlags()) {
            current.playInBlock = config.playInBlock;
            current.playInBlockDom = config.playInBlockDom;
            current.playQuick = config.playQuick;
            current.playSplit = config.playSplit;
        }
        current.smartQuickMode = config.smartQuickMode;
        current.smartQuickModeIsolate = config.smartQuickModeIsolate;
        d->recomputeItemsToPlay(m_playedValues);
    }
    if (statesChanged) {
        clearStateCaches();
        Q_EMIT methodStatesChanged();
    }
    Q_EMIT itemsToPlayChanged();
}

// ---------------------------------------------------------------------------
// Money

KTFinancial KTEngine::financial() const
{
    QMutexLocker locker(&d->mutex);
    return d->financial;
}

void KTEngine::setFinancial(const KTFinancial &config)
{
    bool statesChanged = false;
    {
        QMutexLocker locker(&d->mutex);
        KTFinancial &current = d->financial;
        const auto methodFlags = [](const KTFinancial &f) {
            QList<bool> flags;
            for (const KTMethodeTypeConfig *c : {&f.csConfig, &f.colConfig, &f.douzConfig, &f.sixtConfig, &f.transConfig})
                flags << c->modeNum << c->addZero;
            return flags << f.persoConfig.addZero;
        };
        const bool flagsChanged = methodFlags(config) != methodFlags(current);

        // Capital, extremes and stake belong to the engine.
        KTFinancial updated = config;
        updated.capital = current.capital;
        updated.capitalMin = current.capitalMin;
        updated.capitalMax = current.capitalMax;
        updated.mise = current.mise;
        current = updated;

        // Baccarat bets are never played as numbers.
        if (flagsChanged && !d->baccarat) {
            for (KTMethodState *state : std::as_const(d->states)) {
                const KTMethod *method = state->method();
                const auto [plein, zero] = lockedRead(state, [](const KTMethodState &s) {
                    return std::pair(s.isPlein(), s.addZero());
                });
                const int type = method->type();
                if (type != int(KTMethodType::plein) && type != int(KTMethodType::automatic)) {
                    const KTMethodeTypeConfig &typeConfig = current.configFor(KTMethodType(type));
                    const bool wantZero = typeConfig.modeNum && typeConfig.addZero;
                    if (plein != typeConfig.modeNum || zero != wantZero) {
                        state->setIsPlein(typeConfig.modeNum);
                        state->setAddZero(wantZero);
                        statesChanged = true;
                    }
                } else if (method->isUserMethod() && zero != current.persoConfig.addZero) {
                    state->setAddZero(current.persoConfig.addZero);
                    statesChanged = true;
                }
            }
        }
        d->recomputeItemsToPlay(m_playedValues);
    }
    if (statesChanged) {
        // What a method had on the table changed: its record is rebuilt from the results.
        runTask([this] { replayFrom(playedValues()); });
    }
    Q_EMIT itemsToPlayChanged();
}

KTFinancialStats KTEngine::financialStats() const
{
    QMutexLocker locker(&d->mutex);
    return d->stats;
}

QList<KTNotification> KTEngine::notifications() const
{
    QMutexLocker locker(&d->mutex);
    return d->notifications;
}

// ---------------------------------------------------------------------------
// Progressions

KTMontante *KTEngine::addMontante(int type, std::unique_ptr<KTMontante> montante)
{
    QMutexLocker locker(&d->mutex);
    return d->montantes.addMontante(type, std::move(montante));
}

KTMontante *KTEngine::currentMontante(int type) const
{
    QMutexLocker locker(&d->mutex);
    return d->montantes.current(type);
}

QStringList KTEngine::montanteNames(int type) const
{
    QMutexLocker locker(&d->mutex);
    QStringList names;
    for (const auto &montante : d->montantes.montantes(type))
        names << montante->name();
    return names;
}

KTMontante *KTEngine::montanteById(int type, int montanteId) const
{
    QMutexLocker locker(&d->mutex);
    return d->montantes.byId(type, montanteId);
}

bool KTEngine::selectMontanteByName(int type, const QString &name)
{
    QMutexLocker locker(&d->mutex);
    return d->montantes.selectByName(type, name);
}

bool KTEngine::selectMontanteById(int type, int montanteId)
{
    {
        QMutexLocker locker(&d->mutex);
        if (!d->montantes.selectById(type, montanteId))
            return false;
        d->recomputeItemsToPlay(m_playedValues);
    }
    Q_EMIT itemsToPlayChanged();
    return true;
}

void KTEngine::removeUserMontantes(bool userDefined)
{
    QMutexLocker locker(&d->mutex);
    d->montantes.removeUserDefined(userDefined);
}

bool KTEngine::removeUserMontante(int montanteId)
{
    QMutexLocker locker(&d->mutex);
    return d->montantes.removeUserMontante(montanteId);
}

QList<KTMethodParameter> KTEngine::montanteParameters(int montanteId) const
{
    QMutexLocker locker(&d->mutex);
    return d->montantes.parameters(montanteId);
}

QList<KTMethodParameter> KTEngine::montanteState(int montanteId) const
{
    QMutexLocker locker(&d->mutex);
    return d->montantes.state(montanteId);
}

int KTEngine::upsertUserMontante(int montanteId, const QList<KTMethodParameter> &parameters)
{
    QMutexLocker locker(&d->mutex);
    return d->montantes.upsertUserMontante(montanteId, parameters);
}

void KTEngine::reinitialiseMontantes()
{
    {
        QMutexLocker locker(&d->mutex);
        d->montantes.reinitialise(d->baccarat);
        d->recomputeItemsToPlay(m_playedValues);
    }
    Q_EMIT itemsToPlayChanged();
}

QString KTEngine::montantesFile() const
{
    // Beside the settings once a settings store is attached; the working directory until then.
    const QString directory = settingsDirectory();
    const QString name = QStringLiteral("montantes.dat");
    return directory.isEmpty() ? name : QDir(directory).filePath(name);
}

bool KTEngine::loadMontantes(const QString &file, bool clearFirst)
{
    std::optional<MontanteFile::Progressions> read;
    bool opened = false;
    const auto readFrom = [&](const QString &path) {
        QFile in(path);
        opened = in.open(QIODevice::ReadOnly);
        if (opened)
            read = MontanteFile::read(in);
        return read.has_value();
    };
    if (!file.isEmpty()) {
        readFrom(file);
    } else if (!readFrom(montantesFile())) {
        // A damaged player's file is put aside before the built-in progressions
        // stand in, so that the next save cannot overwrite it.
        if (opened)
            setAsideDamagedMontantes();
        readFrom(QStringLiteral(":/data/montantes.dat"));
    }
    if (!read)
        return false;

    {
        QMutexLocker locker(&d->mutex);
        if (clearFirst)
            d->montantes.removeUserDefined(true);
        for (auto &montante : *read)
            d->montantes.addMontante(int(KTMethodType::plein), std::move(montante));
    }
    // The player's choice of progression may be one of those just read.
    selectMontantesFromSettings();
    {
        QMutexLocker locker(&d->mutex);
        d->recomputeItemsToPlay(m_playedValues);
    }
    Q_EMIT itemsToPlayChanged();
    return true;
}

void KTEngine::setAsideDamagedMontantes()
{
    const QString path = montantesFile();
    QString aside = path + QStringLiteral(".bad");
    for (int n = 2; QFile::exists(aside); ++n)
        aside = path + QStringLiteral(".bad.%1").arg(n);
    if (QFile::rename(path, aside)) {
        qWarning().noquote() << QStringLiteral("%1 cannot be read; kept as %2").arg(path, aside);
        return;
    }
    // It cannot be moved: it is not written over either.
    d->keepMontantesFile = path;
    qWarning().noquote() << QStringLiteral("%1 cannot be read and cannot be moved aside; it will not be saved over")
                                .arg(path);
}

bool KTEngine::saveUserMontantes(const QString &file)
{
    const QString path = file.isEmpty() ? montantesFile() : file;
    if (path == d->keepMontantesFile) {
        qWarning().noquote() << QStringLiteral("Not saving over the unreadable %1").arg(path);
        return false;
    }
    qDebug().noquote() << QStringLiteral("saveUserMethods : ") + path;
    QByteArray bytes;
    {
        QMutexLocker locker(&d->mutex);
        QList<const MontantePerso *> progressions;
        for (const KTMontante *montante : d->montantes.userMontantes()) {
            if (auto *perso = dynamic_cast<const MontantePerso *>(montante))
                progressions.append(perso);
        }
        bytes = MontanteFile::encode(progressions);
    }
    // Written aside and swapped in whole: a failed save leaves the previous file.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        qWarning().noquote() << QStringLiteral("Cannot write %1: %2").arg(path, out.errorString());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Settings and profiles

namespace {

struct FinancialKeys {
    KTMethodType type;
    const char *prefix;
    bool stopProfit, cs, others, montante;
};

// The financial keys in the order they are written.
// Every type keeps its "reset after a gain" choice: the settlement reads it for
// the outside types and even chances, and plein keeps it as before.
constexpr FinancialKeys financialKeys[] = {
    {KTMethodType::plein, "financial/plein/", true, false, false, true},
    {KTMethodType::cs, "financial/cs/", true, true, false, true},
    {KTMethodType::sixain, "financial/sixain/", true, false, true, true},
    {KTMethodType::col, "financial/col/", true, false, true, true},
    {KTMethodType::trans, "financial/trans/", true, false, true, true},
    {KTMethodType::douz, "financial/douz/", true, false, true, true},
};

struct EngineFlag {
    const char *key;
    bool KTEngineConfig::*field;
};

constexpr EngineFlag engineFlags[] = {
    {"playInBlock", &KTEngineConfig::playInBlock},
    {"playInBlockDom", &KTEngineConfig::playInBlockDom},
    {"smartQuickMode", &KTEngineConfig::smartQuickMode},
    {"smartQuickModeIsolate", &KTEngineConfig::smartQuickModeIsolate},
    {"signalDouble0", &KTEngineConfig::signalDouble0},
    {"signalBlocks", &KTEngineConfig::signalBlocks},
    {"signalEcartMax", &KTEngineConfig::signalEcartMax},
    {"signalTendanceBack", &KTEngineConfig::signalTendanceBack},
    {"signalBlocDominant", &KTEngineConfig::signalBlocDominant},
    {"signalBlocDominantConfirme", &KTEngineConfig::signalBlocDominantConfirme},
    {"compteurME", &KTEngineConfig::compteurME},
    {"signalScores", &KTEngineConfig::signalScores},
};

QString key(const char *prefix, const char *name)
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(name);
}

QString methodPrefix(const KTMethod &method)
{
    return QStringLiteral("methods/") + method.key() + u'/';
}

bool isFavourites(const KTMethod &method)
{
    return method.name() == favouritesName;
}

} // namespace

void KTEngine::setSettingsEnabled(bool on, const QString &name)
{
    if (on && !d->settings) {
        const QString store = !name.isEmpty() ? name
                              : d->baccarat   ? QStringLiteral("KTBaccarat")
                                              : QStringLiteral("RUDaderova");
        d->settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, store,
                                                  QStringLiteral("engine"));
        qDebug().noquote() << QStringLiteral("SETTINGS ") + d->settings->fileName();
        loadSettings();
        if (d->settingsListener)
            d->settingsListener(d->settings.get());
    } else if (!on && d->settings) {
        saveSettings();
        if (d->settingsListener)
            d->settingsListener(nullptr);
        d->settings.reset(); // synchronised to disk when closed
    }
}

bool KTEngine::settingsEnabled() const
{
    return d->settings != nullptr;
}

QString KTEngine::settingsDirectory() const
{
    return d->settings ? QFileInfo(d->settings->fileName()).absolutePath() : QString();
}

void KTEngine::setSettingsListener(std::function<void(QSettings *)> listener)
{
    d->settingsListener = std::move(listener);
}

void KTEngine::selectMontantesFromSettings()
{
    if (!d->settings)
        return;
    QMutexLocker locker(&d->mutex);
    for (const FinancialKeys &keys : financialKeys) {
        KTMontante *current = d->montantes.current(int(keys.type));
        const QString name = KTSettings::readText(*d->settings, key(keys.prefix, "montante"),
                                                  current ? current->name() : QString());
        if (!name.isEmpty())
            d->montantes.selectByName(int(keys.type), name);
    }
}

void KTEngine::applyMethodSettings(KTMethodState *state) const
{
    const QSettings &store = *d->settings;
    KTMethod *method = state->method();
    const QString prefix = methodPrefix(*method);
    const auto readBool = [&](const char *name, bool current) {
        return KTSettings::readBool(store, prefix + QLatin1String(name), current);
    };
    const auto readInt = [&](const char *name, int current) {
        return KTSettings::readInt(store, prefix + QLatin1String(name), current);
    };
    const auto [visible, split, useNotif, ecartNotif, useCustom, customMin, customMax, domBlocks, active] =
        lockedRead(state, [](const KTMethodState &s) {
            return std::tuple(bool(s.visibilityMask() & KTMethodState::VisiblePro),
                              bool(s.visibilityMask() & KTMethodState::VisibleSplit), s.useNotif(), s.ecartNotif(),
                              s.useCustomBlock(), s.customBlockMin(), s.customBlockMax(), s.nbBlockDom(), s.active());
        });
    state->setVisibility(KTMethodState::VisiblePro, readBool("visible", visible));
    state->setVisibility(KTMethodState::VisibleSplit, readBool("split", split));
    state->setUseNotif(readBool("useNotif", useNotif));
    state->setEcartNotif(readInt("ecartNotif", ecartNotif));
    state->setUseCustomBlock(readBool("useCustomBlock", useCustom));
    state->setCustomBlockMin(readInt("customBlockMin", customMin));
    state->setCustomBlockMax(readInt("customBlockMax", customMax));
    state->setNbBlockDom(readInt("maxDomBlocks", domBlocks));
    if (isFavourites(*method))
        state->setActive(readBool("active", active));

    QMutexLocker locker(&method->mutex());
    if (auto *adjustable = dynamic_cast<KTMethodParameterInterface *>(method)) {
        QList<KTMethodParameter> parameters = adjustable->parameters();
        for (KTMethodParameter &parameter : parameters) {
            KTSettingValue current;
            std::visit([&current](const auto &v) { current = v; }, parameter.value);
            const KTSettingValue value = KTSettings::read(store, prefix + parameter.name, current);
            std::visit(
                [&parameter](const auto &v) {
                    if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                        parameter.value = v;
                },
                value);
        }
        adjustable->setParameters(parameters);
    }
}

void KTEngine::loadSettings()
{
    if (!d->settings)
        return;
    const QSettings &store = *d->settings;

    KTFinancial financial = this->financial();
    for (const FinancialKeys &keys : financialKeys) {
        KTMethodeTypeConfig &c = financial.configFor(keys.type);
        c.jeton = c.jetonOrigine = KTSettings::readMoney(store, key(keys.prefix, "jeton"), c.jetonOrigine);
        if (keys.stopProfit)
            c.stopProfit = KTSettings::readBool(store, key(keys.prefix, "stopMontanteOnProfit"), c.stopProfit);
        if (keys.cs || keys.others) {
            c.addZero = KTSettings::readBool(store, key(keys.prefix, "addZero"), c.addZero);
            c.modeNum = KTSettings::readBool(store, key(keys.prefix, "modeNum"), c.modeNum);
        }
        if (keys.cs)
            c.diff0 = KTSettings::readBool(store, key(keys.prefix, "diff0"), c.diff0);
        if (keys.others)
            c.useMontante = KTSettings::readBool(store, key(keys.prefix, "useMontante"), c.useMontante);
    }
    financial.persoConfig.addZero =
        KTSettings::readBool(store, QStringLiteral("financial/perso/addZero"), financial.persoConfig.addZero);
    setFinancial(financial);
    selectMontantesFromSettings();

    KTEngineConfig config = engineConfig();
    for (const EngineFlag &flag : engineFlags)
        config.*flag.field = KTSettings::readBool(store, key("engine/", flag.key), config.*flag.field);
    config.shortTermCount = KTSettings::readInt(store, QStringLiteral("engine/shortTermCount"), config.shortTermCount);
    config.truncateCount = KTSettings::readInt(store, QStringLiteral("engine/truncateCount"), config.truncateCount);
    setEngineConfig(config);

    const QList<KTMethodState *> states = methodStates();
    for (KTMethodState *state : states)
        applyMethodSettings(state);
    // Parameters change what the methods play.
    const KTGameSnapshot game{playedValues(), states};
    for (KTMethodState *state : states) {
        if (dynamic_cast<KTMethodParameterInterface *>(state->method()))
            state->refreshItems(game);
    }
    {
        QMutexLocker locker(&d->mutex);
        if (d->favouritesState)
            d->recomputeFavourites(m_playedValues);
        d->recomputeItemsToPlay(m_playedValues);
    }
    clearStateCaches();
    Q_EMIT methodStatesChanged();
    Q_EMIT itemsToPlayChanged();
}

void KTEngine::saveSettings()
{
    if (!d->settings)
        return;
    QSettings &store = *d->settings;

    const KTFinancial financial = this->financial();
    for (const FinancialKeys &keys : financialKeys) {
        const KTMethodeTypeConfig &c = financial.configFor(keys.type);
        KTSettings::writeMoney(store, key(keys.prefix, "jeton"), c.jetonOrigine);
        if (keys.stopProfit)
            KTSettings::write(store, key(keys.prefix, "stopMontanteOnProfit"), c.stopProfit);
        if (keys.cs || keys.others) {
            KTSettings::write(store, key(keys.prefix, "addZero"), c.addZero);
            KTSettings::write(store, key(keys.prefix, "modeNum"), c.modeNum);
        }
        if (keys.cs)
            KTSettings::write(store, key(keys.prefix, "diff0"), c.diff0);
        if (keys.others)
            KTSettings::write(store, key(keys.prefix, "useMontante"), c.useMontante);
        if (KTMontante *montante = currentMontante(int(keys.type)))
            KTSettings::write(store, key(keys.prefix, "montante"), montante->name());
    }
    KTSettings::write(store, QStringLiteral("financial/perso/addZero"), financial.persoConfig.addZero);

    const KTEngineConfig config = engineConfig();
    for (const EngineFlag &flag : engineFlags)
        KTSettings::write(store, key("engine/", flag.key), config.*flag.field);
    KTSettings::write(store, QStringLiteral("engine/shortTermCount"), config.shortTermCount);
    KTSettings::write(store, QStringLiteral("engine/truncateCount"), config.truncateCount);

    for (KTMethodState *state : methodStates()) {
        const KTMethod *method = state->method();
        const QString prefix = methodPrefix(*method);
        QMutexLocker locker(&method->mutex());
        const auto put = [&](const char *name, const KTSettingValue &value) {
            KTSettings::write(store, prefix + QLatin1String(name), value);
        };
        put("visible", bool(state->visibilityMask() & KTMethodState::VisiblePro));
        put("split", bool(state->visibilityMask() & KTMethodState::VisibleSplit));
        put("useNotif", state->useNotif());
        put("ecartNotif", state->ecartNotif());
        put("useCustomBlock", state->useCustomBlock());
        put("customBlockMin", state->customBlockMin());
        put("customBlockMax", state->customBlockMax());
        put("maxDomBlocks", state->nbBlockDom());
        if (isFavourites(*method))
            put("active", state->active());
        if (const auto *adjustable = dynamic_cast<const KTMethodParameterInterface *>(method)) {
            for (const KTMethodParameter &parameter : adjustable->parameters()) {
                KTSettingValue value;
                std::visit([&value](const auto &v) { value = v; }, parameter.value);
                KTSettings::write(store, prefix + parameter.name, value);
            }
        }
    }

    store.sync();
    QDir().mkpath(settingsDirectory()); // the side files live beside the settings file
    if (!d->baccarat)
        saveUserMethods();
    saveUserMontantes();
}

bool KTEngine::loadProfile(const QString &location, QString *error)
{
    const QString path = localPath(location);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot read the profile %1: %2").arg(path, file.errorString());
        return false;
    }
    // A profile names each method once: anything much larger is not a profile.
    constexpr qint64 maxProfileSize = 64 * 1024 * 1024;
    if (file.size() > maxProfileSize) {
        if (error)
            *error = QStringLiteral("Damaged profile: %1 is too large").arg(path);
        return false;
    }
    const std::optional<QList<KTProfile::Entry>> entries = KTProfile::decode(file.readAll(), error);
    if (!entries)
        return false;
    {
        QMutexLocker locker(&d->mutex);
        if (!entries->isEmpty()) {
            QHash<QString, bool> hidden;
            for (const KTProfile::Entry &entry : *entries)
                hidden.insert(entry.name, entry.hidden); // a later entry wins
            for (KTMethodState *state : std::as_const(d->states)) {
                const auto found = hidden.constFind(state->method()->name());
                state->setVisibility(KTMethodState::VisiblePro, found != hidden.cend() && !found.value());
            }
        }
        d->profilePath = path;
    }
    clearStateCaches();
    Q_EMIT methodStatesChanged();
    return true;
}

bool KTEngine::saveProfile(const QString &location, QString *error)
{
    const QString path = localPath(location);
    QList<KTProfile::Entry> entries;
    {
        QMutexLocker locker(&d->mutex);
        for (const KTMethodState *state : std::as_const(d->states)) {
            const bool shown = lockedRead(state, [](const KTMethodState &s) {
                return bool(s.visibilityMask() & KTMethodState::VisiblePro);
            });
            entries.append({state->method()->name(), !shown});
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(KTProfile::encode(entries)) < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("Cannot write the profile %1: %2").arg(path, file.errorString());
        return false;
    }
    {
        QMutexLocker locker(&d->mutex);
        d->profilePath = path;
    }
    clearStateCaches();
    Q_EMIT methodStatesChanged();
    return true;
}

QString KTEngine::profilePath() const
{
    QMutexLocker locker(&d->mutex);
    return d->profilePath;
}

} // namespace KT
