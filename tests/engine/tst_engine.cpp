/*
 * Drives KTEngine through whole games and checks that what its states end up holding does not
 * depend on how the work was run. With pools on or off, with two engines sharing the process's
 * pool, after a cancel, a truncation or a cancelled import, the states must equal those of a fresh
 * synchronous engine fed the same results, compared through observe. Other tests pin down single
 * behaviours: no signals on no-op calls, restart options, limits on plays and money, refused
 * results, stake totals, play-mode filters and method settings. Two tests drive KTWorkerPool
 * directly and check that each run of a job visits every index exactly once.
 */
#include "enginefixture.h"
#include "ktworkers.h"
#include "statefixture.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QThread>
#include <QTest>

#include <thread>

using namespace KT;
using namespace KT::Testing;

namespace {

// An automatic method that checks, on every result, that every other state has
// already recorded that result.
class FreshnessProbe : public KTMethod, public KTMethodInterface
{
public:
    // Built as an automatic method, which automaticMethodsComeLast expects the engine to run after
    // every other method, whatever order they were added in.
    FreshnessProbe()
        : KTMethod(QStringLiteral("probe"), KTMethodType::automatic, KTMethodSubType::green1)
    {
    }
    // For each result, counts every other state whose history does not yet hold context.count()
    // entries. Each history size is read while that state's method mutex is held.
    void processResult(const KTMethodContext &context) override
    {
        for (KTMethodState *other : context.methodStates()) {
            if (other->method() == this)
                continue;
            QMutexLocker locker(&other->method()->mutex());
            if (other->history().size() != context.count())
                ++staleReads;
        }
        ++seen;
    }
    void computeItems(const KTMethodContext &) override {}
    bool undoResult(int, const KTMethodContext &) override { return true; }
    // reset zeroes seen but leaves staleReads as it is.
    void reset(const KTMethodContext &) override { seen = 0; }

    int seen = 0;
    int staleReads = 0;
};

struct Spies {
    explicit Spies(KTEngine *engine)
        : played(engine, &KTEngine::playedValuesChanged)
        , items(engine, &KTEngine::itemsToPlayChanged)
        , states(engine, &KTEngine::methodStatesChanged)
        , state(engine, &KTEngine::methodStateChanged)
        , notifications(engine, &KTEngine::notificationsChanged)
    {
    }
    // The sum of all five spies, so one check against zero shows that no engine signal fired.
    int total() const { return int(played.size() + items.size() + states.size() + state.size() + notifications.size()); }

    QSignalSpy played, items, states, state, notifications;
};

/// Three always-playing fixed methods and a counter method.
void addCatalogue(KTEngine &engine)
{
    // Three fixed methods on a straight number, a dozen and a simple chance, followed by a counter
    // method the engine owns once moved in.
    addFixedMethod(engine, {KTBetItemID::N7}, KTMethodType::plein);
    addFixedMethod(engine, {KTBetItemID::DZ1}, KTMethodType::douz);
    addFixedMethod(engine, {KTBetItemID::CS_R}, KTMethodType::cs);
    auto counter = std::make_unique<KTMethodState>(std::make_unique<CounterMethod>(), -1, 0.0);
    engine.addMethodState(std::move(counter));
}

// Takes its time over every result, so that a batch can be cancelled part-way.
class SlowMethod : public KTMethod, public KTMethodInterface
{
public:
    SlowMethod()
        : KTMethod(QStringLiteral("slow"), KTMethodType::plein, KTMethodSubType::green1)
    {
    }
    // 300 microseconds per result makes a 400-result import last long enough to be seen running
    // and cancelled part-way.
    void processResult(const KTMethodContext &) override { QThread::usleep(300); }
    void computeItems(const KTMethodContext &) override {}
    bool undoResult(int, const KTMethodContext &) override { return true; }
    void reset(const KTMethodContext &) override {}
};

// An engine with the catalogue and a slow method, pools on, importing results:
// the import is still running when the caller looks.
QFuture<void> startSlowImport(KTEngine &engine, const QList<int> &results)
{
    // The restart is awaited before the import starts; the future returned by playValues reports
    // as its progress the number of results played.
    addCatalogue(engine);
    engine.addMethodState(std::make_unique<KTMethodState>(std::make_unique<SlowMethod>(), -1, 0.0));
    engine.setConcurrent(true);
    engine.restart(false, true).waitForFinished();
    return engine.playValues(results);
}

// Values are uniform in 0-36, so every one is a roulette result the engine accepts.
QList<int> randomResults(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<int> results;
    for (int i = 0; i < count; ++i)
        results.append(random.bounded(37));
    return results;
}

// One Observed per state, in the engine's order, so two lists line up state by state only for
// engines built with the same catalogue.
QList<Observed> observe(const KTEngine &engine)
{
    QList<Observed> result;
    for (KTMethodState *state : engine.methodStates())
        result.append(Observed(*state));
    return result;
}

/// What a fresh synchronous engine shows after playing these results.
QList<Observed> observeFresh(const QList<int> &results)
{
    // The reference run: a new engine with pools left off, every result played in turn, nothing
    // awaited.
    KTEngine engine;
    addCatalogue(engine);
    engine.restart(false, true);
    for (int value : results)
        engine.playValue(value);
    return observe(engine);
}

} // namespace

