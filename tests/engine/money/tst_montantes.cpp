#include "ktmethod.h"
#include "montantes.h"

#include <QTest>

using namespace KT;

namespace {


QStringList names(const QList<KTMethodParameter> &entries)
{
    QStringList result;
    for (const KTMethodParameter &entry : entries)
        result << entry.name;
    return result;
}

template<typename T>
T valueOf(const QList<KTMethodParameter> &entries, const QString &name)
{
    for (const KTMethodParameter &entry : entries) {
        if (entry.name == name)
            return std::get<T>(entry.value);
    }
    return T{};
}

} // namespace

class TestMontantes : public QObject
{
    Q_OBJECT

private slots:
    void martingale_data();
    void martingale();
    void martingaleHugeDeficit();
    void perMethodDoubling();
    void recupThreeLosses();
    void sevenBalls();
    void persoSteps();
    void persoRecovery();
    void persoRedistribution();
    void persoRecoveryNearLargestInt();
    void persoRecoveryEnds_data();
    void persoRecoveryEnds();
    void persoNewGame();
    void persoParameters();
};

void TestMontantes::martingale_data()
{
    QTest::addColumn<int>("payout");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("lostUnits"); // recorded as one losing bet at stake 1
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("stake");
    QTest::addColumn<int>("afterWin"); // the stake after that bet wins

    QTest::newRow("no deficit") << 36 << 2 << 0 << 3 << 1 << 1;
    QTest::newRow("deficit 3") << 36 << 2 << 3 << 3 << 1 << 1;
    QTest::newRow("deficit 40") << 36 << 2 << 40 << 3 << 2 << 1;
    // 40 items lose 4 units even on a win: deficit 8, then 10 units of 1 to win back.
    QTest::newRow("40 items counted as 35") << 36 << 2 << 0 << 40 << 2 << 10;
    QTest::newRow("dozens") << 3 << 1 << 7 << 1 << 4 << 1;
    QTest::newRow("dozens, more items than payout") << 3 << 1 << 7 << 5 << 8 << 24;
}

void TestMontantes::martingale()
{
    QFETCH(int, payout);
    QFETCH(int, target);
    QFETCH(int, lostUnits);
    QFETCH(int, items);
    QFETCH(int, stake);
    QFETCH(int, afterWin);

    MartingaleClassique martingale(QStringLiteral("m"), payout, target);
    martingale.recordResult(1, false, lostUnits);
    QCOMPARE(martingale.nextStake(items), stake);
    QCOMPARE(martingale.nextStake(items), stake); // a preview changes nothing
    martingale.recordResult(stake, true, items);
    QCOMPARE(martingale.nextStake(items), afterWin);
    QVERIFY(martingale.deficit() >= 0); // a surplus is forgotten
}

void TestMontantes::martingaleHugeDeficit()
{
    MartingaleClassique martingale(QStringLiteral("m"), 36, 2);
    martingale.recordResult(2000000000, false, 1);
    QCOMPARE(martingale.nextStake(3), 60606061); // ceil(2000000002 / 33), at once
    martingale.recordResult(2000000000, false, 5); // no wrap-around
    QCOMPARE(martingale.deficit(), std::numeric_limits<int>::max());
}

void TestMontantes::perMethodDoubling()
{
    MontanteCS doubling(QStringLiteral("Martingale classique"));
    KTMethod a(QStringLiteral("a"), KTMethodType::cs, KTMethodSubType::green1);
    KTMethod b(QStringLiteral("b"), KTMethodType::cs, KTMethodSubType::green1);
    a.setMethodId(1);
    b.setMethodId(2);
    QVERIFY(doubling.perMethod());
    QList<int> stakes;
    for (int i = 0; i < 15; ++i) {
        stakes << doubling.nextStake(1, &a);
        doubling.recordResult(stakes.last(), false, 1, &a);
    }
    QCOMPARE(stakes.mid(0, 4), (QList<int>{1, 2, 4, 8}));
    QCOMPARE(doubling.nextStake(1, &a), 4096);
    QCOMPARE(doubling.nextStake(1, &b), 1);
    doubling.recordResult(4096, true, 1, &a);
    QCOMPARE(doubling.nextStake(1, &a), 1);
    doubling.recordResult(1, false, 1, &b);
    doubling.reset();
    QCOMPARE(doubling.nextStake(1, &b), 1);
}

