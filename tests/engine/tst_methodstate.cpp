/*
 * Runs unit tests that drive KTMethodState through sequences of spin results and check its
 * statistics. The statistics covered are gaps, histograms, the block and dominant search,
 * tendance, score, deactivation signals and the undo path. Each test builds a state, mostly
 * through makeFixedState for fixed bet items, then sets a KTStatsConfig and setters. It feeds
 * values through StateDriver and reads the getters; data-driven tests pair a _data table with a
 * body that reads its columns. The withdrawal tests compare Observed snapshots taken before a
 * play, after a withdrawal and after a replay, so undo must restore everything an Observed
 * captures.
 */
#include "ktwheel.h"
#include "statefixture.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using namespace KT;
using namespace KT::Testing;

namespace {

// Expected tendance value for the row that stores no numeric tendance; the tendance body branches
// on std::isnan of it and then expects the neutral percent 0.5.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Plays the wheel neighbours of the last visible result: derived from the results
// alone, so it undoes a withdrawal by itself.
class NeighbourMethod : public KTMethod, public KTMethodInterface
{
public:
    // Plein with subtype green1; its items are set only by computeItems, never in the constructor.
    NeighbourMethod()
        : KTMethod(QStringLiteral("neighbours"), KTMethodType::plein, KTMethodSubType::green1)
    {
    }
    void processResult(const KTMethodContext &) override {}
    void computeItems(const KTMethodContext &context) override
    {
        // Reads the newest result of the context, at index count() - 1.
        const int last = context.valueAt(context.count() - 1);
        // A negative value, or a result count that is a multiple of 4, leaves the table empty.
        // After every fourth result the method sits out, so the state meets spins with nothing
        // played.
        if (last < 0 || context.count() % 4 == 0) {
            setItems({});
            return;
        }
        // Three numbers in wheel order: the neighbour at offset -1, the last result and the
        // neighbour at offset +1.
        setNumbers({wheelNeighbourItem(last, -1).value, last, wheelNeighbourItem(last, 1).value}, true);
    }
    // Reports success with nothing to undo, because the next computeItems recomputes everything
    // from the context.
    bool undoResult(int, const KTMethodContext &) override { return true; }
    void reset(const KTMethodContext &) override {}
};

// Turns a string such as "1121" into {1, 1, 2, 1}, one value per character; QChar::digitValue
// gives -1 for a non-digit.
QList<int> digits(const QString &text)
{
    QList<int> values;
    for (QChar c : text)
        values.append(c.digitValue());
    return values;
}

} // namespace

class TestMethodState : public QObject
{
    Q_OBJECT

private slots:
    void emptyHistory();
    void gaps_data();
    void gaps();
    void nothingOnTheTable();
    void histogramCap();
    void blockSearch_data();
    void blockSearch();
    void dominantSignals();
    void deactivation_data();
    void deactivation();
    void balanceCurve();
    void tendance_data();
    void tendance();
    void trendSignal_data();
    void trendSignal();
    void score_data();
    void score();
    void tendanceWalks();
    void shortTermAndExcessLists();
    void withdrawAndRebuild_data();
    void withdrawAndRebuild();
    void withdrawKeepsOlderEntryWithSameValue();
    void withdrawalsAcrossHistoryBlocks();
};

// A state with no results gives neutral defaults: ecartMoyen 1.0, tendancePercent 0.5, and
// blockMax -1 below blockMin 0, so the block is empty and isInBlock(0) fails.
void TestMethodState::emptyHistory()
{
    const auto state = makeFixedState({KTBetItemID::N7});
    QCOMPARE(state->currentEcart(), 0);
    QCOMPARE(state->largestEcart(), 0);
    QCOMPARE(state->ecartMoyen(), 1.0);
    QCOMPARE(state->tendance(), KTTendance::none);
    QCOMPARE(state->tendancePercent(), 0.5);
    QCOMPARE(state->score(), 0.0);
    QCOMPARE(state->winPercent(), 0.0);
    QCOMPARE(state->coveragePercent(), 0.0);
    QCOMPARE(state->blockMin(), 0);
    QCOMPARE(state->blockMax(), -1);
    QVERIFY(!state->isInBlock(0));
    QCOMPARE(state->method()->methodId(), 0);
}