class TestEngine : public QObject
{
    Q_OBJECT

private slots:
    void poolsOnAndOffAgree_data();
    void poolsOnAndOffAgree();
    void jobsAreLogged();
    void cancelOnEmptyHistoryEmitsNothing();
    void cancelRestoresPreviousGame();
    void truncateKeepsNewest();
    void automaticMethodsComeLast();
    void restartOptions();
    void playLimit();
    void resultsOutsideTheGame_data();
    void resultsOutsideTheGame();
    void moneyLimit();
    void playValuesCancelled();
    void playValuesGivesWayToQueuedJobs();
    void workerPoolRunsEachIndexOnce_data();
    void workerPoolRunsEachIndexOnce();
    void workerPoolTakesCallersInTurn();
    void unitCounting();
    void playModeFilters_data();
    void playModeFilters();
    void splitModeKeepsTwo();
    void methodSettings();
    void switchesBetweenSpinsReachTheSettlement_data();
    void switchesBetweenSpinsReachTheSettlement();
    void engineConfig();
    void findEngine();
};

void TestEngine::poolsOnAndOffAgree_data()
{
    QTest::addColumn<bool>("concurrent");
    QTest::addColumn<int>("engineCount");
    QTest::newRow("pools off") << false << 1;
    QTest::newRow("pools on") << true << 1;
    // Two engines share the process's pool: their spins' passes take turns on it.
    QTest::newRow("two engines on one pool") << true << 2;
}

void TestEngine::poolsOnAndOffAgree()
{
    QFETCH(bool, concurrent);
    QFETCH(int, engineCount);
    std::vector<std::unique_ptr<KTEngine>> engines;
    QList<QList<int>> results;
    // Each engine gets its own catalogue and its own results, from seeds 5 and 6, so the two
    // engines on one pool play different games.
    for (int k = 0; k < engineCount; ++k) {
        engines.push_back(std::make_unique<KTEngine>());
        addCatalogue(*engines.back());
        engines.back()->setConcurrent(concurrent);
        engines.back()->restart(false, true).waitForFinished();
        results.append(randomResults(150, 5 + k));
    }
    // Only the last future of each engine is kept and awaited; the other 149 plays are covered
    // because they run in the order they were queued.
    std::vector<QFuture<void>> last(engines.size());
    for (qsizetype i = 0; i < 150; ++i) {
        for (size_t k = 0; k < engines.size(); ++k)
            last[k] = engines[k]->playValue(results[k][i]); // queued in order, not awaited one by one
    }
    for (size_t k = 0; k < engines.size(); ++k) {
        last[k].waitForFinished();
        // The played values must keep the queued order and the states must equal the synchronous
        // reference, so interleaving on the pool changes nothing.
        QCOMPARE(engines[k]->playedValues(), results[k]);
        QVERIFY(observe(*engines[k]) == observeFresh(results[k]));
        engines[k]->setConcurrent(false);
    }
}

void TestEngine::jobsAreLogged()
{
    KTEngine engine;
    engine.setConcurrent(true);
    // ignoreMessage also fails the test if the message never arrives, so this checks that a
    // concurrent job logs RUNNING and then DONE with a number.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^RUNNING \\d+$"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^DONE \\d+$"));
    engine.runTask([] {}).waitForFinished();
}