void TestMontantes::recupThreeLosses()
{
    Recup3Pertes recup(QStringLiteral("r"));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(recup.nextStake(5), 1);
        recup.recordResult(1, false, 5);
    }
    QCOMPARE(recup.losses(), (QList<int>{5, 5, 5, 5}));
    recup.nextStake(5);
    recup.recordResult(1, true, 5); // the recovery starts only now
    QCOMPARE(recup.nextStake(1), 1);  // 36m >= 15 + 1 + m
    QCOMPARE(recup.nextStake(35), 16); // 36m >= 16 + 35m
    recup.nextStake(5);
    recup.recordResult(1, true, 5); // removes the three oldest
    QCOMPARE(recup.losses(), QList<int>{5});
    QCOMPARE(recup.nextStake(31), 2); // 36m >= 5 + 1 + 31m
    recup.recordResult(2, false, 31); // a loss at stake 2 counts double
    QCOMPARE(recup.losses(), (QList<int>{5, 62}));
    recup.recordResult(1, false, 0); // no items: nothing recorded
    QCOMPARE(recup.losses().size(), 2);
}

void TestMontantes::sevenBalls()
{
    Montante7Boules balls(QStringLiteral("7"));
    for (int i = 0; i < 11; ++i) {
        balls.recordResult(balls.nextStake(3), false, 3); // -1/6 each
        QCOMPARE(balls.nextStake(3), 1);
    }
    QCOMPARE(balls.spinCount(), 6);
    balls.recordResult(1, false, 3); // seventh spin at or below -1: balance -2
    QCOMPARE(balls.nextStake(3), 3);
    QCOMPARE(balls.balance(), 0.0);
    balls.recordResult(3, true, 3); // back above 0 by 1 or more: flat again
    QCOMPARE(balls.nextStake(3), 1);

    Montante7Boules large(QStringLiteral("7"));
    for (int i = 0; i < 7; ++i)
        large.recordResult(1, false, 30);
    QCOMPARE(large.nextStake(30), 13);
    QList<int> multipliers;
    for (int i = 0; i < 7; ++i) {
        large.recordResult(large.nextStake(30), true, 30); // +1/3: scaled by 2/3
        multipliers << large.nextStake(30);
    }
    QCOMPARE(multipliers, (QList<int>{9, 6, 4, 3, 2, 1, 1}));
}

void TestMontantes::persoSteps()
{
    MontantePerso perso;
    perso.steps = {1, 2, 4, 8};
    perso.nbPaliersBack = 2;
    perso.nbPaliersBackPerte = MontantePerso::backToFirstStep;
    QList<int> stakes;
    for (bool won : {true, true, true, false, false}) {
        stakes << perso.nextStake(1);
        perso.recordResult(stakes.last(), won, 1);
    }
    stakes << perso.nextStake(1);
    QCOMPARE(stakes, (QList<int>{1, 4, 8, 8, 1, 1}));
    QVERIFY(perso.isUserDefined());
    QVERIFY(!perso.inRecovery());

    MontantePerso empty;
    QCOMPARE(empty.nextStake(3), 1);
    empty.recordResult(1, false, 3);
    QCOMPARE(empty.currentPalier, 1); // no steps: the step index moves unchecked
    QCOMPARE(empty.nextStake(3), 1);
}

