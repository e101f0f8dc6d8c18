#include "ktmethodsort.h"
#include "ktrankingscores.h"
#include "statefixture.h"

#include <QTest>

using namespace KT;
using namespace KT::Testing;

namespace {

// The score a sort gives a state, as a list ranking it would work it out.
double scoreBy(int sortType, const KTMethodState &state)
{
    const auto sort = createMethodSort(sortType);
    const auto *byScore = dynamic_cast<const KTMethodSortByScore *>(sort.get());
    return byScore ? byScore->scoreOf(&state) : qQNaN();
}

} // namespace

class TestRankingScores : public QObject
{
    Q_OBJECT

private slots:
    void storesTheRegisteredSortsScores_data()
    {
        QTest::addColumn<QList<int>>("sorts"); // registered with the state, in order
        QTest::addColumn<int>("stored");       // how many of them get a score
        using Sort = KTMethodSortType;
        QTest::newRow("none registered") << QList<int>{} << 0;
        QTest::newRow("one") << QList<int>{int(Sort::Score)} << 1;
        QTest::newRow("a full list") << QList<int>{int(Sort::ScoreCt), int(Sort::ScoreTendance),
                                                   int(Sort::ScoreRatioCt), int(Sort::ScoreTendanceJaune)}
                                     << 4;
        // The reader works out the others itself.
        QTest::newRow("an order not by score ends them")
            << QList<int>{int(Sort::ScoreFire), int(Sort::Name), int(Sort::Score)} << 1;
    }

    void storesTheRegisteredSortsScores()
    {
        QFETCH(QList<int>, sorts);
        QFETCH(int, stored);
        auto state = makeFixedState(redNumbers());
        for (const int sort : sorts)
            state->addRankingSort(sort);
        StateDriver driver(*state);
        driver.play({1, 2, 4, 3, 3, 0, 5, 7, 8, 10, 12, 14, 6});

        prepareRankingScores(state.get());
        for (qsizetype slot = 0; slot < sorts.size(); ++slot) {
            const int sort = sorts[slot];
            const std::optional<double> score = state->rankingScore(sort);
            QCOMPARE(score.has_value(), slot < stored);
            if (score)
                QVERIFY2(sameDouble(*score, scoreBy(sort, *state)), qPrintable(QString::number(sort)));
        }
        // What the ranking board takes from the state after its spin: the same.
        std::array<double, KTMethodState::maxRankingSorts> published{};
        QCOMPARE(state->publishedRankingScores(published.data()), stored);
        for (int slot = 0; slot < stored; ++slot)
            QVERIFY(sameDouble(published[size_t(slot)], *state->rankingScore(sorts[slot])));
    }

    void followTheStatesLastSpin()
    {
        // Worked out after each spin, the scores are those of the state now.
        auto state = makeFixedState({KTBetItemID(7)});
        const int sort = int(KTMethodSortType::ScoreCt);
        state->addRankingSort(sort);
        StateDriver driver(*state);
        QList<double> seen;
        for (const int result : {5, 7, 7, 5, 7, 9, 7}) {
            driver.play(result);
            QVERIFY(!state->rankingScore(sort)); // the spin withdrew the last ones
            prepareRankingScores(state.get());
            QVERIFY(sameDouble(*state->rankingScore(sort), scoreBy(sort, *state)));
            seen.append(*state->rankingScore(sort));
        }
        QVERIFY2(seen.first() != seen.last(), "the results move the score");
    }
};

QTEST_GUILESS_MAIN(TestRankingScores)
#include "tst_rankingscores.moc"