void TestEngine::cancelOnEmptyHistoryEmitsNothing()
{
    KTEngine engine;
    addCatalogue(engine);
    Spies spies(&engine);
    // With an empty history, cancelling and truncating are no-ops and emit no signal.
    engine.cancelPlay().waitForFinished();
    engine.truncatePlayedItems(3).waitForFinished();
    QCOMPARE(spies.total(), 0);
}

void TestEngine::cancelRestoresPreviousGame()
{
    const QList<int> results = randomResults(40, 9);
    KTEngine engine;
    addCatalogue(engine);
    engine.setConcurrent(true);
    engine.restart(false, true).waitForFinished();
    for (int value : results)
        engine.playValue(value);
    // The extra 17 is the play that gets cancelled; the 40 plays queued before it are not awaited
    // one by one, the wait on cancelPlay covers them.
    engine.playValue(17);
    engine.cancelPlay().waitForFinished();
    QCOMPARE(engine.playedValues(), results);
    // After the cancel, the states equal those of an engine that only ever saw the 40, not just
    // the played values.
    QVERIFY(observe(engine) == observeFresh(results));
    engine.setConcurrent(false);
}

void TestEngine::truncateKeepsNewest()
{
    const QList<int> results{3, 7, 0, 7, 32, 15, 7, 21};
    KTEngine engine;
    addCatalogue(engine);
    engine.restart(false, true);
    for (int value : results.first(3))
        engine.playValue(value);

    Spies spies(&engine);
    engine.truncatePlayedItems(5); // three results: nothing to do
    QCOMPARE(spies.total(), 0);
    QCOMPARE(engine.playedValues().size(), 3);

    for (int value : results.sliced(3))
        engine.playValue(value);
    // Eight results truncated to 5 keep the newest five, 7, 32, 15, 7, 21, and the states match an
    // engine fed only those five, as if the first three were never played.
    engine.truncatePlayedItems(5);
    QCOMPARE(engine.playedValues(), results.sliced(3));
    QVERIFY(observe(engine) == observeFresh(results.sliced(3)));

    KTEngineConfig config = engine.engineConfig();
    config.truncateCount = 2;
    engine.setEngineConfig(config);
    // A negative count takes config.truncateCount instead, here 2, which keeps 7 and 21.
    engine.truncatePlayedItems(-1);
    QCOMPARE(engine.playedValues(), results.sliced(6));
}

void TestEngine::automaticMethodsComeLast()
{
    KTEngine engine;
    // The raw pointer is taken before the state is moved into the engine, which owns it from then
    // on; the pointer is still read at the end.
    auto probeState = std::make_unique<KTMethodState>(std::make_unique<FreshnessProbe>(), -1, 0.0);
    auto *probe = static_cast<FreshnessProbe *>(probeState->method());
    engine.addMethodState(std::move(probeState)); // registered first, still runs last
    for (int i = 0; i < 6; ++i)
        addFixedMethod(engine, {KTBetItemID(i + 1)}, KTMethodType::plein);
    engine.setConcurrent(true);
    QFuture<void> last;
    for (int value : randomResults(60, 3))
        last = engine.playValue(value);
    last.waitForFinished();
    engine.setConcurrent(false);
    // All 60 results reached the probe, and not one of them found another state lagging behind.
    QCOMPARE(probe->seen, 60);
    QCOMPARE(probe->staleReads, 0);
}

void TestEngine::restartOptions()
{
    KTEngine engine;
    const int id = addFixedMethod(engine, {KTBetItemID::N17}, KTMethodType::plein);
    KTFinancial money = engine.financial();
    money.takeProfit = 100;
    engine.setFinancial(money);
    engine.playValue(17); // wins 350: take-profit notification
    engine.playValue(4);
    QCOMPARE(engine.notifications().size(), 1);
    // 100340 is 100000 plus the 350 won on 17, less the 10 lost on 4.
    QCOMPARE(engine.financial().capital, 100340);

    Spies spies(&engine);
    // restart(true, false) keeps the played values and the method's history, but puts the capital
    // and its maximum back to 100000, clears the notifications and the financial stats, and emits
    // notificationsChanged once.
    engine.restart(true, false);
    QCOMPARE(engine.playedValues(), (QList<int>{17, 4}));
    QCOMPARE(engine.stateById(id)->history().size(), 2);
    QVERIFY(engine.notifications().isEmpty());
    QCOMPARE(engine.financial().capital, 100000);
    QCOMPARE(engine.financial().capitalMax, 100000);
    QCOMPARE(engine.financialStats(), KTFinancialStats());
    QCOMPARE(spies.notifications.size(), 1);

    // restart(false, true) clears the played values and every history, and leaves the method
    // inactive.
    engine.restart(false, true);
    QVERIFY(engine.playedValues().isEmpty());
    QVERIFY(engine.stateById(id)->history().isEmpty());
    QVERIFY(!engine.stateById(id)->active());
}