void TestMontantes::persoRecovery()
{
    MontantePerso perso;
    perso.steps = {1, 2, 4};
    perso.recupEnabled = true;
    perso.recupLossDivider = 3;
    perso.reset();
    for (int i = 0; i < 3; ++i)
        perso.recordResult(perso.nextStake(3), false, 3); // 3 + 6 + 12 lost
    QVERIFY(perso.modeRecup);
    QVERIFY(perso.inRecovery());
    QCOMPARE(perso.deficitRecups, (QList<int>{8, 8, 8})); // 21 / 3 + 1
    QCOMPARE(perso.deficit, 0);
    QCOMPARE(perso.currentNbLossRecup, 1);
    QCOMPARE(perso.nextStake(3), 1); // 36m >= 8 + 3m

    perso.recordResult(1, false, 3);
    QCOMPARE(perso.currentDeficitRecup, 3);
    QCOMPARE(perso.nextStake(30), 2); // 36m >= 8 + 3 + 30m
    perso.recordResult(2, true, 30);
    QCOMPARE(perso.currentDeficitRecupIdx, 1);
    perso.recordResult(perso.nextStake(3), true, 3);
    perso.recordResult(perso.nextStake(3), true, 3);
    QVERIFY(!perso.modeRecup); // every part won back
    QCOMPARE(perso.currentDeficitRecupIdx, 0);
    QCOMPARE(valueOf<int>(perso.state(), QStringLiteral("mise")), 1);

    // A win that leaves a deficit enters recovery at once.
    MontantePerso winning;
    winning.steps = {1};
    winning.recupEnabled = true;
    winning.recordResult(1, true, 40); // 40 staked, 36 back
    QVERIFY(winning.modeRecup);
    QCOMPARE(winning.deficitRecups, (QList<int>{2, 2, 2}));
}

void TestMontantes::persoRedistribution()
{
    MontantePerso perso;
    perso.steps = {1, 2, 4};
    perso.recupEnabled = true;
    perso.recupRecompute = true;
    perso.nbWinRecalcul = 2;
    perso.nbToursMontante = 2;
    perso.reset();
    for (int i = 0; i < 3; ++i)
        perso.recordResult(perso.nextStake(3), false, 3);
    QCOMPARE(perso.deficitRecups, (QList<int>{8, 8, 8}));

    perso.recordResult(perso.nextStake(3), true, 3);
    perso.recordResult(perso.nextStake(3), true, 3); // two parts back: what is left is spread again
    QCOMPARE(perso.deficitRecups, (QList<int>{3, 3, 2}));
    QCOMPARE(perso.currentDeficitRecupIdx, 0);
    QVERIFY(perso.modeRecup);

    // Two losses in a row within a part spread the deficit again too.
    perso.recordResult(perso.nextStake(3), false, 3);
    perso.recordResult(perso.nextStake(3), false, 3);
    QCOMPARE(perso.currentNbLossRecup, 2);
    QCOMPARE(perso.deficitRecups, (QList<int>{5, 5, 5})); // (6 + 8) / 3 + 1
    QCOMPARE(perso.currentNbLoss, 0);
    QVERIFY(perso.miseDepartAdded);
}

void TestMontantes::persoRecoveryNearLargestInt()
{
    // Steps this large come from nowhere the player can type, but the parts and
    // their sums must not wrap round to negative stakes.
    MontantePerso entering;
    entering.steps = {2147483647};
    entering.recupEnabled = true;
    entering.recupLossDivider = 1;
    entering.reset();
    entering.recordResult(entering.nextStake(1), false, 1);
    QVERIFY(entering.modeRecup);
    QCOMPARE(entering.deficitRecups, (QList<int>{2147483647}));
    QVERIFY(entering.nextStake(1) > 1);

    MontantePerso spreading;
    spreading.steps = {2100000000};
    spreading.recupEnabled = true;
    spreading.recupLossDivider = 1;
    spreading.nbToursMontante = 1;
    spreading.reset();
    spreading.recordResult(spreading.nextStake(1), false, 1);
    spreading.recordResult(spreading.nextStake(1), false, 1); // spread again: part + lost stake
    QCOMPARE(spreading.currentNbLossRecup, 2);
    QCOMPARE(spreading.deficitRecups, (QList<int>{2147483647}));
    QVERIFY(spreading.nextStake(1) > 1);
}

void TestMontantes::persoRecoveryEnds_data()
{
    QTest::addColumn<int>("nbWinRecalcul");
    QTest::newRow("recomputed after every part") << 1;
    QTest::newRow("after two parts") << 2;
    QTest::newRow("after all three parts") << 3;
}

