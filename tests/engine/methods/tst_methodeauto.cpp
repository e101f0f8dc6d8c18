#include "enginefixture.h"
#include "ktengine.h"
#include "ktmethodstate.h"
#include "ktrankingboard.h"
#include "ktrankingscores.h"
#include "methodeauto.h"
#include "methodefavoris.h"

#include <QRandomGenerator>
#include <QTest>

using namespace KT;
using namespace KT::Testing;

namespace {

/// A few states played as the engine does: every other method first, then the
/// automatic ones in registration order; withdrawals likewise.
class Table
{
public:
    KTMethodState *addNumbers(const QString &name, const QList<int> &numbers,
                              KTMethodSubType subType = KTMethodSubType::green1)
    {
        auto method = std::make_unique<KTMethod>(name, KTMethodType::plein, subType);
        method->setNumbers(numbers, true);
        return add(std::move(method));
    }
    KTMethodState *add(std::unique_ptr<KTMethod> method)
    {
        const int id = int(m_owned.size());
        m_owned.push_back(std::make_unique<KTMethodState>(std::move(method), id, 0.0));
        m_game.states.append(m_owned.back().get());
        return m_owned.back().get();
    }
    MethodeAuto *addAuto(KTMethodSortType sort, bool sticky, const QSet<int> &group = {})
    {
        auto method = std::make_unique<MethodeAuto>(QStringLiteral("AUTO"), sort, sticky, 0);
        method->setGroup(group);
        MethodeAuto *raw = method.get();
        add(std::move(method));
        return raw;
    }
    /// Plays value; between, when given, runs after the other methods and before
    /// the automatic ones (a setting changed on another thread meanwhile).
    void play(int value, const std::function<void()> &between = {})
    {
        m_game.results.append(value);
        pass([&](KTMethodState *s) { s->addResult(value, -1, m_game); }, between);
    }
    void withdraw()
    {
        const int value = m_game.results.takeLast();
        pass([&](KTMethodState *s) { s->removeResult(value, m_game); });
    }
    const QList<int> &results() const { return m_game.results; }
    /// Works out the automatic methods' scores after each result, as the engine does.
    bool prepareScores = false;
    /// Hands the automatic methods a ranking board that each pass fills, as the engine does.
    void useBoard() { m_game.rankingBoard = &m_board; }
    const KTRankingBoard &board() const { return m_board; }
    const QList<KTMethodState *> &states() const { return m_game.states; }

private:
    void pass(const std::function<void(KTMethodState *)> &step, const std::function<void()> &between = {})
    {
        if (m_game.rankingBoard)
            m_board.beginPass(m_game.states);
        for (bool automatic : {false, true}) {
            if (automatic && between)
                between();
            for (qsizetype row = 0; row < m_game.states.size(); ++row) {
                KTMethodState *s = std::as_const(m_game.states)[row];
                if ((s->method()->type() == KTMethodType::automatic) != automatic)
                    continue;
                step(s);
                if (automatic)
                    continue;
                if (prepareScores)
                    prepareRankingScores(s);
                if (m_game.rankingBoard)
                    m_board.publish(row, *s);
            }
        }
    }

    std::vector<std::unique_ptr<KTMethodState>> m_owned;
    KTGameSnapshot m_game;
    KTRankingBoard m_board;
};

// Makes a state score at least 10000 (notification gap 0 reached) or not.
void boost(KTMethodState *state, bool on)
{
    state->setEcartNotif(0);
    state->setUseNotif(on);
}

QList<int> itemNumbers(const KTMethod &method)
{
    QList<int> numbers;
    for (KTBetItemID id : method.items())
        numbers.append(int(id));
    return numbers;
}

} // namespace