void TestEngine::playLimit()
{
    KTEngine engine;
    addFixedMethod(engine, {KTBetItemID::N7}, KTMethodType::plein, QStringLiteral("n"), false);
    // Fills the game to exactly maxPlayedValues in one import.
    engine.playValues(QList<int>(KTEngine::maxPlayedValues, 5)).waitForFinished();
    QCOMPARE(engine.playedValues().size(), KTEngine::maxPlayedValues);

    Spies spies(&engine);
    QTest::ignoreMessage(QtWarningMsg, "Reach max play limits");
    // One result more is refused with a warning: the played values, the method's history and all
    // five signals stay unchanged.
    engine.playValue(7);
    QCOMPARE(engine.playedValues().size(), KTEngine::maxPlayedValues);
    QCOMPARE(engine.methodStates().first()->history().size(), KTEngine::maxPlayedValues);
    QCOMPARE(spies.total(), 0);
}

void TestEngine::resultsOutsideTheGame_data()
{
    QTest::addColumn<bool>("baccarat");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("roulette 36") << false << 36 << true;
    QTest::newRow("roulette 37") << false << 37 << false;
    QTest::newRow("roulette -1") << false << -1 << false;
    QTest::newRow("roulette 128") << false << 128 << false;
    QTest::newRow("roulette 1000") << false << 1000 << false;
    // Baccarat takes 2, banker's number in the catalogue, and refuses 3.
    QTest::newRow("baccarat banker") << true << 2 << true;
    QTest::newRow("baccarat 3") << true << 3 << false;
}

void TestEngine::resultsOutsideTheGame()
{
    QFETCH(bool, baccarat);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    KTEngine engine(baccarat ? KTGameType::baccarat : KTGameType::roulette);
    addFixedMethod(engine, {KTBetItemID::N7}, KTMethodType::plein);
    const QString refusal = QStringLiteral("Refused result %1: not a result of this game").arg(value);
    // Each value is played twice, through playValues and through playValue, so a refused value
    // must warn twice.
    for (int i = 0; i < 2 && !accepted; ++i)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(refusal));
    engine.playValues({value}).waitForFinished();
    engine.playValue(value);
    // An accepted value is recorded twice, in the played values and in the method's history.
    QCOMPARE(engine.playedValues().size(), accepted ? 2 : 0);
    QCOMPARE(engine.methodStates().first()->history().size(), accepted ? 2 : 0);
}

void TestEngine::moneyLimit()
{
    KTEngine engine;
    addFixedMethod(engine, {KTBetItemID::N7}, KTMethodType::plein);
    KTFinancial money = engine.financial();
    // 99999995 + 10 = 100000005 is refused and 99999990 + 10 = 100000000 is accepted, which puts
    // the limit at 100000000, with that total still allowed.
    money.capitalOrigine = 99999995;
    engine.setFinancial(money);
    // restart(true, false) brings the capital back to the new origin before the play.
    engine.restart(true, false);
    QTest::ignoreMessage(QtWarningMsg, "Reach max play limits");
    engine.playValue(5); // 99999995 + 10 staked: over the limit
    QCOMPARE(engine.playedValues().size(), 0);

    money.capitalOrigine = 99999990; // 99999990 + 10: at the limit, accepted
    engine.setFinancial(money);
    engine.restart(true, false);
    engine.playValue(5);
    QCOMPARE(engine.playedValues().size(), 1);
}

