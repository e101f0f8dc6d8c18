#include "ktengine.h"

#include "ktengine_p.h"
#include "ktfactory.h"
#include "ktrankingscores.h"

#include <QDebug>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <optional>
#include <type_traits>

namespace KT {

namespace {

std::atomic<KTEngine *> processEngine{nullptr};
std::atomic<int> jobCounter{0};

// Before state i is evaluated, the states after it are asked into cache, one
// stage further the nearer they are (see KTMethodState::prefetch).
void prefetchAhead(const QList<KTMethodState *> &states, qsizetype i, qsizetype end, int result)
{
    for (int stage = 0; stage < 3; ++stage) {
        const qsizetype ahead = i + 3 - stage;
        if (ahead < end)
            states[ahead]->prefetch(stage, result);
    }
}

// The states that reached their notification gap or left it in a pass. Rare,
// so one lock is no contention.
class GapChanges
{
public:
    void add(KTMethodState *state)
    {
        QMutexLocker locker(&m_mutex);
        m_states.append(state);
    }
    // Once the pass is over, in the catalogue's order whatever the order the
    // workers found them in: the notifications of one spin come in that order.
    QList<KTMethodState *> states()
    {
        std::sort(m_states.begin(), m_states.end(), [](const KTMethodState *a, const KTMethodState *b) {
            return a->method()->methodId() < b->method()->methodId();
        });
        return m_states;
    }

private:
    QMutex m_mutex;
    QList<KTMethodState *> m_states;
};

QFuture<void> readyFuture()
{
    QPromise<void> promise;
    promise.start();
    promise.finish();
    return promise.future();
}

} // namespace

using namespace EngineDetail;

// ---------------------------------------------------------------------------
// Construction and the task queue

KTEngine::KTEngine(KTGameType game, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(*this))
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
        d->taskPool.reset(); // after the job in progress
    }
    d->methodPool.reset();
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
        // As many threads as cores: a state keeps its place in the same share,
        // so it is evaluated on the same thread spin after spin (unless that
        // thread falls behind and another helps with the share's end).
        if (!d->methodPool)
            d->methodPool = KTWorkerPool::shared();
        if (!d->taskPool)
            d->taskPool = std::make_unique<KTTaskQueue>();
        m_concurrent = true;
        return;
    }
    // The jobs already queued still run with the pools.
    if (d->taskPool)
        d->taskPool->drain();
    m_concurrent = false;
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
    d->taskPool->post([promise, job = std::move(job)] {
        const int number = jobCounter++;
        qDebug().noquote() << QStringLiteral("RUNNING %1").arg(number);
        job();
        qDebug().noquote() << QStringLiteral("DONE %1").arg(number);
        promise->finish();
    });
    return future;
}

bool KTEngine::taskWaiting() const
{
    return d->taskPool && d->taskPool->hasWaiting();
}

// The step is called directly, not through a std::function: it runs for every
// state of every spin.
template<typename Function>
void KTEngine::forEachState(const QList<KTMethodState *> &states, Function &&function, int result)
{
    const auto share = [&](qsizetype begin, qsizetype end) {
        for (qsizetype i = begin; i < end; ++i) {
            prefetchAhead(states, i, end, result);
            if constexpr (std::is_invocable_v<Function &, KTMethodState *, qsizetype>)
                function(states[i], i);
            else
                function(states[i]);
        }
    };
    if (m_concurrent && d->methodPool)
        d->methodPool->run(states.size(), share); // each thread walks its own shares of the list
    else
        share(0, states.size());
}

QFuture<void> KTEngine::applyMethods(std::function<bool(KTMethodState *)> function, bool holdLock)
{
    // The results are not wanted.
    std::optional<QMutexLocker<QMutex>> locker;
    if (holdLock && !(m_concurrent && d->methodPool))
        locker.emplace(&d->mutex);
    forEachState(methodStates(), function);
    return readyFuture();
}

template<typename Function>
void KTEngine::applyToAll(Function &&function, int result)
{
    forEachState(methodStates(), function, result);
}

void KTEngine::clearStateCaches()
{
    for (KTMethodState *state : methodStates()) {
        QMutexLocker locker(&state->method()->mutex());
        state->clearCache();
    }
}

void KTEngine::refreshStates(bool bet)
{
    refresh(bet ? ItemsToPlay | MethodStates : Changes(MethodStates));
}