// Each row plays results against the single number 7. Example "open gap not largest" {5, 7, 5, 5,
// 5}: one loss before the win closes gap 1, so histogram[1] = 1. The three losses after it leave
// current gap 3, while largest stays 1 because only closed gaps count.
void TestMethodState::gaps_data()
{
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<bool>("zeroNeutral");
    QTest::addColumn<bool>("addZero");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("largest");
    QTest::addColumn<QList<int>>("histogram");
    QTest::addColumn<int>("wins");
    QTest::addColumn<int>("neutral");
    QTest::addColumn<int>("numbersPlayed");

    QTest::newRow("three losses") << QList<int>{5, 5, 5} << false << false << 3 << 0 << QList<int>{} << 0 << 0 << 3;
    QTest::newRow("gap closed") << QList<int>{5, 5, 5, 7} << false << false << 0 << 3 << QList<int>{0, 0, 0, 1} << 1
                                << 0 << 4;
    QTest::newRow("open gap not largest") << QList<int>{5, 7, 5, 5, 5} << false << false << 3 << 1
                                          << QList<int>{0, 1} << 1 << 0 << 5;
    // Two wins in a row each close a gap of 0, so histogram[0] = 2; the final loss opens gap 1.
    QTest::newRow("repeated wins") << QList<int>{7, 7, 5} << false << false << 1 << 0 << QList<int>{2} << 2 << 0 << 3;
    QTest::newRow("zero counts as a loss") << QList<int>{5, 0, 5} << false << false << 3 << 0 << QList<int>{} << 0 << 0
                                           << 3;
    // With zeroNeutral the zero spin is counted as neutral and does not extend the gap, so {5, 0,
    // 5} gives current 2 instead of 3, though history still holds three entries.
    QTest::newRow("neutral zero") << QList<int>{5, 0, 5} << true << false << 2 << 0 << QList<int>{} << 0 << 1 << 3;
    QTest::newRow("neutral zero in closed gap") << QList<int>{5, 0, 5, 7} << true << false << 0 << 2
                                                << QList<int>{0, 0, 1} << 1 << 1 << 4;
    // With addZero each spin covers 7 and zero, so three spins count six numbers played; the zero
    // wins and closes the gap of 2 left by the two 5s.
    QTest::newRow("addZero wins on zero") << QList<int>{5, 5, 0} << false << true << 0 << 2 << QList<int>{0, 0, 1} << 1
                                          << 0 << 6;
    // With both flags the zero is at once a win closing gap 1 and a neutral spin, and the last 5
    // opens gap 1.
    QTest::newRow("addZero zero is won and neutral") << QList<int>{5, 0, 5} << true << true << 1 << 1
                                                     << QList<int>{0, 1} << 1 << 1 << 6;
}

void TestMethodState::gaps()
{
    QFETCH(QList<int>, results);
    QFETCH(bool, zeroNeutral);
    QFETCH(bool, addZero);

    KTStatsConfig config;
    config.zeroNeutral = zeroNeutral;
    const auto state = makeFixedState({KTBetItemID::N7});
    // The config is passed by pointer and declared before the state, so it stays valid for the
    // whole test.
    state->setConfig(&config);
    state->setAddZero(addZero);
    StateDriver(*state).play(results);

    QTEST(state->currentEcart(), "current");
    QTEST(state->largestEcart(), "largest");
    QTEST(state->ecartHistogram(), "histogram");
    QTEST(state->wins(), "wins");
    QTEST(state->neutralSpins(), "neutral");
    QTEST(state->numbersPlayedTotal(), "numbersPlayed");
    // Every spin gets one history entry, neutral zeros included.
    QCOMPARE(state->history().size(), results.size());
    // cacheValid is a bit mask; reading currentEcart leaves the current-gap bit set.
    QVERIFY(state->cacheValid() & KTMethodState::CurrentEcartCache);
}

void TestMethodState::nothingOnTheTable()
{
    // A plein method with no numbers records nothing: its gap does not grow.
    const auto idle = makeFixedState({});
    // A plein method with no numbers is fed three spins, and its history must stay empty.
    StateDriver(*idle).play({5, 5, 7});
    QVERIFY(idle->history().isEmpty());
    QCOMPARE(idle->currentEcart(), 0);

    // A non-plein method with addZero always has zero on the table.
    const auto zeroOnly = makeFixedState({}, KTMethodType::douz);
    zeroOnly->setAddZero(true);
    // A dozen method with no items but addZero covers zero alone. The zero is its one win, yet
    // numbersPlayedTotal stays 0, and the last 5 opens gap 1.
    StateDriver(*zeroOnly).play({5, 0, 5});
    QCOMPARE(zeroOnly->history().size(), 3);
    QCOMPARE(zeroOnly->wins(), 1);
    QCOMPARE(zeroOnly->numbersPlayedTotal(), 0);
    QCOMPARE(zeroOnly->currentEcart(), 1);

    // A dozen with addZero counts zero as a covered number of its own.
    const auto dozen = makeFixedState({KTBetItemID::DZ1}, KTMethodType::douz);
    dozen->setAddZero(true);
    StateDriver(*dozen).play({0, 30});
    // Twelve dozen numbers plus zero make 13 per spin, so two spins give 26.
    QCOMPARE(dozen->numbersPlayedTotal(), 26);
    QCOMPARE(dozen->history().first().flags & KTStateEntry::Won, int(KTStateEntry::Won));
}