void TestEngine::playValuesCancelled()
{
    const QList<int> results = randomResults(400, 21);
    KTEngine engine;
    QFuture<void> batch = startSlowImport(engine, results);
    // QTRY_VERIFY polls with the event loop running until at least 20 results are in, so the
    // cancel lands mid-import.
    QTRY_VERIFY(batch.progressValue() >= 20);
    batch.cancel();
    batch.waitForFinished();
    engine.setConcurrent(false);

    const QList<int> played = engine.playedValues();
    // The cancel stops between two results: at least the 20 already seen, fewer than all 400, and
    // always a prefix of the results in order.
    QVERIFY(played.size() >= 20);
    QVERIFY(played.size() < results.size());
    QCOMPARE(played, results.first(played.size()));
    QList<Observed> observed = observe(engine);
    // The slow method was added after the catalogue, so dropping the last observation leaves
    // states that line up with observeFresh, which has no slow method.
    observed.removeLast(); // the slow method
    QVERIFY(observed == observeFresh(played));
}

void TestEngine::playValuesGivesWayToQueuedJobs()
{
    // An import plays its results as one job while nothing else is queued; a job
    // queued meanwhile runs between two results, not after the whole import.
    const QList<int> results = randomResults(400, 22);
    KTEngine engine;
    QFuture<void> batch = startSlowImport(engine, results);
    QTRY_VERIFY(batch.progressValue() >= 5);
    qsizetype playedWhenRun = -1;
    // The task is queued while the import runs and records how many results had been played when
    // it ran.
    engine.runTask([&] { playedWhenRun = engine.playedValues().size(); }).waitForFinished();
    batch.waitForFinished();
    engine.setConcurrent(false);

    // A count from 5 to 399 shows the task ran inside the import; the import then still played all
    // 400, and its progress reached the full count.
    QVERIFY(playedWhenRun >= 5);
    QVERIFY(playedWhenRun < results.size());
    QCOMPARE(engine.playedValues(), results);
    QCOMPARE(batch.progressValue(), int(results.size()));
}

void TestEngine::workerPoolRunsEachIndexOnce_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("count");
    QTest::newRow("less than a chunk") << 2 << 5;
    QTest::newRow("two threads, a catalogue") << 2 << 3203;
    QTest::newRow("four threads, uneven shares") << 4 << 1001;
}

void TestEngine::workerPoolRunsEachIndexOnce()
{
    // The first share is slow, so the other threads finish theirs and help with
    // it; a small job may be over before a worker wakes, and is not run again.
    QFETCH(int, threads);
    QFETCH(int, count);
    KTWorkerPool pool(threads);
    QCOMPARE(pool.threadCount(), threads);
    std::vector<std::atomic<int>> visits(static_cast<size_t>(count));
    std::atomic<int> badRanges = 0;
    // The first count / threads indices sleep 20 microseconds each: with 3203 and 2 threads,
    // indices 0 to 1600.
    const qsizetype slow = count / threads;
    for (int round = 1; round <= 20; ++round) {
        // Half the jobs come after a warning, which wakes the workers early.
        if (round % 2 == 0)
            pool.alert();
        pool.run(count, [&](qsizetype begin, qsizetype end) {
            // Every range must be non-empty, inside [0, count) and no longer than chunkSize; a bad
            // one is counted, and the loop below clamps to valid indices so it cannot index out of
            // range.
            if (begin < 0 || end > count || begin >= end || end - begin > KTWorkerPool::chunkSize)
                ++badRanges;
            for (qsizetype i = std::max<qsizetype>(begin, 0); i < std::min<qsizetype>(end, count); ++i) {
                ++visits[size_t(i)];
                if (i < slow)
                    QThread::usleep(20);
            }
        });
        // Visits add up across rounds, so after round r every index must stand at exactly r: a
        // skipped or repeated index shows in the round it happens.
        for (int i = 0; i < count; ++i)
            QCOMPARE(visits[size_t(i)].load(), round);
    }
    QCOMPARE(badRanges.load(), 0);
}