void KTEngine::refresh(Changes changes)
{
    if (changes & ItemsToPlay) {
        QMutexLocker locker(&d->mutex);
        d->recomputeItemsToPlay(m_playedValues);
    }
    if (changes & MethodStates) {
        clearStateCaches();
        // A change of the states may have brought methods to their notification
        // gap or away from it.
        if (syncGapNotifications())
            changes |= Notifications;
    }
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
    // The spin's pass follows as soon as the queue's thread has settled it.
    if (m_concurrent && d->methodPool)
        d->methodPool->alert();
    return runTask([this, value] { playValueInternal(value, true); });
}

QFuture<void> KTEngine::playValues(const QList<int> &values)
{
    return QtConcurrent::run([this, values](QPromise<void> &promise) {
        const QList<KTNotification> notificationsBefore = notifications();
        promise.setProgressRange(0, int(values.size()));
        // One job plays results until another job is queued behind it, which then
        // runs before the next result, as it would if every result were a job of
        // its own; handing each result to the queue's thread and back costs two
        // thread wake-ups a result.
        qsizetype next = 0;
        while (next < values.size() && !promise.isCanceled()) {
            runTask([&] {
                do {
                    playValueInternal(values[next], false);
                    promise.setProgressValue(int(++next));
                } while (next < values.size() && !promise.isCanceled() && !taskWaiting());
            }).waitForFinished();
        }
        Q_EMIT playedValuesChanged();
        Q_EMIT itemsToPlayChanged();
        clearStateCaches();
        Q_EMIT methodStatesChanged();
        // Gap notifications come and go during an import: the list may hold as
        // many as before, and others.
        if (notifications() != notificationsBefore)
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

QList<KTItemToPlay> KTEngine::itemsToPlay() const
{
    QMutexLocker locker(&d->mutex);
    return d->stakes(d->collectItems()).items;
}

bool KTEngine::isValidResult(int value) const
{
    return value >= 0 && value <= (d->baccarat ? 2 : 36);
}

// Runs one step of every state: the others in parallel, then the automatic
// methods in registration order, since they read the others' fresh statistics.
// What a step leaves for the readers after the pass (the scores it published,
// whether the state is switched on) goes to the ranking board as well, where
// the automatic methods and the bet read it side by side.
template<typename Step>
void KTEngine::evaluate(Step &&step, const QList<KTMethodState *> &states, int result)
{
    KTRankingBoard &board = d->rankingBoard;
    board.beginPass(states);
    forEachState(
        states,
        [&](KTMethodState *state, qsizetype row) {
            if (!isAutomatic(state)) {
                step(state);
                board.publish(row, *state);
            }
        },
        result);
    for (KTMethodState *state : d->automaticStates(states))
        step(state);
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
        d->settleSpin(value, &d->rankingBoard);
        m_playedValues.append(value);
        notificationsAdded = d->numberNewNotifications();
        game = d->snapshot(m_playedValues);
        game.rankingBoard = &d->rankingBoard;
    }
    if (notify) {
        Q_EMIT playedValuesChanged();
        if (notificationsAdded)
            Q_EMIT notificationsChanged();
    }

    const bool activeOnly = m_activeOnly;
    GapChanges gapChanges;
    evaluate(
        [&](KTMethodState *state) {
            if (activeOnly && !activeState(state))
                return;
            const bool gapReached = state->notifGapReached();
            // The automatic methods that follow read the ranking scores; they are
            // worked out here while the state is fresh in this worker's cache.
            state->addResult(value, -1, game, isAutomatic(state) ? nullptr : &prepareRankingScoresLocked);
            if (state->notifGapReached() != gapReached)
                gapChanges.add(state);
        },
        game.states, value);

    bool gapNotificationsChanged = false;
    {
        QMutexLocker locker(&d->mutex);
        d->recomputeItemsToPlay(m_playedValues, nullptr, &d->rankingBoard);
        for (KTMethodState *state : gapChanges.states())
            gapNotificationsChanged = d->syncGapNotification(state) || gapNotificationsChanged;
    }
    // No cache is cleared here: a spin invalidates the cache of every state it
    // changes, and clearing the others would take each one's lock in turn.
    if (notify) {
        Q_EMIT itemsToPlayChanged();
        Q_EMIT methodStatesChanged();
        if (gapNotificationsChanged)
            Q_EMIT notificationsChanged();
    }
}

bool KTEngine::syncGapNotifications()
{
    QMutexLocker locker(&d->mutex);
    return d->syncGapNotifications();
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

    const KTGameSnapshot game{kept, states, &d->rankingBoard};
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const int value = kept[i];
        const int index = int(i);
        evaluate(
            [&](KTMethodState *state) {
                state->addResult(value, index, game, isAutomatic(state) ? nullptr : &prepareRankingScoresLocked);
            },
            states, value);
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
    d->storeLink.methodAdded(*added);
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
    bool notificationsGone = false;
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
        if (removed > 0) {
            d->recomputeItemsToPlay(m_playedValues);
            notificationsGone = d->syncGapNotifications();
        }
    }).waitForFinished();
    if (removed > 0)
        Q_EMIT methodStatesRemoved();
    if (notificationsGone)
        Q_EMIT notificationsChanged();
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
// Settings, each kept by a part of the engine

bool KTEngine::suspended() const
{
    return d->playSettings.suspended();
}

void KTEngine::setSuspended(bool on)
{
    d->playSettings.setSuspended(on);
}

void KTEngine::resetProgressions()
{
    d->playSettings.resetProgressions();
}

void KTEngine::resetStatistics()
{
    d->playSettings.resetStatistics();
}

KTEngineConfig KTEngine::engineConfig() const
{
    return d->playSettings.engineConfig();
}

void KTEngine::setEngineConfig(const KTEngineConfig &config)
{
    d->playSettings.setEngineConfig(config);
}

int KTEngine::methodSortType() const
{
    return d->playSettings.methodSortType();
}

void KTEngine::setMethodSortType(int type)
{
    d->playSettings.setMethodSortType(type);
}

KTFinancial KTEngine::financial() const
{
    return d->playSettings.financial();
}

void KTEngine::setFinancial(const KTFinancial &config)
{
    d->playSettings.setFinancial(config);
}

KTFinancialStats KTEngine::financialStats() const
{
    return d->playSettings.financialStats();
}

void KTEngine::readMontantes(const std::function<void(const KTMontanteRegistry &)> &read) const
{
    d->playSettings.readMontantes(read);
}

bool KTEngine::changeMontantes(const std::function<bool(KTMontanteRegistry &)> &change)
{
    return d->playSettings.changeMontantes(change);
}

void KTEngine::setMethodActive(int methodId, bool on)
{
    d->methodSettings.setActive(methodId, on);
}

void KTEngine::setMethodVisibility(int methodId, unsigned bits, bool on)
{
    d->methodSettings.setVisibility(methodId, bits, on);
}

void KTEngine::setCustomBlockMin(int methodId, int gap)
{
    d->methodSettings.setCustomBlockMin(methodId, gap);
}

void KTEngine::setCustomBlockMax(int methodId, int gap)
{
    d->methodSettings.setCustomBlockMax(methodId, gap);
}

void KTEngine::setUseCustomBlock(int methodId, bool on)
{
    d->methodSettings.setUseCustomBlock(methodId, on);
}

void KTEngine::setUseNotif(int methodId, bool on)
{
    d->methodSettings.setUseNotif(methodId, on);
}

void KTEngine::setEcartNotif(int methodId, int gap)
{
    d->methodSettings.setEcartNotif(methodId, gap);
}

void KTEngine::setNbBlockDom(int methodId, int count)
{
    d->methodSettings.setNbBlockDom(methodId, count);
}

void KTEngine::setMethodParameters(int methodId, const QList<KTMethodParameter> &parameters)
{
    d->methodSettings.setParameters(methodId, parameters);
}

void KTEngine::methodChanged(int methodId)
{
    d->methodSettings.methodChanged(methodId);
}

void KTEngine::parametersChanged(const QList<KTMethodState *> &states)
{
    d->methodSettings.parametersChanged(states);
}

void KTEngine::setSettingsEnabled(bool on, const QString &name)
{
    d->storeLink.setEnabled(on, name);
}

bool KTEngine::settingsEnabled() const
{
    return d->storeLink.store() != nullptr;
}

KTSettingsStore *KTEngine::settingsStore() const
{
    return d->storeLink.store();
}

QString KTEngine::settingsDirectory() const
{
    return d->storeLink.directory();
}

void KTEngine::setSettingsListener(std::function<void(QSettings *)> listener)
{
    d->storeLink.setListener(std::move(listener));
}

QString KTEngine::profilePath() const
{
    return d->storeLink.profilePath();
}

void KTEngine::setProfilePath(const QString &path)
{
    d->storeLink.setProfilePath(path);
}

void KTEngine::watchChanges(QObject *context, const std::function<void()> &changed)
{
    // Every change of a kept setting comes with one of these.
    for (void (KTEngine::*signal)() : {&KTEngine::itemsToPlayChanged, &KTEngine::methodStatesChanged,
                                       &KTEngine::methodStatesRemoved, &KTEngine::settingsChanged})
        connect(this, signal, context, changed);
    connect(this, &KTEngine::methodStateChanged, context, changed);
}

} // namespace KT