void TestMethodState::histogramCap()
{
    const auto state = makeFixedState({KTBetItemID::N7});
    StateDriver driver(*state);
    // Gaps 40 and 31 both exceed the last histogram slot, so both land in slot 30, which gives
    // count 2 in a histogram of 31 slots. largestEcart still keeps the true value 40.
    driver.play(resultsForGaps({40, 31, 3}));
    QCOMPARE(state->ecartHistogram().size(), 31);
    QCOMPARE(state->ecartHistogram().at(30), 2);
    QCOMPARE(state->ecartHistogram().at(3), 1);
    QCOMPARE(state->largestEcart(), 40);
}

// Each row gives closed gaps, nbBlockDom, whether blockMax is cut to the largest dominant, an
// optional custom block and the expected bounds and dominants. Example "one length": four gaps of
// 3 give block [3, 3] and dominant {3}.
void TestMethodState::blockSearch_data()
{
    QTest::addColumn<QList<int>>("gaps");
    QTest::addColumn<int>("nbBlockDom");
    QTest::addColumn<bool>("cutToDominant");
    QTest::addColumn<QList<int>>("customBlock"); // {min, max} when the custom block is on
    QTest::addColumn<int>("blockMin");
    QTest::addColumn<int>("blockMax");
    QTest::addColumn<QList<int>>("dominants");

    // Gaps 0 to 19 once each, so no narrow window of lengths holds a large share of the wins.
    QList<int> spread;
    for (int g = 0; g < 20; ++g)
        spread.append(g);
    // One gap of 1, ten gaps of 2 and one gap of 3.
    QList<int> mostlyTwo(10, 2);
    mostlyTwo.prepend(1);
    mostlyTwo.append(3);

    QTest::newRow("one length") << QList<int>{3, 3, 3, 3} << 2 << true << QList<int>{} << 3 << 3 << QList<int>{3};
    QTest::newRow("narrowest width") << QList<int>{1, 1, 2, 2} << 2 << true << QList<int>{} << 1 << 2
                                     << QList<int>{1, 2};
    QTest::newRow("last window of the width") << mostlyTwo << 2 << false << QList<int>{} << 2 << 3 << QList<int>{2, 3};
    QTest::newRow("no width reaches the share") << spread << 2 << false << QList<int>{} << 0 << 4
                                                << QList<int>{0, 1};
    QTest::newRow("fallback cut to largest dominant") << spread << 2 << true << QList<int>{} << 0 << 1
                                                      << QList<int>{0, 1};
    // The expected fallback block is the single length 6, although the histogram also holds one
    // gap of 0.
    QTest::newRow("fallback clamped to histogram") << QList<int>{0, 6, 6, 6, 6} << 2 << false << QList<int>{} << 6 << 6
                                                   << QList<int>{6};
    QTest::newRow("more dominants widen the search") << spread << 6 << false << QList<int>{} << 0 << 6
                                                     << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("no dominant search") << QList<int>{3, 3, 3, 3} << 0 << true << QList<int>{} << 3 << 3 << QList<int>{};
    // The expected dominants list 3, which occurs twice, before 1, which occurs once.
    QTest::newRow("custom block") << QList<int>{0, 1, 2, 3, 3, 4, 5} << 2 << true << QList<int>{1, 3} << 1 << 3
                                  << QList<int>{3, 1};
    // A custom max of 2 below the custom min of 5 is expected to give the block [2, 2].
    QTest::newRow("custom max below min") << QList<int>{0, 1, 2, 3, 4, 5} << 2 << true << QList<int>{5, 2} << 2 << 2
                                          << QList<int>{2};
    QTest::newRow("empty length can be dominant") << QList<int>{1, 1, 5, 5} << 2 << true << QList<int>{1, 3} << 1 << 2
                                                  << QList<int>{1, 2};
}