void TestEngine::workerPoolTakesCallersInTurn()
{
    // The process's pool serves every engine: two threads run jobs on it at
    // once, and each job still visits each of its indices exactly once.
    const std::shared_ptr<KTWorkerPool> pool = KTWorkerPool::shared();
    // shared() gives every caller the same pool.
    QCOMPARE(KTWorkerPool::shared(), pool);
    constexpr int count = 3203;
    // Each caller runs 200 alerted jobs of 3203 indices on its own visit counts; any index off its
    // round after a job adds to wrong.
    const auto caller = [&pool](std::vector<std::atomic<int>> &visits, std::atomic<int> &wrong) {
        for (int round = 1; round <= 200; ++round) {
            pool->alert();
            pool->run(count, [&](qsizetype begin, qsizetype end) {
                for (qsizetype i = begin; i < end; ++i)
                    ++visits[size_t(i)];
            });
            for (const std::atomic<int> &v : visits)
                wrong += v.load() != round ? 1 : 0;
        }
    };
    std::vector<std::atomic<int>> first(count), second(count);
    std::atomic<int> wrong = 0;
    // The two callers run at the same time, one on a new thread and one on the test thread, and
    // share only the pool and the wrong counter.
    std::thread other([&] { caller(second, wrong); });
    caller(first, wrong);
    other.join();
    QCOMPARE(wrong.load(), 0);
}

void TestEngine::unitCounting()
{
    KTEngine engine;
    addFixedMethod(engine, {KTBetItemID::CS_R}, KTMethodType::cs);
    addFixedMethod(engine, {KTBetItemID::CS_R}, KTMethodType::cs);
    // One method lists N17 twice; the next has N17 and N20.
    addFixedMethod(engine, {KTBetItemID::N17, KTBetItemID::N17}, KTMethodType::plein);
    addFixedMethod(engine, {KTBetItemID::N17, KTBetItemID::N20}, KTMethodType::plein);
    addFixedMethod(engine, {KTBetItemID::DZ1}, KTMethodType::douz);
    addFixedMethod(engine, {KTBetItemID::DZ1}, KTMethodType::douz);
    addFixedMethod(engine, {KTBetItemID::CS_N}, KTMethodType::cs, QStringLiteral("off"), false);

    KTMethodState *withCentre = engine.methodStates().at(3);
    // Centre number 20 on one method; the Selected flag it leads to is checked on the second item
    // below.
    withCentre->method()->setCentreNumber(20);

    const QList<KTItemToPlay> items = engine.itemsToPlay();
    // Stakes come in units of 10: CS_R and DZ1, each from two methods, reach 20, while N17, listed
    // twice in one method and again in another, stays at 10; the switched-off CS_N reads -1.
    QCOMPARE(stakeOf(items, KTBetItemID::CS_R), 20);
    QCOMPARE(stakeOf(items, KTBetItemID::N17), 10);
    QCOMPARE(stakeOf(items, KTBetItemID::N20), 10);
    QCOMPARE(stakeOf(items, KTBetItemID::DZ1), 20);
    QCOMPARE(stakeOf(items, KTBetItemID::CS_N), -1);
    // Reading the bet changes nothing; the engine's total follows its next recomputation.
    QCOMPARE(engine.financial().mise, 0);
    engine.refresh(KTEngine::ItemsToPlay);
    // After refresh the total is 20 + 10 + 10 + 20 = 60, and the items are unchanged.
    QCOMPARE(engine.financial().mise, 60);
    QCOMPARE(engine.itemsToPlay(), items);
    // Ascending identifiers, and the selected number flagged.
    QCOMPARE(items.first().id, KTBetItemID::N17);
    QCOMPARE(items.at(1).flags, int(KTItemToPlay::Selected));
    QVERIFY(std::is_sorted(items.cbegin(), items.cend(),
                           [](const KTItemToPlay &a, const KTItemToPlay &b) { return a.id < b.id; }));
}

void TestEngine::playModeFilters_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<unsigned>("visibility");
    QTest::addColumn<bool>("inBlock");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<bool>("plays");

    const unsigned pro = KTMethodState::VisiblePro;
    const unsigned quick = KTMethodState::VisibleQuick;
    // Gaps 2, 2, 2, 2 then an open gap: block 2 ... 2.
    const QList<int> blockOfTwo = resultsForGaps({2, 2, 2, 2});
    // Pro mode plays a pro method, while quick mode plays only a method that is also visible as
    // quick.
    QTest::newRow("pro mode, pro method") << false << pro << false << QList<int>{} << true;
    QTest::newRow("quick mode, pro method") << true << pro << false << QList<int>{} << false;
    QTest::newRow("quick mode, quick method") << true << (pro | quick) << false << QList<int>{} << true;
    // With playInBlock the method plays only when the open gap matches the block: two more spins
    // make it 2 and it plays, one makes it 1 and it does not.
    QTest::newRow("in block: gap 2") << false << pro << true << (blockOfTwo + QList<int>{5, 5}) << true;
    QTest::newRow("in block: gap 1 outside") << false << pro << true << (blockOfTwo + QList<int>{5}) << false;
}

