/*
 * Checks the method orders that createMethodSort builds: which class each sort type number yields,
 * and how compare ranks states by name, index, sub-type, quick-mode position or score. It also
 * checks what several score formulas give on crafted histories. States come from makeState, which
 * wraps a bare method, or from makeFixedState driven through StateDriver::play, whose result
 * sequences set the écarts and tendances. sortedNames turns any compare into an ordered list of
 * names, so expected orders can be written out directly. FixedScoreSort replaces the score with a
 * table, so the comparison rules can be checked apart from the formulas.
 */
#include "ktmethodsort.h"
#include "statefixture.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace KT;
using namespace KT::Testing;

namespace {

// Builds a state around a fresh method of the given type and sub-type that plays item 7.
// quickModeOrder -1 gives the method no quick-mode position, and methodId is the value the index
// order compares.
std::unique_ptr<KTMethodState> makeState(const QString &name, KTMethodType type, KTMethodSubType subType,
                                         int quickModeOrder = -1, int methodId = 0)
{
    auto method = std::make_unique<KTMethod>(name, type, subType);
    method->setItems({KTBetItemID(7)});
    method->setQuickModeOrder(quickModeOrder);
    return std::make_unique<KTMethodState>(std::move(method), methodId, 0.0);
}

// Sorts states by a sort object; descending as the lists show the score orders.
QStringList sortedNames(const KTMethodFilter &sort, QList<const KTMethodState *> states, bool descending)
{
    // stable_sort keeps the input order wherever compare returns 0, so any reordering of ties in
    // the results comes from compare itself. With descending set, a positive compare puts a first.
    std::stable_sort(states.begin(), states.end(), [&](const KTMethodState *a, const KTMethodState *b) {
        return descending ? sort.compare(a, b) > 0 : sort.compare(a, b) < 0;
    });
    QStringList names;
    for (const KTMethodState *s : states)
        names << s->method()->name();
    return names;
}

// A score order with the scores given per method name, to test the comparison alone.
class FixedScoreSort : public KTMethodSortByScore
{
public:
    // Scores keyed by method name. A name with no entry scores 0.0, since QHash::value returns a
    // default-constructed double.
    QHash<QString, double> scores;

protected:
    double score(const KTMethodState &state) const override { return scores.value(state.method()->name()); }
};

// A straight-number method on 7 that waited 5 spins, won three times in a row
// and has now lost 5 times: current écart 5 = largest écart 5, three wins in
// the short-term window, tendance up on every entry since the wins.
std::unique_ptr<KTMethodState> gapAtMaximum(bool signalEcartMax)
{
    auto state = makeFixedState({KTBetItemID(7)});
    // Only the SignalEcartMax bit differs between the two variants, so their scores differ by the
    // écart-maximum bonus alone.
    state->setSignalMask(signalEcartMax ? unsigned(KTMethodState::SignalEcartMax) : 0u);
    StateDriver driver(*state);
    // Thirteen spins: indices 0 to 4 miss, 5 to 7 hit 7, and 8 to 12 miss, so the last five misses
    // repeat the first gap of 5.
    driver.play({5, 5, 5, 5, 5, 7, 7, 7, 5, 5, 5, 5, 5});
    return state;
}

} // namespace

class TestMethodSort : public QObject
{
    Q_OBJECT

private slots:
    void createdSorts()
    {
        // Types 1 and -1 both give the index order, while 22 and -2 give a null pointer.
        QVERIFY(dynamic_cast<KTMethodSortByIndex *>(createMethodSort(1).get()));
        QVERIFY(dynamic_cast<KTMethodSortByIndex *>(createMethodSort(-1).get()));
        QVERIFY(!createMethodSort(22));
        QVERIFY(!createMethodSort(-2));
        // Every type from 2 to 17 is a score order that puts automatic methods first and ignores
        // quick-mode positions. If the cast fails, the type number is printed.
        for (int type = 2; type <= 17; ++type) {
            auto sort = createMethodSort(type);
            auto *score = dynamic_cast<KTMethodSortByScore *>(sort.get());
            QVERIFY2(score, qPrintable(QString::number(type)));
            QVERIFY(score->automaticFirst);
            QVERIFY(!score->quickModeFirst);
        }
        // Type 20 reverses both flags of the score orders above.
        auto only = createMethodSort(20);
        auto *pastilles = dynamic_cast<KTMethodSortByScorePastillesVertesOnly *>(only.get());
        QVERIFY(pastilles);
        QVERIFY(!pastilles->automaticFirst);
        QVERIFY(pastilles->quickModeFirst);
        QVERIFY(dynamic_cast<KTMethodSortByScoreTendanceJaune *>(createMethodSort(21).get()));

        // There are 19 names and "Score EM" is listed twice, so a name alone does not identify a
        // type.
        const QStringList names = sortTypeNames();
        QCOMPARE(names.size(), 19);
        QCOMPARE(names.first(), QStringLiteral("Nom"));
        QCOMPARE(names.at(17), QStringLiteral("Score Jaune"));
        QCOMPARE(names.at(18), QStringLiteral("Score Ratio"));
        QCOMPARE(names.count(QStringLiteral("Score EM")), 2);
    }