void TestMethodState::blockSearch()
{
    QFETCH(QList<int>, gaps);
    QFETCH(int, nbBlockDom);
    QFETCH(bool, cutToDominant);
    QFETCH(QList<int>, customBlock);

    KTStatsConfig config;
    config.blockMaxFromDominant = cutToDominant;
    const auto state = makeFixedState({KTBetItemID::N7});
    state->setConfig(&config);
    state->setNbBlockDom(nbBlockDom);
    if (!customBlock.isEmpty()) {
        state->setCustomBlockMin(customBlock[0]);
        state->setCustomBlockMax(customBlock[1]);
        state->setUseCustomBlock(true);
    }
    StateDriver(*state).play(resultsForGaps(gaps));

    QTEST(state->blockMin(), "blockMin");
    QTEST(state->blockMax(), "blockMax");
    QTEST(state->dominantEcarts(), "dominants");
    // Ties isDominant to the block: a listed dominant gap must report dominant exactly when it
    // lies within [blockMin, blockMax].
    for (int g : state->dominantEcarts())
        QCOMPARE(state->isDominant(g), g >= state->blockMin() && g <= state->blockMax());
}

void TestMethodState::dominantSignals()
{
    const auto state = makeFixedState({KTBetItemID::N7});
    StateDriver driver(*state);
    driver.play(resultsForGaps({2, 2}));
    QCOMPARE(state->confirmedDominantCount(0, 1), 0); // fewer than three wins

    // Plays on top of the earlier two gaps, so the history now holds gaps 2, 2, 2, 2, 5, 2, 2.
    driver.play(resultsForGaps({2, 2, 5, 2, 2}));
    QCOMPARE(state->dominantEcarts(), QList<int>{2});
    QCOMPARE(state->confirmedDominantCount(0, 1), 1);
    QCOMPARE(state->confirmedDominantCount(5, 1), 0);
    const int newest = state->history().last().flags;
    QVERIFY(newest & KTStateEntry::WonInBlock);
    QVERIFY(newest & KTStateEntry::WonOnDominant);
    QVERIFY(newest & KTStateEntry::ConfirmedDominant);
    // The flag is not on every entry: the entry four back from the newest lacks ConfirmedDominant.
    QVERIFY(!(state->history().at(state->history().size() - 4).flags & KTStateEntry::ConfirmedDominant));

    // Three dominant wins in a row are no pattern.
    driver.play(resultsForGaps({2}));
    QCOMPARE(state->confirmedDominantCount(0, 1), 0);

    // A win far above the block, then back inside it.
    const auto outOfBlock = makeFixedState({KTBetItemID::N7});
    StateDriver second(*outOfBlock);
    // Eight gaps of 2 and then a gap of 9; the block must stay capped at 2.
    second.play(resultsForGaps(QList<int>(8, 2) << 9));
    QCOMPARE(outOfBlock->blockMax(), 2);
    // One further loss after the out-of-block win, so the current gap is still inside the block.
    second.play(5);
    QCOMPARE(outOfBlock->recentOutOfBlockWins(), 1);
    second.play({5, 5});
    QCOMPARE(outOfBlock->recentOutOfBlockWins(), 0); // current gap above the block
}

void TestMethodState::deactivation_data()
{
    // Rows give the history played before activation, the signal mask, the notification gap, the
    // last gap played while active and whether the state stays active.
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<unsigned>("signalMask");
    QTest::addColumn<int>("ecartNotif"); // -1: notification off
    QTest::addColumn<int>("finalGap");
    QTest::addColumn<bool>("stillActive");

    const QList<int> outOfBlock = QList<int>(8, 2) << 9;
    const unsigned blocks = KTMethodState::SignalBlocks;
    const unsigned confirmed = KTMethodState::SignalBlocDominantConfirme;
    QTest::newRow("blocks: back in block after an out-of-block win") << outOfBlock << blocks << -1 << 2 << false;
    QTest::newRow("blocks: no out-of-block win") << QList<int>(9, 2) << blocks << -1 << 2 << true;
    QTest::newRow("blocks: win above the block") << outOfBlock << blocks << -1 << 3 << true;
    QTest::newRow("blocks switch off") << outOfBlock << 0u << -1 << 2 << true;
    // Uses the confirmed-dominant history of dominantSignals, then ends on a gap of 1 with only
    // that signal enabled.
    QTest::newRow("confirmed dominant pattern") << QList<int>{2, 2, 2, 2, 5, 2, 2} << confirmed << -1 << 1 << false;
    // With notification at 3, a final gap of 3 deactivates the state, while a gap of 2 in the next
    // row does not.
    QTest::newRow("notification gap reached") << QList<int>{1, 1} << 0u << 3 << 3 << false;
    QTest::newRow("notification gap not reached") << QList<int>{1, 1} << 0u << 3 << 2 << true;
}