void TestEngine::playModeFilters()
{
    QFETCH(bool, quick);
    QFETCH(unsigned, visibility);
    QFETCH(bool, inBlock);
    QFETCH(QList<int>, results);
    QFETCH(bool, plays);

    KTEngine engine;
    const int id = addFixedMethod(engine, {KTBetItemID::N7}, KTMethodType::plein);
    // Every visibility bit is cleared first, so the row's mask is the only one set.
    engine.stateById(id)->setVisibility(~0u, false);
    engine.stateById(id)->setVisibility(visibility, true);
    for (int value : results)
        engine.playValue(value);
    // The config is applied after the results, so the filters read the game already played.
    KTEngineConfig config;
    config.setPlayQuick(quick);
    config.playInBlock = inBlock;
    engine.setEngineConfig(config);
    QCOMPARE(stakeOf(engine.itemsToPlay(), KTBetItemID::N7) == 10, plays);
}

void TestEngine::splitModeKeepsTwo()
{
    KTEngine engine;
    QList<int> ids;
    for (int i = 0; i < 4; ++i)
        ids << addFixedMethod(engine, {KTBetItemID(i)}, KTMethodType::plein);
    // Split is switched on for three methods in turn, but only two keep it: switching on the third
    // turned the second off, leaving the first and the newest, for four methodStateChanged signals
    // in all.
    QSignalSpy changed(&engine, &KTEngine::methodStateChanged);
    for (int id : ids.first(3))
        engine.setMethodVisibility(id, KTMethodState::VisibleSplit, true);

    QList<int> split;
    for (KTMethodState *state : engine.methodStates()) {
        if (state->visibilityMask() & KTMethodState::VisibleSplit)
            split << state->method()->methodId();
    }
    QCOMPARE(split, (QList<int>{ids[0], ids[2]}));
    QCOMPARE(changed.size(), 4); // three switched on, one switched off
    engine.setMethodVisibility(ids[0], KTMethodState::VisibleSplit, true); // unchanged: no signal
    QCOMPARE(changed.size(), 4);
}

void TestEngine::methodSettings()
{
    KTEngine engine;
    const int id = addFixedMethod(engine, {KTBetItemID::N7}, KTMethodType::plein, QStringLiteral("m"), false);
    KTMethodState *state = engine.stateById(id);
    QSignalSpy changed(&engine, &KTEngine::methodStateChanged);
    QSignalSpy items(&engine, &KTEngine::itemsToPlayChanged);

    engine.setMethodActive(id, true);
    QVERIFY(state->active());
    QCOMPARE(items.size(), 1);
    QCOMPARE(stakeOf(engine.itemsToPlay(), KTBetItemID::N7), 10);

    // Block bounds stay ordered: a min of 5 raises the max to 5, and a max of 3 then lowers the
    // min to 3.
    engine.setCustomBlockMin(id, 5);
    QCOMPARE(state->customBlockMax(), 5);
    engine.setCustomBlockMax(id, 3);
    QCOMPARE(state->customBlockMin(), 3);
    engine.setEcartNotif(id, 12);
    QCOMPARE(state->ecartNotif(), 12);
    // A negative ecartNotif gives 6; nbBlockDom set to 3 and then -5 ends at 2.
    engine.setEcartNotif(id, -1);
    QCOMPARE(state->ecartNotif(), 6);
    engine.setNbBlockDom(id, 3);
    engine.setNbBlockDom(id, -5);
    QCOMPARE(state->nbBlockDom(), 2);
    const auto before = changed.size();
    // An unchanged value and an unknown id emit no methodStateChanged.
    engine.setUseNotif(id, false); // unchanged
    engine.setMethodActive(id, true);
    engine.setMethodActive(999, false); // no such method
    QCOMPARE(changed.size(), before);
}

void TestEngine::switchesBetweenSpinsReachTheSettlement_data()
{
    QTest::addColumn<bool>("concurrent");
    QTest::addColumn<bool>("throughEngine");
    QTest::newRow("engine, pools off") << false << true;
    QTest::newRow("engine, pools on") << true << true;
    QTest::newRow("state itself, pools on") << true << false;
}