    void equalScoresOrderByNameIgnoringCase()
    {
        auto beta = makeState(QStringLiteral("Beta"), KTMethodType::plein, KTMethodSubType::green1);
        auto alpha = makeState(QStringLiteral("alpha"), KTMethodType::plein, KTMethodSubType::green1);
        auto gamma = makeState(QStringLiteral("Gamma"), KTMethodType::plein, KTMethodSubType::green1);
        // The three states differ only in name, so the score order falls back to a
        // case-insensitive name comparison. It yields alphabetical order even in a descending
        // sort, which means compare is positive when the first name comes earlier.
        auto sort = createMethodSort(int(KTMethodSortType::Score));
        QCOMPARE(sortedNames(*sort, {beta.get(), gamma.get(), alpha.get()}, true),
                 QStringList({"alpha", "Beta", "Gamma"}));
        // By name the comparison is case-sensitive: upper case first.
        QCOMPARE(sortedNames(*createMethodSort(0), {beta.get(), gamma.get(), alpha.get()}, false),
                 QStringList({"Beta", "Gamma", "alpha"}));
    }

    void automaticFirstBeatsAnyScore()
    {
        auto automatic = makeState(QStringLiteral("auto"), KTMethodType::automatic, KTMethodSubType::red11);
        auto plain = makeState(QStringLiteral("plain"), KTMethodType::plein, KTMethodSubType::green1);
        FixedScoreSort sort;
        // The automatic state gets by far the lower score, so only automaticFirst can put it in
        // front.
        sort.scores = {{QStringLiteral("auto"), -500.0}, {QStringLiteral("plain"), 9000.0}};
        QCOMPARE(sortedNames(sort, {plain.get(), automatic.get()}, true), QStringList({"auto", "plain"}));
        sort.automaticFirst = false;
        QCOMPARE(sortedNames(sort, {plain.get(), automatic.get()}, true), QStringList({"plain", "auto"}));
        // A NaN score never compares equal.
        sort.scores[QStringLiteral("auto")] = qQNaN();
        // compare(a, b) and compare(b, a) both return 1 here, so with a NaN score the answer does
        // not depend on which state is asked first.
        QCOMPARE(sort.compare(automatic.get(), plain.get()), 1);
        QCOMPARE(sort.compare(plain.get(), automatic.get()), 1);
    }

    void defaultOrderOfSubTypes()
    {
        using ST = KTMethodSubType;
        // Nine plain methods with shuffled names and sub-types, then one automatic method. owned
        // keeps this table's indices, so owned[2] is banker and owned[4] is green.
        const std::pair<const char *, ST> rows[] = {
            {"cs", ST::bluecs6},     {"trans", ST::greentrans10}, {"banker", ST::banker13}, {"none", ST::none},
            {"green", ST::green1},   {"player", ST::player12},    {"red", ST::red11},       {"white", ST::whiteplein0},
            {"douz", ST::pinkdouz8},
        };
        std::vector<std::unique_ptr<KTMethodState>> owned;
        QList<const KTMethodState *> states;
        for (const auto &[name, subType] : rows) {
            owned.push_back(makeState(QString::fromLatin1(name), KTMethodType::plein, subType));
            states.append(owned.back().get());
        }
        owned.push_back(makeState(QStringLiteral("zauto"), KTMethodType::automatic, ST::red11));
        states.append(owned.back().get());
        const QStringList expected{"zauto", "banker", "player", "none", "white", "green",
                                   "douz",  "trans",  "red",    "cs"};
        // Sorted descending, the automatic state leads and the sub-types follow from banker down
        // to cs.
        QCOMPARE(sortedNames(KTMethodSortDefault(), states, true), expected);
        // An empty reference has no sub-type (-1) and is not automatic.
        KTMethodSortDefault sort;
        QCOMPARE(sort.compare(nullptr, owned[4].get()), 1);  // none ranks before green
        QCOMPARE(sort.compare(nullptr, owned[2].get()), -1); // banker before none
    }