class TestMethodeAuto : public QObject
{
    Q_OBJECT

private slots:
    void equalScoresPickTheLastInSortOrder()
    {
        // nbTendanceUp is 0 everywhere after a few spins: every candidate scores 0
        // and the comparison decides. The default order places green first,
        // and within a sub-type the name first in the alphabet.
        Table table;
        table.addNumbers(QStringLiteral("Beta"), {1, 2}, KTMethodSubType::green1);
        KTMethodState *alpha = table.addNumbers(QStringLiteral("alpha"), {3, 4}, KTMethodSubType::green1);
        table.addNumbers(QStringLiteral("cs"), {5, 6}, KTMethodSubType::bluecs6);
        table.addNumbers(QStringLiteral("unrated"), {7}, KTMethodSubType::none); // never a candidate
        MethodeAuto *automatic = table.addAuto(KTMethodSortType::ScorePastillesVertesOnly, false);
        table.play(10);
        QCOMPARE(automatic->chosenId(), alpha->method()->methodId());
        QCOMPARE(itemNumbers(*automatic), QList<int>({3, 4}));
    }

    void copiesTheBestWithItsZero()
    {
        Table table;
        KTMethodState *a = table.addNumbers(QStringLiteral("a"), {7, 8, 7});
        KTMethodState *b = table.addNumbers(QStringLiteral("b"), {9});
        a->setAddZero(true);
        MethodeAuto *automatic = table.addAuto(KTMethodSortType::ScoreRatioCt, false);
        KTMethodState *self = table.states().last();
        QVERIFY(automatic->items().isEmpty()); // no result yet: nothing chosen
        table.play(7); // a wins: the best short-term ratio
        QCOMPARE(automatic->chosenId(), a->method()->methodId());
        QCOMPARE(itemNumbers(*automatic), QList<int>({7, 8, 0}));
        QVERIFY(self->isPlein());
        QVERIFY(self->addZero());
        QVERIFY(a->chosenByRatio());
        QVERIFY(!b->chosenByRatio());
        // b wins twice: the marker moves with the choice.
        table.play(9);
        table.play(9);
        QCOMPARE(automatic->chosenId(), b->method()->methodId());
        QVERIFY(!a->chosenByRatio());
        QVERIFY(b->chosenByRatio());
        QVERIFY(!self->addZero());
    }

    void marksFollowTheChoices_data()
    {
        QTest::addColumn<QList<int>>("sorts"); // the automatic methods', in registration order
        QTest::addColumn<int>("changeAt");     // spin at which the last one's sort becomes the first's (-1: never)
        using Sort = KTMethodSortType;
        QTest::newRow("one by ratio") << QList<int>{int(Sort::ScoreRatioCt)} << -1;
        QTest::newRow("by ratio and by tendance") << QList<int>{int(Sort::ScoreRatioCt), int(Sort::ScoreTendance)} << -1;
        QTest::newRow("two by ratio") << QList<int>{int(Sort::ScoreRatioCt), int(Sort::ScoreRatioCt)} << -1;
        QTest::newRow("a second by tendance once a sort changes")
            << QList<int>{int(Sort::ScoreTendance), int(Sort::ScoreMasseEgale)} << 25;
    }