void TestEngine::switchesBetweenSpinsReachTheSettlement()
{
    // A spin settles the bet of the methods switched on, which it finds by what
    // the previous spin's pass saw of them; a switch between two spins, through
    // the engine or on the state itself (as a settings file does), must reach
    // the settlement all the same.
    QFETCH(bool, concurrent);
    QFETCH(bool, throughEngine);
    KTEngine engine;
    const int id = addFixedMethod(engine, {KTBetItemID::N7}, KTMethodType::plein, QStringLiteral("m"), false);
    addFixedMethod(engine, {KTBetItemID::N9}, KTMethodType::plein, QStringLiteral("other"), false);
    engine.setConcurrent(concurrent);
    // The row picks whether the switch goes through the engine or straight to the state.
    const auto setActive = [&](bool on) {
        if (throughEngine)
            engine.setMethodActive(id, on);
        else
            engine.stateById(id)->setActive(on);
    };
    const auto capitalAfter = [&](int value) {
        engine.playValue(value).waitForFinished();
        return engine.financial().capital;
    };

    // The first spin lets a pass see the method off; 7 then hits N7, yet the capital stays put
    // because the method is off.
    const KTMoney start = capitalAfter(1); // the passes see the method switched off
    QCOMPARE(capitalAfter(7), start);
    setActive(true);
    const KTMoney afterWin = capitalAfter(7);
    QVERIFY(afterWin > start);
    const KTMoney afterLoss = capitalAfter(8); // switched on since the pass before
    QVERIFY(afterLoss < afterWin);
    // After the switch-off, neither of two hits on 7 moves the capital, so no earlier pass's view
    // of the method as on reaches a settlement.
    setActive(false);
    QCOMPARE(capitalAfter(7), afterLoss);
    QCOMPARE(capitalAfter(7), afterLoss);
    engine.setConcurrent(false);
}

void TestEngine::engineConfig()
{
    KTEngine engine;
    const int id = addFixedMethod(engine, {KTBetItemID::N7}, KTMethodType::plein);
    QSignalSpy states(&engine, &KTEngine::methodStatesChanged);

    KTEngineConfig config = engine.engineConfig();
    config.signalBlocDominant = true; // stored, but no bit of the mask
    engine.setEngineConfig(config);
    QVERIFY(engine.engineConfig().signalBlocDominant);
    QCOMPARE(engine.stateById(id)->signalMask(), 0u);

    config.shortTermCount = 12;
    config.signalBlocks = true;
    config.compteurME = true;
    engine.setEngineConfig(config);
    QCOMPARE(engine.stateById(id)->shortTermCount(), 12);
    // shortTermCount and the signal switches reach the state, and the two setEngineConfig calls
    // leave two methodStatesChanged signals.
    QCOMPARE(engine.stateById(id)->signalMask(), 2u | 64u);
    QCOMPARE(states.size(), 2);

    // The play modes exclude each other: setting split clears quick and pro, setPlayPro(false)
    // leaves split alone, and setPlayPro(true) clears split.
    config.setPlayQuick(true);
    config.setPlaySplit(true);
    QVERIFY(!config.playQuick && !config.playPro());
    config.setPlayPro(false);
    QVERIFY(config.playSplit);
    config.setPlayPro(true);
    QVERIFY(!config.playSplit && config.playPro());
    config.playInBlockDom = true;
    QCOMPARE(config.playFlags(), 1u | 16u);
}

// A root object that implements IEngineProvider, so findEngine can take its engine from an
// ancestor.
class ProviderRoot : public QObject, public IEngineProvider
{
    Q_OBJECT
    Q_INTERFACES(KT::IEngineProvider)

public:
    KTEngine *engine() const override { return provided; }
    KTEngine *provided = nullptr;
};

void TestEngine::findEngine()
{
    KTEngine first;
    KTEngine second;
    QObject plainRoot;
    QObject child(&plainRoot);
    // With no provider among the ancestors, the lookup gives the engine constructed first of the
    // two.
    QCOMPARE(KTEngine::findEngine(&child), &first);

    ProviderRoot root;
    root.provided = &second;
    QObject leaf(&root);
    // An ancestor that provides an engine takes precedence over that fallback.
    QCOMPARE(KTEngine::findEngine(&leaf), &second);
}

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
