#include "ktengine.h"

#include "ktfactory.h"
#include "methodeauto.h"
#include "ktmethodstate.h"
#include "ktmontanteregistry.h"
#include "ktsettingsstore.h"

#include <QDebug>
#include <QHash>
#include <QMutexLocker>
#include <QPromise>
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
    return state->method()->isAutomatic();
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

} // namespace

struct KTEngine::Private {
    KTGameSnapshot snapshot(const QList<int> &results) const { return {results, states}; }
    KTCollectedBet collect() const { return collectBet(states, favouritesState, config.playFlags()); }
    KTStakes stakes(const KTCollectedBet &bet) { return computeStakes(bet, montantes, financial, suspended); }

    /// The special methods' work before a bet: the automatic top method ranks its
    /// candidates again, the favourites recompute their numbers; only while they
    /// are switched on, unless force names one that must follow a change.
    void prepareSpecialStates(const QList<int> &results, const KTMethodState *force = nullptr)
    {
        for (KTMethodState *special : {autoTopState, favouritesState}) {
            if (special && (special == force || activeState(special)))
                special->method()->beforeCollect(*special, snapshot(results), config.playFlags());
        }
    }
    void recomputeItemsToPlay(const QList<int> &results, const KTMethodState *force = nullptr)
    {
        prepareSpecialStates(results, force);
        financial.mise = stakes(collect()).mise;
    }
    /// Settles the bet on the table against result, before the methods take it.
    void settleSpin(int result)
    {
        const KTCollectedBet bet = collect();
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
        notifications.clear();
        montantes.startNewGame();
    }

    KTEngineConfig config;
    KTFinancial financial;
    KTFinancialStats stats;
    std::vector<std::unique_ptr<KTMethodState>> ownedStates;
    QList<KTMethodState *> states;
    QHash<int, KTMethodState *> stateById;
    KTMontanteRegistry montantes;
    QList<KTNotification> notifications;
    QString profilePath;
    std::unique_ptr<KTSettingsStore> store;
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
// Construction and the task queue

KTEngine::KTEngine(KTGameType game, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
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

void KTEngine::refresh(Changes changes)
{
    if (changes & ItemsToPlay) {
        QMutexLocker locker(&d->mutex);
        d->recomputeItemsToPlay(m_playedValues);
    }
    if (changes & MethodStates)
        clearStateCaches();
    if (changes & PlayedValues)
        Q_EMIT playedValuesChanged();
    if (changes & ItemsToPlay)
        Q_EMIT itemsToPlayChanged();
    if (changes & MethodStates)
        Q_EMIT methodStatesChanged();
    if (changes & Notifications)
        Q_EMIT notificationsChanged();
}

// ---------------------------------------------------------------------------
// The play cycle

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

// Runs one step of every state: the others in parallel, then the automatic
// methods in registration order, since they read the others' fresh statistics.
void KTEngine::evaluate(const std::function<void(KTMethodState *)> &step, const QList<KTMethodState *> &states)
{
    applyToAll([&](KTMethodState *state) {
        if (!isAutomatic(state))
            step(state);
    });
    for (KTMethodState *state : states) {
        if (isAutomatic(state))
            step(state);
    }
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
    evaluate(
        [&](KTMethodState *state) {
            if (activeOnly && !activeState(state))
                return;
            state->addResult(value, -1, game);
            // The automatic methods that follow read these scores; they are worked
            // out here while the state is fresh in this worker's cache.
            if (!isAutomatic(state))
                MethodeAuto::prepareRankingScores(state);
        },
        game.states);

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
    evaluate([&](KTMethodState *state) { state->removeResult(value, game); }, game.states);
    refresh(ItemsToPlay | MethodStates);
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
        evaluate(
            [&](KTMethodState *state) {
                state->addResult(value, index, game);
                if (!isAutomatic(state))
                    MethodeAuto::prepareRankingScores(state);
            },
            states);
    }
    refresh(PlayedValues | ItemsToPlay | MethodStates);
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
    refresh(PlayedValues | ItemsToPlay | MethodStates | Notifications);
}

// ---------------------------------------------------------------------------
// The list of states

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
    if (method->role() == KTMethodRole::favourites)
        d->favouritesState = added;
    else if (method->role() == KTMethodRole::autoTop)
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
    if (d->store)
        d->store->applyMethodKeys(*added);
}