    // Whenever an automatic method of the ratio or tendance kind settles on a
    // choice that does not carry its mark yet, every state's mark becomes
    // whether it is that choice. The test keeps the marks that rule gives and
    // compares them with every state's after each spin and withdrawal.
    void marksFollowTheChoices()
    {
        QFETCH(QList<int>, sorts);
        QFETCH(int, changeAt);

        Table table;
        table.prepareScores = true;
        table.useBoard();
        const QList<QList<int>> lists = {{1, 2, 3}, {4, 5}, {6}, {7, 8, 9, 10}, {11, 0}, {12, 13, 14, 15, 16}};
        QSet<int> firstThree;
        for (qsizetype k = 0; k < lists.size(); ++k) {
            KTMethodState *state = table.addNumbers(QStringLiteral("m%1").arg(k), lists[k]);
            if (k < 3)
                firstThree.insert(state->method()->methodId());
        }
        QList<MethodeAuto *> automatic;
        for (qsizetype k = 0; k < sorts.size(); ++k) // the second one ranks only the first three lists
            automatic.append(table.addAuto(KTMethodSortType(sorts[k]), false, k == 1 ? firstThree : QSet<int>{}));

        const auto kindOf = [](int sort) {
            return sort == int(KTMethodSortType::ScoreRatioCt) ? 1 : sort == int(KTMethodSortType::ScoreTendance) ? 2 : 0;
        };
        QHash<const KTMethodState *, int> expected; // bit 1 the ratio's mark, bit 2 the tendance's
        const auto followRule = [&] {
            for (const MethodeAuto *method : std::as_const(automatic)) {
                const int kind = kindOf(method->sortType());
                const KTMethodState *choice = nullptr;
                for (const KTMethodState *s : table.states())
                    choice = s->method()->methodId() == method->chosenId() ? s : choice;
                if (kind == 0 || !choice || (expected.value(choice) & kind))
                    continue;
                for (const KTMethodState *s : table.states())
                    expected[s] = (expected.value(s) & ~kind) | (s == choice ? kind : 0);
            }
        };
        const auto check = [&](const QString &when) {
            for (const KTMethodState *s : table.states()) {
                const int marks = (s->chosenByRatio() ? 1 : 0) | (s->chosenByTendance() ? 2 : 0);
                QVERIFY2(marks == expected.value(s), qPrintable(when + QStringLiteral(": ") + s->method()->name()));
            }
        };

        QRandomGenerator random(99);
        for (int spin = 0; spin < 80; ++spin) {
            if (spin == changeAt)
                automatic.last()->setSortType(sorts.first());
            table.play(int(random.bounded(17)));
            followRule();
            check(QStringLiteral("spin %1").arg(spin));
            if (spin % 7 == 6) {
                table.withdraw();
                followRule();
                check(QStringLiteral("withdrawal after spin %1").arg(spin));
                table.play(int(random.bounded(17)));
                followRule();
                check(QStringLiteral("spin %1 again").arg(spin));
            }
        }
    }

    void candidatesFollowTheListOfStates()
    {
        // The candidates are kept from one spin to the next; a state registered
        // later, or a group given later, must still count.
        Table table;
        KTMethodState *a = table.addNumbers(QStringLiteral("a"), {7});
        MethodeAuto *automatic = table.addAuto(KTMethodSortType::ScoreMasseEgale, false);
        boost(a, true);
        table.play(7);
        QCOMPARE(automatic->chosenId(), a->method()->methodId());

        KTMethodState *b = table.addNumbers(QStringLiteral("b"), {8});
        boost(a, false);
        boost(b, true);
        table.play(8);
        QCOMPARE(automatic->chosenId(), b->method()->methodId());
        QCOMPARE(itemNumbers(*automatic), QList<int>({8}));

        automatic->setGroup({a->method()->methodId()});
        table.play(8);
        QCOMPARE(automatic->chosenId(), a->method()->methodId());
    }