    void quickModeOrder()
    {
        // The positions are a none, b 3, c 1 and d 3. d ends before b although b comes first in
        // the input, so compare itself breaks the tie between equal positions.
        auto a = makeState(QStringLiteral("a"), KTMethodType::plein, KTMethodSubType::green1, -1);
        auto b = makeState(QStringLiteral("b"), KTMethodType::plein, KTMethodSubType::green1, 3);
        auto c = makeState(QStringLiteral("c"), KTMethodType::plein, KTMethodSubType::green1, 1);
        auto d = makeState(QStringLiteral("d"), KTMethodType::plein, KTMethodSubType::green1, 3);
        // Ascending: positions increasing, none last, equal positions by the default order.
        QCOMPARE(sortedNames(*createMethodSort(19), {a.get(), b.get(), c.get(), d.get()}, false),
                 QStringList({"c", "d", "b", "a"}));
    }

    void indexOrder()
    {
        // The index order reads only methodId: z with id 0 comes before a with id 1 despite its
        // name. A null state ranks before any state, and a state ties with itself.
        auto first = makeState(QStringLiteral("z"), KTMethodType::plein, KTMethodSubType::green1, -1, 0);
        auto second = makeState(QStringLiteral("a"), KTMethodType::plein, KTMethodSubType::green1, -1, 1);
        auto sort = createMethodSort(1);
        QCOMPARE(sort->compare(first.get(), second.get()), -1);
        QCOMPARE(sort->compare(second.get(), first.get()), 1);
        QCOMPARE(sort->compare(nullptr, first.get()), -1);
        QCOMPARE(sort->compare(first.get(), first.get()), 0);
    }