void TestMethodState::deactivation()
{
    QFETCH(QList<int>, before);
    QFETCH(unsigned, signalMask);
    QFETCH(int, ecartNotif);
    QFETCH(int, finalGap);
    QFETCH(bool, stillActive);

    const auto state = makeFixedState({KTBetItemID::N7});
    StateDriver driver(*state);
    driver.play(resultsForGaps(before));
    // Activation comes after the earlier spins, so only the newest entry carries WasActive and the
    // first does not.
    state->setActive(true);
    state->setSignalMask(signalMask);
    if (ecartNotif >= 0) {
        state->setUseNotif(true);
        state->setEcartNotif(ecartNotif);
    }
    driver.play(resultsForGaps({finalGap}));
    QCOMPARE(state->active(), stillActive);
    QVERIFY(state->history().last().flags & KTStateEntry::WasActive);
    QVERIFY(!(state->history().first().flags & KTStateEntry::WasActive));
}

void TestMethodState::balanceCurve()
{
    const auto state = makeFixedState({KTBetItemID::N7});
    // Before any spin the plain curve holds one point 0 and the extended curve three.
    QCOMPARE(state->balanceCurve(false), QList<int>{0});
    QCOMPARE(state->balanceCurve(true), (QList<int>{0, 0, 0}));

    StateDriver driver(*state);
    driver.play({5, 7});
    // The plain curve leaves out the newest win's payout; the extended one adds it.
    QCOMPARE(state->balanceCurve(false), (QList<int>{-1, -2, -2, -2}));
    // Each spin costs 1, so the curve falls to -2. The extended curve then rises by 36 from -2 to
    // 34 for the win on 7.
    QCOMPARE(state->balanceCurve(true), (QList<int>{-1, -2, 34, 34, 34, 34}));
    driver.play(5);
    QCOMPARE(state->balanceCurve(false), (QList<int>{-1, -2, -2, -3, -3}));
    // One more loss after the win: 34 - 1 = 33.
    QCOMPARE(state->computeTrendSignal().balance, 33);
}

void TestMethodState::tendance_data()
{
    QTest::addColumn<bool>("red");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<double>("value");
    QTest::addColumn<KTTendance>("tendance");

    // Eight results store no numeric tendance; nine results are the fewest that store one.
    QTest::newRow("nine points") << false << QList<int>(8, 5) << notANumber << KTTendance::none;
    QTest::newRow("ten points") << false << QList<int>(9, 5) << -27.418181818181818 << KTTendance::mid;
    QTest::newRow("twelve losses") << false << QList<int>(12, 5) << -28.043956043956044 << KTTendance::mid;
    QTest::newRow("rising") << true << QList<int>{1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1} << 216.2895652173913
                            << KTTendance::up;
}

void TestMethodState::tendance()
{
    QFETCH(bool, red);
    QFETCH(QList<int>, results);
    QFETCH(double, value);
    QFETCH(KTTendance, tendance);

    const auto state = makeFixedState(red ? redNumbers() : QList<KTBetItemID>{KTBetItemID::N7});
    StateDriver(*state).play(results);
    const double stored = state->history().last().tendanceValue;
    QVERIFY2(sameDouble(stored, value), qPrintable(QString::number(stored, 'g', 17)));
    QCOMPARE(state->tendance(), tendance);
    // tendancePercent maps the value linearly onto [0, 1] as (value + 120) / 240. For example
    // value 0 gives 0.5, -120 gives 0, and 216.29 is clamped to 1.
    if (std::isnan(value))
        QCOMPARE(state->tendancePercent(), 0.5);
    else
        QVERIFY(sameDouble(state->tendancePercent(), std::clamp((value + 120.0) / 240.0, 0.0, 1.0)));
    // An entry can carry the TrendSignal flag only while the tendance is up.
    if (tendance != KTTendance::up)
        QVERIFY(!(state->history().last().flags & KTStateEntry::TrendSignal));
}