    void preparedScoresChooseAsWorkedOutOnes()
    {
        // Three identical tables, the second with the scores prepared after each
        // result as the engine prepares them, the third with them on a ranking
        // board as well: every automatic method must choose alike.
        const KTMethodSortType sorts[] = {KTMethodSortType::Score, KTMethodSortType::ScoreTendance,
                                          KTMethodSortType::ScoreRatioCt, KTMethodSortType::ScoreTendancePlus,
                                          KTMethodSortType::ScoreMasseEgale, KTMethodSortType::ScoreCt};
        constexpr int tableCount = 3;
        Table tables[tableCount];
        tables[1].prepareScores = true;
        tables[2].prepareScores = true;
        tables[2].useBoard();
        QList<MethodeAuto *> automatic[tableCount];
        for (int t = 0; t < tableCount; ++t) {
            QRandomGenerator random(77);
            QSet<int> group;
            for (int k = 0; k < 24; ++k) {
                QList<int> numbers;
                for (int n = 0; n <= 36; ++n) {
                    if (random.bounded(3) == 0)
                        numbers.append(n);
                }
                KTMethodState *state = tables[t].addNumbers(QStringLiteral("list %1").arg(k), numbers);
                state->setAddZero(k % 5 == 0);
                state->setEcartNotif(2 + k % 4);
                state->setUseNotif(k % 3 == 0);
                if (k % 2)
                    group.insert(state->method()->methodId());
            }
            for (KTMethodSortType sort : sorts) {
                automatic[t].append(tables[t].addAuto(sort, false));
                automatic[t].append(tables[t].addAuto(sort, true, group));
            }
        }
        QRandomGenerator random(78);
        for (int spin = 0; spin < 400; ++spin) {
            const bool withdraw = random.bounded(10) == 0 && !tables[0].results().isEmpty();
            const int value = random.bounded(37);
            for (Table &table : tables) {
                if (withdraw)
                    table.withdraw();
                else
                    table.play(value);
            }
            for (int t = 1; t < tableCount; ++t) {
                for (qsizetype a = 0; a < automatic[0].size(); ++a) {
                    QCOMPARE(automatic[t][a]->chosenId(), automatic[0][a]->chosenId());
                    QCOMPARE(itemNumbers(*automatic[t][a]), itemNumbers(*automatic[0][a]));
                }
            }
        }
        // The prepared scores were used, not only worked out again, and the
        // board served them.
        const KTMethodState *first = tables[1].states().first();
        QMutexLocker locker(&first->method()->mutex());
        QVERIFY(first->rankingScore(int(KTMethodSortType::Score)).has_value());
        tables[2].play(5); // a withdrawal, as a change the pass cannot see, stops the board
        const KTMethodState *boarded = tables[2].states().first();
        QVERIFY(tables[2].board().serves(tables[2].states()));
        const std::optional<double> served = tables[2].board().score(0, 0);
        QVERIFY(served.has_value());
        QVERIFY(served == boarded->publishedRankingScore(boarded->rankingSorts()[0]));
    }

    void aSettingAfterThePassWithdrawsItsScores_data()
    {
        QTest::addColumn<bool>("board");
        QTest::newRow("scores in the states") << false;
        QTest::newRow("scores on a board") << true;
    }

    void aSettingAfterThePassWithdrawsItsScores()
    {
        // The automatic methods read the scores worked out in the spin's pass
        // without locks; a setting changed after that pass must not leave them
        // ranking by the old score.
        QFETCH(bool, board);
        Table table;
        table.prepareScores = true;
        if (board)
            table.useBoard();
        KTMethodState *a = table.addNumbers(QStringLiteral("a"), {7});
        KTMethodState *b = table.addNumbers(QStringLiteral("b"), {8});
        MethodeAuto *automatic = table.addAuto(KTMethodSortType::ScoreMasseEgale, false);
        boost(a, true);
        table.play(7);
        QCOMPARE(automatic->chosenId(), a->method()->methodId());
        table.play(9, [&] {
            boost(a, false);
            boost(b, true);
        });
        QCOMPARE(automatic->chosenId(), b->method()->methodId());
        QVERIFY(!a->publishedRankingScore(int(KTMethodSortType::ScoreMasseEgale)).has_value());
        QVERIFY(b->publishedRankingScore(int(KTMethodSortType::ScoreMasseEgale)) == std::nullopt);
        QVERIFY(!table.board().serves(table.states()));
        // Without a change after it, the pass's scores are the ones read.
        table.play(9);
        QVERIFY(b->publishedRankingScore(int(KTMethodSortType::ScoreMasseEgale)).has_value());
        QCOMPARE(automatic->chosenId(), b->method()->methodId());
        QCOMPARE(table.board().serves(table.states()), board);
    }

    void stickyNeedsAScoreOf100()
    {
        Table table;
        QSet<int> group;
        for (int k = 0; k < 5; ++k)
            group.insert(table.addNumbers(QStringLiteral("AZ%1").arg(k), {k, k + 10, k + 20})->method()->methodId());
        MethodeAuto *automatic = table.addAuto(KTMethodSortType::ScoreMasseEgale, true, group);
        for (int v : {1, 12, 33, 4})
            table.play(v);
        QCOMPARE(automatic->chosenId(), -1);
        QVERIFY(automatic->items().isEmpty());
    }