    void emptyHistoryScores_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("expected");
        // Each row gives the expected score of a type on a fixed state on 7 that has played no
        // spin.
        QTest::newRow("Score EM") << 4 << 99.0;
        QTest::newRow("Score Hors Blocs") << 5 << 99.0;
        QTest::newRow("Score Tend.") << 9 << 0.0;
        QTest::newRow("Score Viseur") << 14 << 0.0;
        QTest::newRow("Score Ratio") << 17 << 0.0;
        QTest::newRow("Score Ecart Moyen") << 7 << 800.0;
        QTest::newRow("no name") << 20 << 0.0;
    }
    void emptyHistoryScores()
    {
        QFETCH(int, type);
        QFETCH(double, expected);
        auto state = makeFixedState({KTBetItemID(7)});
        // Uses the same signal mask as gapAtMaximum(true).
        state->setSignalMask(KTMethodState::SignalEcartMax);
        auto sort = createMethodSort(type);
        // Casting to a reference throws std::bad_cast when the sort is not a KTMethodSortByScore,
        // instead of handing back a null pointer.
        QCOMPARE(dynamic_cast<KTMethodSortByScore &>(*sort).scoreOf(state.get()), expected);
    }

    void ecartMaxBonus_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("bonus");
        // Every score order from 2 to 17 except 14 adds 2000 for an écart at its maximum. Type 20
        // adds nothing, and 21 adds the full 2000.
        for (int type = 2; type <= 17; ++type)
            QTest::addRow("type %d", type) << type << (type == 14 ? 0.0 : 2000.0);
        QTest::newRow("type 20") << 20 << 0.0;
        QTest::newRow("type 21") << 21 << 2000.0;
    }
    void ecartMaxBonus()
    {
        QFETCH(int, type);
        QFETCH(double, bonus);
        const auto on = gapAtMaximum(true);
        const auto off = gapAtMaximum(false);
        // The shared history puts the current écart at the largest one (5). ecartMaxBonus follows
        // the signal bit: 2000 with it, 0 without.
        QCOMPARE(on->currentEcart(), 5);
        QCOMPARE(on->largestEcart(), 5);
        QCOMPARE(KTScores::ecartMaxBonus(*on), 2000);
        QCOMPARE(KTScores::ecartMaxBonus(*off), 0);
        auto sort = createMethodSort(type);
        auto &score = dynamic_cast<KTMethodSortByScore &>(*sort);
        // Subtracting the two scores cancels every other term and leaves only the bonus this sort
        // adds.
        QCOMPARE(score.scoreOf(on.get()) - score.scoreOf(off.get()), bonus);
    }

    void viseurWalksExactlyThreeWins()
    {
        const auto state = gapAtMaximum(true);
        QCOMPARE(KTScores::shortTermWins(*state), 3);
        // Every entry from the newest down to the newest win trends up.
        const KTStateHistory &history = state->history();
        // With 13 entries, index 12 is the newest spin and index 7 is the last of the three wins,
        // so the loop covers the six entries from that win onward.
        for (qsizetype i = history.size() - 1; i >= 7; --i)
            QVERIFY(state->tendanceOf(history[i].tendanceValue) == KTTendance::up);
        // Walked wins: gaps 0, 0 (newest two) and 5: 2 x 100; w ends at 0, so no bonus.
        const double expected = 200.0 + KTScores::shortTermAdvantage(*state) / 10.0;
        QCOMPARE(KTMethodSortByScoreViseur().scoreOf(state.get()), expected);
        // Turning on the écart notification with a threshold of 1 leaves the Viseur score
        // unchanged.
        state->setUseNotif(true);
        state->setEcartNotif(1);
        QCOMPARE(KTMethodSortByScoreViseur().scoreOf(state.get()), expected);
    }

    void cachedValuesMatchFreshOnes()
    {
        // Random histories: the cached values read twice agree with each other
        // and with a fresh state, and "Score Hors Blocs" always equals "Score EM".
        QRandomGenerator random(11);
        auto ratio = createMethodSort(5);
        auto em = createMethodSort(4);
        for (int round = 0; round < 20; ++round) {
            auto state = makeFixedState({KTBetItemID(1), KTBetItemID(2), KTBetItemID(3), KTBetItemID(4)});
            state->setSignalMask(KTMethodState::SignalEcartMax);
            StateDriver driver(*state);
            // bounded(1, 120) gives 1 to 119 spins, and bounded(37) gives results from 0 to 36.
            const int length = int(random.bounded(1, 120));
            for (int i = 0; i < length; ++i)
                driver.play(int(random.bounded(37)));
            const KTScores::ChartTendance first = KTScores::chartTendance(*state);
            // The first call must leave the ChartTendanceCache bit set. The second call then reads
            // the cache, and after clearCache the count is worked out again from the history.
            QVERIFY(state->cacheValid() & KTMethodState::ChartTendanceCache);
            const KTScores::ChartTendance again = KTScores::chartTendance(*state);
            QCOMPARE(again.value, first.value);
            QCOMPARE(again.count, first.count);
            state->clearCache();
            QCOMPARE(KTScores::chartTendance(*state).count, first.count);
            QCOMPARE(dynamic_cast<KTMethodSortByScore &>(*ratio).scoreOf(state.get()),
                     dynamic_cast<KTMethodSortByScore &>(*em).scoreOf(state.get()));
            // Across all these histories, the chart tendance value is only ever 0, 2, 3 or 4.
            QVERIFY(first.value == 0 || first.value == 2 || first.value == 3 || first.value == 4);
        }
    }

    void jauneAcceptsInterOrFreshUpWin()
    {
        // Up and just won: accepted only while played.
        auto state = makeFixedState({KTBetItemID(7)});
        StateDriver driver(*state);
        // Five misses followed by three hits on 7 leave the tendance up right after a win, a case
        // the sort accepts only for an active state.
        driver.play({5, 5, 5, 5, 5, 7, 7, 7});
        QCOMPARE(state->tendance(), KTTendance::up);
        KTMethodSortByScoreTendanceJaune sort;
        QVERIFY(!sort.accept(state.get()));
        state->setActive(true);
        QVERIFY(sort.accept(state.get()));
        // Once accepted, the Jaune score equals the Tendance Plus score plus 1000.
        QCOMPARE(sort.scoreOf(state.get()), KTMethodSortByScoreTendancePlus().scoreOf(state.get()) + 1000.0);
        QVERIFY(!sort.accept(nullptr));
    }
};

// Creates a QCoreApplication and runs each private slot in turn.
QTEST_GUILESS_MAIN(TestMethodSort)
#include "tst_methodsort.moc"