void TestMontantes::persoRecoveryEnds()
{
    QFETCH(int, nbWinRecalcul);
    MontantePerso perso;
    perso.steps = {1, 2, 4};
    perso.recupEnabled = true;
    perso.recupLossDivider = 3;
    perso.recupRecompute = true;
    perso.nbWinRecalcul = nbWinRecalcul;
    perso.reset();
    for (int i = 0; i < 3; ++i)
        perso.recordResult(perso.nextStake(3), false, 3);
    QVERIFY(perso.modeRecup);

    // Once the deficit is won back, recovery ends and the steps start again.
    int wins = 0;
    while (perso.modeRecup && wins < 30) {
        perso.recordResult(perso.nextStake(3), true, 3);
        ++wins;
    }
    QVERIFY2(!perso.modeRecup, qPrintable(QStringLiteral("still in recovery after %1 wins").arg(wins)));
    if (nbWinRecalcul == 3)
        QCOMPARE(wins, 3); // one win a part
    QCOMPARE(perso.nextStake(3), 1);
}

void TestMontantes::persoNewGame()
{
    MontantePerso perso;
    perso.steps = {1, 2};
    perso.recupEnabled = true;
    perso.recordResult(perso.nextStake(3), false, 3);
    perso.recordResult(perso.nextStake(3), false, 3); // last step lost: recovery
    perso.recordResult(perso.nextStake(3), false, 3);
    perso.deficit = 40; // as a game ended without recovery would leave it
    QVERIFY(perso.miseDepartAdded);

    // The player's reset keeps the deficit still to recover; a new game forgets everything.
    perso.reset();
    QCOMPARE(perso.deficit, 40);
    perso.startNewGame();
    QCOMPARE(perso.deficit, 0);
    QCOMPARE(perso.currentNbLossRecup, 0);
    QVERIFY(!perso.miseDepartAdded);
    QVERIFY(!perso.modeRecup);
}

void TestMontantes::persoParameters()
{
    MontantePerso perso(QStringLiteral("Mine"));
    perso.steps = {1, 2, 3, 5, 8};
    perso.currentPalier = 4;
    perso.setParameters({
        KTMethodParameter::ofString(QStringLiteral("steps"), QStringLiteral(" 1, x ,3")),
        KTMethodParameter::ofString(QStringLiteral("nbPaliersBack"), QStringLiteral("7")), // wrong type
        {-2, QStringLiteral("nbPaliersBack"), {}, {}, 0},
        KTMethodParameter::ofBool(QStringLiteral("recupEnabled"), true),
        {500, QStringLiteral("recupLossDivider"), {}, {}, 0},
        {9, QStringLiteral("unknown"), {}, {}, 0},
    });
    QCOMPARE(perso.steps, (QList<int>{1, 3}));
    QCOMPARE(perso.currentPalier, 0); // kept inside the steps (and reset by the divider)
    QCOMPARE(perso.nbPaliersBack, -2);
    QVERIFY(perso.recupEnabled);
    QCOMPARE(perso.recupLossDivider, 100);
    QCOMPARE(perso.deficitRecups.size(), 100);

    perso.currentPalier = 1;
    perso.setParameters({KTMethodParameter::ofString(QStringLiteral("steps"), QStringLiteral("4"))});
    QCOMPARE(perso.currentPalier, 0);
    QCOMPARE(perso.nextStake(1), 4);

    QCOMPARE(names(perso.parameters()),
             (QStringList{"name", "steps", "nbPaliersBack", "nbPaliersBackPerte", "recupEnabled", "recupLossDivider",
                          "nbToursMontante", "recupRecompute", "nbWinRecalcul"}));
    QCOMPARE(names(perso.state()).mid(9),
             (QStringList{"currentPalier", "dividerPerte", "currentDeficitRecupIdx", "currentDeficitRecup",
                          "currentMiseRecup", "currentNbLoss", "currentNbLossRecup", "modeRecup", "deficit",
                          "deficitDepartModeRecup", "miseDepartAdded", "mise", "deficitRecups"}));

    MontantePerso copy;
    copy.setParameters(perso.parameters());
    QCOMPARE(copy.parameters(), perso.parameters());
    QCOMPARE(valueOf<QString>(copy.parameters(), QStringLiteral("name")), QStringLiteral("Mine"));
}

QTEST_GUILESS_MAIN(TestMontantes)
#include "tst_montantes.moc"