int KTEngine::nextMethodId() const
{
    QMutexLocker locker(&d->mutex);
    return d->registrationCounter;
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

void KTEngine::forEachState(const std::function<void(KTMethodState &)> &visit) const
{
    QMutexLocker locker(&d->mutex);
    for (KTMethodState *state : std::as_const(d->states))
        visit(*state);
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
    KTFactory factory(nextMethodId(), config);
    for (auto &state : isBaccarat() ? factory.loadBaccaraMethods() : factory.loadGenericMethods())
        addMethodState(std::move(state));
    // The new methods start from their first items and take the results of the
    // game in progress, as if they had been there from its start.
    runTask([this] { replayFrom(playedValues()); }).waitForFinished();
}

// ---------------------------------------------------------------------------
// Per-method settings

template<typename Edit>
void KTEngine::changeState(int methodId, Edit &&edit)
{
    KTMethodState *state = stateById(methodId);
    if (!state || !edit(*state))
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
    if (!state || !state->setActive(on))
        return;
    {
        QMutexLocker locker(&d->mutex);
        // Favourites follow their parameters even while switched off.
        d->recomputeItemsToPlay(m_playedValues, state == d->favouritesState ? state : nullptr);
    }
    changeState(methodId, [](KTMethodState &) { return true; });
    Q_EMIT itemsToPlayChanged();
}

void KTEngine::setMethodVisibility(int methodId, unsigned bits, bool on)
{
    bool changed = false;
    changeState(methodId, [&](KTMethodState &state) { return changed = state.setVisibility(bits, on); });
    if (!changed)
        return;
    if (bits == KTMethodState::VisibleSplit) {
        // At most two methods in split mode: this one and the first other one.
        bool keptOne = false;
        for (KTMethodState *other : methodStates()) {
            const bool split = lockedRead(other, [](const KTMethodState &s) {
                return bool(s.visibilityMask() & KTMethodState::VisibleSplit);
            });
            if (other->method()->methodId() == methodId || !split)
                continue;
            if (!std::exchange(keptOne, true))
                continue;
            changeState(other->method()->methodId(),
                        [](KTMethodState &s) { return s.setVisibility(KTMethodState::VisibleSplit, false); });
        }
    }
    refresh(ItemsToPlay);
}

void KTEngine::setCustomBlockMin(int methodId, int gap)
{
    changeState(methodId, [gap](KTMethodState &state) {
        const int max = lockedRead(&state, [](const KTMethodState &s) { return s.customBlockMax(); });
        const bool changed = state.setCustomBlockMin(gap);
        return (max < gap && state.setCustomBlockMax(gap)) || changed;
    });
}

void KTEngine::setCustomBlockMax(int methodId, int gap)
{
    changeState(methodId, [gap](KTMethodState &state) {
        const int min = lockedRead(&state, [](const KTMethodState &s) { return s.customBlockMin(); });
        const bool changed = state.setCustomBlockMax(gap);
        return (gap < min && state.setCustomBlockMin(gap)) || changed;
    });
}

void KTEngine::setUseCustomBlock(int methodId, bool on)
{
    changeState(methodId, [on](KTMethodState &state) { return state.setUseCustomBlock(on); });
}

void KTEngine::setUseNotif(int methodId, bool on)
{
    changeState(methodId, [on](KTMethodState &state) { return state.setUseNotif(on); });
}

void KTEngine::setEcartNotif(int methodId, int gap)
{
    changeState(methodId, [gap](KTMethodState &state) {
        return state.setEcartNotif(gap < 0 ? state.method()->ecartNotif() : gap);
    });
}

void KTEngine::setNbBlockDom(int methodId, int count)
{
    changeState(methodId, [count](KTMethodState &state) {
        return state.setNbBlockDom(count < 0 ? state.method()->maxDomBlocks() : count);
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
        d->recomputeItemsToPlay(m_playedValues, state == d->favouritesState ? state : nullptr);
    }
    changeState(methodId, [](KTMethodState &) { return true; });
    Q_EMIT itemsToPlayChanged();
}

void KTEngine::methodChanged(int methodId)
{
    refresh(ItemsToPlay);
    changeState(methodId, [](KTMethodState &) { return true; });
}

void KTEngine::parametersChanged(const QList<KTMethodState *> &states)
{
    const KTGameSnapshot game{playedValues(), methodStates()};
    for (KTMethodState *state : states)
        state->refreshItems(game);
    {
        QMutexLocker locker(&d->mutex);
        d->recomputeItemsToPlay(m_playedValues, d->favouritesState);
    }
    refresh(MethodStates);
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

QList<KTItemToPlay> KTEngine::itemsToPlay() const
{
    QMutexLocker locker(&d->mutex);
    return d->stakes(d->collect()).items;
}

void KTEngine::resetProgressions()
{
    changeMontantes([](KTMontanteRegistry &montantes) {
        montantes.resetCurrent();
        return true;
    });
}

void KTEngine::resetStatistics()
{
    {
        QMutexLocker locker(&d->mutex);
        d->stats = KTFinancialStats();
    }
    refresh(ItemsToPlay);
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
            for (KTMethodState *state : std::as_const(d->states))
                state->setShortTermCount(config.shortTermCount);
            statesChanged = true;
        }
        if (!config.sameSignals(current)) {
            for (KTMethodState *state : std::as_const(d->states))
                state->setSignalMask(config.signalMaskOf());
            statesChanged = true;
        }
        current = config;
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
                const KTMethodType type = method->type();
                if (type != KTMethodType::plein && type != KTMethodType::automatic) {
                    const KTMethodeTypeConfig &typeConfig = current.configFor(type);
                    const bool plein = state->setIsPlein(typeConfig.modeNum);
                    const bool zero = state->setAddZero(typeConfig.modeNum && typeConfig.addZero);
                    statesChanged = plein || zero || statesChanged;
                } else if (method->isUserMethod()) {
                    statesChanged = state->setAddZero(current.persoConfig.addZero) || statesChanged;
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

void KTEngine::readMontantes(const std::function<void(const KTMontanteRegistry &)> &read) const
{
    QMutexLocker locker(&d->mutex);
    read(d->montantes);
}

bool KTEngine::changeMontantes(const std::function<bool(KTMontanteRegistry &)> &change)
{
    {
        QMutexLocker locker(&d->mutex);
        if (!change(d->montantes))
            return false;
        d->recomputeItemsToPlay(m_playedValues);
    }
    Q_EMIT itemsToPlayChanged();
    return true;
}

// ---------------------------------------------------------------------------
// Settings store and profile

void KTEngine::setSettingsEnabled(bool on, const QString &name)
{
    if (on && !d->store) {
        d->store = std::make_unique<KTSettingsStore>(name, d->baccarat);
        qDebug().noquote() << QStringLiteral("SETTINGS ") + d->store->fileName();
        d->store->load(*this);
        if (d->settingsListener)
            d->settingsListener(&d->store->settings());
    } else if (!on && d->store) {
        d->store->save(*this);
        if (d->settingsListener)
            d->settingsListener(nullptr);
        d->store.reset(); // synchronised to disk when closed
    }
}

bool KTEngine::settingsEnabled() const
{
    return d->store != nullptr;
}

KTSettingsStore *KTEngine::settingsStore() const
{
    return d->store.get();
}

QString KTEngine::settingsDirectory() const
{
    return d->store ? d->store->directory() : QString();
}

void KTEngine::setSettingsListener(std::function<void(QSettings *)> listener)
{
    d->settingsListener = std::move(listener);
}

QString KTEngine::profilePath() const
{
    QMutexLocker locker(&d->mutex);
    return d->profilePath;
}

void KTEngine::setProfilePath(const QString &path)
{
    QMutexLocker locker(&d->mutex);
    d->profilePath = path;
}

} // namespace KT