    void stickyKeepsAChoiceAtGapOne()
    {
        Table table;
        KTMethodState *a = table.addNumbers(QStringLiteral("a"), {7});
        KTMethodState *b = table.addNumbers(QStringLiteral("b"), {8});
        const QSet<int> group{a->method()->methodId(), b->method()->methodId()};
        MethodeAuto *automatic = table.addAuto(KTMethodSortType::ScoreMasseEgale, true, group);
        const int idA = a->method()->methodId();
        const int idB = b->method()->methodId();

        boost(a, true);
        table.play(7); // a wins and scores 10000
        QCOMPARE(automatic->chosenId(), idA);
        boost(a, false);
        boost(b, true);
        table.play(1); // a has lost once: kept although b now scores far higher
        QCOMPARE(a->currentEcart(), 1);
        QCOMPARE(automatic->chosenId(), idA);
        QCOMPARE(itemNumbers(*automatic), QList<int>({7}));
        table.play(1); // gap 2: the best takes over
        QCOMPARE(automatic->chosenId(), idB);

        table.withdraw();
        QCOMPARE(automatic->chosenId(), idA);
        QCOMPARE(itemNumbers(*automatic), QList<int>({7}));
        // Back to the settings of the first spin: its choice comes back.
        boost(a, true);
        boost(b, false);
        table.withdraw();
        QCOMPARE(automatic->chosenId(), idA);
        table.withdraw();
        QCOMPARE(automatic->chosenId(), -1);
        QVERIFY(automatic->items().isEmpty());
    }

    void favourites_data()
    {
        QTest::addColumn<QList<KTMethodParameter>>("parameters");
        QTest::addColumn<QList<int>>("history");
        QTest::addColumn<QList<int>>("expected");
        using P = KTMethodParameter;
        QTest::newRow("defaults after 17") << QList<P>{} << QList<int>{3, 17} << QList<int>{17, 25, 34};
        QTest::newRow("favourites text")
            << QList<P>{P::ofString("numerosFetiches", "4,,x,7")} << QList<int>{17} << QList<int>{4, 7, 17, 25, 34};
        QTest::newRow("four neighbours")
            << QList<P>{P::ofString("nbVoisinsDoublon", "4")} << QList<int>{0} << QList<int>{0, 26, 32, 3, 15};
        // The cover waits for no repeat: the last number is played in case it comes again.
        QTest::newRow("last number, never repeated")
            << QList<P>{P::ofString("nbVoisinsDoublon", "4")} << QList<int>{17, 32, 5}
            << QList<int>{5, 10, 24, 23, 16};
        QTest::newRow("no repeat cover")
            << QList<P>{P::ofBool("couvrirDoublon", false), P::ofString("numerosFetiches", "5")} << QList<int>{17}
            << QList<int>{5};
        QTest::newRow("favourites off")
            << QList<P>{P::ofString("jouerFetiches", "false"), P::ofString("numerosFetiches", "5")}
            << QList<int>{17} << QList<int>{17, 25, 34};
        QTest::newRow("history of three distinct")
            << QList<P>{P::ofBool("couvrirDoublon", false), P{true, "jouerHistorique", {}, {}, 0},
                        P{3, "nbHistorique", {}, {}, 0}}
            << QList<int>{9, 1, 2, 2, 1, 4} << QList<int>{4, 1, 2};
        QTest::newRow("history with neighbours")
            << QList<P>{P::ofBool("couvrirDoublon", false), P::ofString("jouerHistorique", "1"),
                        P::ofString("nbHistorique", "1"), P::ofBool("useVoisinsHistorique", true)}
            << QList<int>{0} << QList<int>{0, 26, 32};
        QTest::newRow("no result") << QList<P>{} << QList<int>{} << QList<int>{};
    }
    void favourites()
    {
        QFETCH(QList<KTMethodParameter>, parameters);
        QFETCH(QList<int>, history);
        QFETCH(QList<int>, expected);
        MethodeFavoris favoris(QStringLiteral("Favoris"));
        favoris.setParameters(parameters);
        favoris.recompute(history, {}, 1);
        QCOMPARE(favoris.numbers(), expected);
        QCOMPARE(itemNumbers(favoris), expected);
    }