void TestMethodState::trendSignal_data()
{
    QTest::addColumn<QString>("results"); // 1 = red wins, 2 = black loses
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("balance");
    // One character per history entry, oldest first; an empty string skips that check.
    QTest::addColumn<QString>("trendBits");

    QTest::newRow("falling") << "11212221" << -1 << 0 << "00000000";
    QTest::newRow("rising, balance too low") << "12221121" << 0 << 0 << "00000000";
    QTest::newRow("rising") << "11211111" << 1 << 108 << "00000111";
    // Thirty results end with balance 324, yet the expected signal is 0.
    QTest::newRow("lines too far apart") << "111111121111111111111112211222" << 0 << 324 << "";
}

void TestMethodState::trendSignal()
{
    QFETCH(QString, results);
    QFETCH(QString, trendBits);

    KTStatsConfig config;
    // A trend window of 6 instead of the default, so the short strings reach a signal.
    config.trendWindow = 6;
    const auto state = makeFixedState(redNumbers());
    state->setConfig(&config);
    StateDriver(*state).play(digits(results));

    const KTMethodState::TrendSignal trend = state->computeTrendSignal();
    QTEST(trend.signal, "signal");
    QTEST(trend.balance, "balance");
    QString bits;
    for (const KTStateEntry &entry : state->history())
        bits += (entry.flags & KTStateEntry::TrendSignal) ? u'1' : u'0';
    if (!trendBits.isEmpty())
        QCOMPARE(bits, trendBits);
}