    void favouritesParametersRoundTrip()
    {
        MethodeFavoris favoris(QStringLiteral("Favoris"));
        favoris.setParameters({KTMethodParameter::ofString("numerosFetiches", "4,,x,7, 99")});
        QCOMPARE(favoris.favourites(), QList<int>({4, 7}));
        const QList<KTMethodParameter> parameters = favoris.parameters();
        QCOMPARE(parameters.size(), 10);
        QCOMPARE(parameters.first().name, QStringLiteral("numerosFetiches"));
        QCOMPARE(std::get<QString>(parameters.first().value), QStringLiteral("4,7"));
        QCOMPARE(parameters.last().name, QStringLiteral("useVoisinsHistorique"));
        QVERIFY(!parameters.at(2).minimum.index()); // ints carry no bounds
        MethodeFavoris copy(QStringLiteral("Favoris"));
        copy.setParameters(parameters);
        QCOMPARE(copy.parameters(), parameters);
    }

    void favouritesFollowTheMethods()
    {
        Table table;
        KTMethodState *followed = table.addNumbers(QStringLiteral("followed"), {32, 19, 21, 25});
        followed->setActive(true);
        KTMethodState *idle = table.addNumbers(QStringLiteral("idle"), {11});
        auto method = std::make_unique<MethodeFavoris>(QStringLiteral("Favoris"));
        MethodeFavoris *favoris = method.get();
        table.add(std::move(method));
        favoris->setParameters({KTMethodParameter::ofBool("couvrirDoublon", false),
                                KTMethodParameter::ofBool("jouerAvecMethode", true),
                                KTMethodParameter::ofBool("useBoucheTrou", true)});
        // Wheel: 0 32 15 19 4 21 2 25 17: the one-pocket holes 15, 4 and 2 are
        // filled; 17 lies outside, with no followed pocket after it.
        favoris->recompute({5}, table.states(), 1);
        QCOMPARE(favoris->numbers(), QList<int>({15, 4, 2}));
        favoris->setParameters({KTMethodParameter{0, "tailleTrou", {}, {}, 0}});
        favoris->recompute({5}, table.states(), 1);
        QVERIFY(favoris->numbers().isEmpty());

        // Only methods matching the play mode are followed.
        favoris->setParameters({KTMethodParameter{1, "tailleTrou", {}, {}, 0}});
        favoris->recompute({5}, table.states(), 2);
        QVERIFY(favoris->numbers().isEmpty());
        followed->setVisibility(KTMethodState::VisibleQuick, true);
        favoris->recompute({5}, table.states(), 2);
        QCOMPARE(favoris->numbers(), QList<int>({15, 4, 2}));
        followed->setActive(false);
        idle->setActive(true);
        favoris->recompute({5}, table.states(), 1);
        QVERIFY(favoris->numbers().isEmpty()); // 11 alone has no hole
    }

    void engineRecomputesFavourites()
    {
        KTEngine engine;
        // The engine knows the favourites by the role the factory gives them.
        auto method = std::make_unique<MethodeFavoris>(QStringLiteral("Favoris"));
        method->setRole(KTMethodRole::favourites);
        auto state = std::make_unique<KTMethodState>(std::move(method), -1, -40.0);
        KTMethodState *favourites = state.get();
        engine.addMethodState(std::move(state));
        const int favouritesId = favourites->method()->methodId();
        engine.playValue(17).waitForFinished();
        QVERIFY(engine.itemsToPlay().isEmpty());
        engine.setMethodActive(favouritesId, true);
        QList<int> played;
        for (const KTItemToPlay &item : engine.itemsToPlay())
            played.append(int(item.id));
        std::sort(played.begin(), played.end());
        QCOMPARE(played, QList<int>({17, 25, 34}));
        engine.setMethodParameters(favouritesId, {KTMethodParameter::ofString("numerosFetiches", "1")});
        played.clear();
        for (const KTItemToPlay &item : engine.itemsToPlay())
            played.append(int(item.id));
        std::sort(played.begin(), played.end());
        QCOMPARE(played, QList<int>({1, 17, 25, 34}));
    }
};

QTEST_GUILESS_MAIN(TestMethodeAuto)
#include "tst_methodeauto.moc"