void TestMethodState::score_data()
{
    QTest::addColumn<bool>("red");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<int>("ecartNotif"); // -1: notification off
    QTest::addColumn<int>("shortTermCount");
    QTest::addColumn<double>("score");

    const QList<int> rising{1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("advantage and gap terms") << false << QList<int>{5, 5, 7} << -1 << 50 << 5809.864864864864;
    // The same two losses give 9809.86 with notification gap 2 and -190.14 with gap 3. Reaching
    // the notification gap adds exactly 10000 to the score.
    QTest::newRow("notification bonus") << false << QList<int>{5, 5} << 2 << 50 << 9809.864864864865;
    QTest::newRow("notification not reached") << false << QList<int>{5, 5} << 3 << 50 << -190.1351351351351;
    QTest::newRow("falling tendance added") << false << QList<int>(12, 5) << -1 << 50 << -254.6655776655777;
    QTest::newRow("wins while up") << true << rising << -1 << 50 << 1746.4697453975714;
    // Shrinking the short-term window from 50 to 3 lowers the expected score by exactly 500 for
    // the same results.
    QTest::newRow("wins while up, short window") << true << rising << -1 << 3 << 1246.4697453975714;
}

void TestMethodState::score()
{
    QFETCH(bool, red);
    QFETCH(QList<int>, results);
    QFETCH(int, ecartNotif);
    QFETCH(int, shortTermCount);
    QFETCH(double, score);

    const auto state = makeFixedState(red ? redNumbers() : QList<KTBetItemID>{KTBetItemID::N7});
    state->setShortTermCount(shortTermCount);
    if (ecartNotif >= 0) {
        state->setUseNotif(true);
        state->setEcartNotif(ecartNotif);
    }
    StateDriver(*state).play(results);
    QVERIFY2(sameDouble(state->score(), score), qPrintable(QString::number(state->score(), 'g', 17)));
}

void TestMethodState::tendanceWalks()
{
    // With the centre far below, every numeric tendance counts as "up"; the first
    // eight losses leave the balance negative, so the counter needs bit 16 to stop.
    const auto state = makeFixedState(redNumbers(), KTMethodType::plein, -1000.0);
    // Twenty-three results; the first eight are losses of red.
    StateDriver(*state).play({2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1});

    QCOMPARE(state->compteurME(), 2);
    QCOMPARE(state->nbTendanceUp(), 12);
    QVERIFY(sameDouble(state->score(), 1576.6893663563228));
    QVERIFY(state->cacheValid() & KTMethodState::CompteurMECache);

    // A new window length shows on the next read, without a replay.
    state->setShortTermCount(5);
    QCOMPARE(state->cacheValid(), 0u);
    QCOMPARE(state->compteurME(), 2);
    // The narrower window of 5 counts 3 up-tendances instead of 12, and the score drops by exactly
    // 900.
    QCOMPARE(state->nbTendanceUp(), 3);
    QVERIFY(sameDouble(state->score(), 676.6893663563228));
}

void TestMethodState::shortTermAndExcessLists()
{
    const auto state = makeFixedState({KTBetItemID::N7});
    StateDriver driver(*state);
    // Gaps 1 to 4 yield 14 entries: each gap's losses on 5 followed by a win on 7.
    driver.play(resultsForGaps({1, 2, 3, 4}));
    QCOMPARE(state->shortTermEcarts(), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(state->shortTermTendances().size(), 4);
    // A segment without any tendance value averages to 0: the middle class.
    QCOMPARE(state->shortTermTendances().first(), int(KTTendance::mid));
    // The expected means divide the gap sum by one more than the gap count: 10 / 5 here, then 4 /
    // 3 and 1 / 2 below.
    QVERIFY(sameDouble(state->shortTermEcartMoyen(), 10.0 / 5.0));

    state->setShortTermCount(6); // last six entries: 7 5 5 5 5 7
    // Within the last six entries the first 7 closes a gap of 0, and four losses then a 7 close a
    // gap of 4.
    QCOMPARE(state->shortTermEcarts(), (QList<int>{0, 4}));
    QVERIFY(sameDouble(state->shortTermEcartMoyen(), 4.0 / 3.0));
    state->setShortTermCapped(false); // 14 entries modulo 6: the last two
    // 14 mod 6 = 2, so the window is the final 5 and 7, giving the single gap 1.
    QCOMPARE(state->shortTermEcarts(), QList<int>{1});
    QVERIFY(sameDouble(state->shortTermEcartMoyen(), 0.5));

    // Lowering the notification gap from 2 to 1 adds one value to the excess list, and the
    // histogram keeps one count per listed value.
    state->setEcartNotif(2);
    QCOMPARE(state->excessEcarts(), (QList<int>{0, 1}));
    QCOMPARE(state->excessHistogram(), (QList<int>{1, 1}));
    state->setEcartNotif(1);
    QCOMPARE(state->excessEcarts(), (QList<int>{0, 1, 2}));
    QCOMPARE(state->excessHistogram(), (QList<int>{1, 1, 1}));
}

void TestMethodState::withdrawAndRebuild_data()
{
    QTest::addColumn<int>("kind"); // 0 fixed straight number, 1 fixed dozen, 2 counter, 3 neighbours
    QTest::addColumn<bool>("zeroNeutral");
    QTest::addColumn<bool>("addZero");
    // A fixed seed per row keeps the random sequence of spins the same on every run.
    QTest::addColumn<quint32>("seed");

    QTest::newRow("fixed number") << 0 << false << false << 11u;
    QTest::newRow("fixed number, neutral zero, addZero") << 0 << true << true << 12u;
    QTest::newRow("fixed dozen, addZero") << 1 << false << true << 13u;
    QTest::newRow("counter method") << 2 << false << false << 14u;
    QTest::newRow("counter method, neutral zero") << 2 << true << false << 15u;
    QTest::newRow("counter method, addZero") << 2 << false << true << 16u;
    QTest::newRow("neighbour method") << 3 << true << false << 17u;
}

void TestMethodState::withdrawAndRebuild()
{
    QFETCH(int, kind);
    QFETCH(bool, zeroNeutral);
    QFETCH(bool, addZero);
    QFETCH(quint32, seed);

    // Picks a fixed straight number, a fixed dozen, a counter method or the neighbour method
    // defined above.
    std::unique_ptr<KTMethod> method;
    switch (kind) {
    case 0:
        method = std::make_unique<KTMethod>(QStringLiteral("n"), KTMethodType::plein, KTMethodSubType::green1);
        method->setItems({KTBetItemID::N7});
        break;
    case 1:
        method = std::make_unique<KTMethod>(QStringLiteral("d"), KTMethodType::douz, KTMethodSubType::green1);
        method->setItems({KTBetItemID::DZ1});
        break;
    case 2:
        method = std::make_unique<CounterMethod>();
        break;
    default:
        method = std::make_unique<NeighbourMethod>();
        break;
    }
    KTStatsConfig config;
    config.zeroNeutral = zeroNeutral;
    config.trendWindow = 8;
    KTMethodState state(std::move(method), 3, 0.0);
    state.setConfig(&config);
    state.setShortTermCount(20);
    state.setAddZero(addZero);
    state.rebuild(false, {});
    StateDriver driver(state);

    // A few values often repeated, so that wins, repeated values and zeros are frequent.
    const QList<int> pool{0, 5, 7, 7, 12, 17, 26, 32, 7, 3};
    QRandomGenerator random(seed);
    // Each spin is played, withdrawn and replayed. The state grows by one spin per turn, so later
    // withdrawals undo against a long history.
    for (int spin = 0; spin < 150; ++spin) {
        const Observed before(state);
        const int value = pool[random.bounded(int(pool.size()))];
        driver.play(value);
        const Observed after(state);

        driver.withdraw();
        // After a withdrawal the state must match the snapshot taken before the play, and the
        // replay must match the one taken after it.
        QVERIFY2(Observed(state) == before, qPrintable(QStringLiteral("withdrawal at spin %1").arg(spin)));
        driver.play(value);
        QVERIFY2(Observed(state) == after, qPrintable(QStringLiteral("replay at spin %1").arg(spin)));
    }

    const Observed final(state);
    // A full rebuild and replay of the final history must reproduce the final snapshot.
    driver.rebuildAndReplay();
    QVERIFY(Observed(state) == final);
}

void TestMethodState::withdrawalsAcrossHistoryBlocks()
{
    // The count of numbers played changes from spin to spin, so that each block
    // of 256 entries keeps a column of counts; the withdrawals then cross back
    // from the second block into the first, and the spins are played again.
    KTMethodState state(std::make_unique<KTMethod>(QStringLiteral("n"), KTMethodType::plein, KTMethodSubType::green1), 0,
                        0.0);
    StateDriver driver(state);
    // Every third spin plays one number and the others play three, so the count of numbers played
    // changes from spin to spin.
    const auto numbersFor = [](int spin) { return spin % 3 == 0 ? QList<int>{7} : QList<int>{7, 17, 29}; };
    // 7 and 37 share no factor, so every 37 spins cover each value 0 to 36 once; for example spin
    // 6 gives 42 mod 37 = 5.
    const auto valueOf = [](int spin) { return spin * 7 % 37; };
    std::vector<Observed> before;
    for (int spin = 0; spin < 300; ++spin) {
        state.method()->setNumbers(numbersFor(spin), true);
        // Snapshot taken after the numbers are set but before the play, so it is indexed by spin.
        before.emplace_back(state);
        driver.play(valueOf(spin));
    }
    const Observed final(state);
    // Withdraws 60 spins, from 299 down to 240, and sets each spin's numbers back before comparing
    // with that spin's snapshot.
    for (int spin = 299; spin >= 240; --spin) {
        driver.withdraw();
        state.method()->setNumbers(numbersFor(spin), true);
        QVERIFY2(Observed(state) == before[size_t(spin)], qPrintable(QStringLiteral("withdrawal of spin %1").arg(spin)));
    }
    // Replays the same 60 spins with the same numbers; the result must equal the snapshot taken
    // before the withdrawals.
    for (int spin = 240; spin < 300; ++spin) {
        state.method()->setNumbers(numbersFor(spin), true);
        driver.play(valueOf(spin));
    }
    QVERIFY(Observed(state) == final);
}

void TestMethodState::withdrawKeepsOlderEntryWithSameValue()
{
    // Withdrawing a spin the method sat out must not remove the older entry that
    // happens to hold the same value. The counter method has no items before its
    // first result, plays on the second and sits out the third.
    KTMethodState state(std::make_unique<CounterMethod>(), 0, 0.0);
    StateDriver driver(state);
    // Two results give one entry: the first result leaves the counter method with nothing on the
    // table.
    driver.play({4, 4});
    QCOMPARE(state.history().size(), 1);
    // The third spin is sat out, so no entry is added.
    driver.play(4);
    QCOMPARE(state.history().size(), 1);
    // The withdrawal must leave the older entry with the same value 4 in place.
    driver.withdraw();
    QCOMPARE(state.history().size(), 1);
    QCOMPARE(state.history().first().value, 4);

    // A value that differs from the newest entry leaves the statistics alone,
    // and the method still replays.
    const auto fixed = makeFixedState({KTBetItemID::N7});
    StateDriver(*fixed).play({5, 7});
    // The value 9 differs from the newest entry's 7, so both entries stay.
    fixed->removeResult(9, {{5}, {}});
    QCOMPARE(fixed->history().size(), 2);

    QCOMPARE(static_cast<CounterMethod *>(state.method())->seen, 2);
    // Withdrawing 13 from the counter state still lowers seen from 2 to 1, even though 13 matches
    // no entry.
    state.removeResult(13, {{4}, {}});
    QCOMPARE(static_cast<CounterMethod *>(state.method())->seen, 1);
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(TestMethodState)
#include "tst_methodstate.moc"
