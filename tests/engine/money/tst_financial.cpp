/*
 * Checks the money side of KTEngine: how stakes come from chips, method counts and progressions,
 * how opposite even chances are netted, how a spin is settled into capital and statistics, and
 * when limit notifications appear. Each test builds its own engine, adds methods with the fixture
 * helpers and edits the KTFinancial settings through setMoney. It then plays results with
 * playValue and reads itemsToPlay, financial and financialStats. The expected values rest on a
 * starting capital of 100000 and a default chip of 10. The last test covers the money helpers that
 * hold sums at the 64-bit bounds.
 */
#include "enginefixture.h"
#include "ktfactory.h"
#include "montantes.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace KT;
using namespace KT::Testing;

namespace {

// financial() is read as a copy, so a change takes effect only once it is written back with
// setFinancial; this helper reads, changes and writes in one call.
void setMoney(KTEngine &engine, const std::function<void(KTFinancial &)> &change)
{
    KTFinancial money = engine.financial();
    change(money);
    engine.setFinancial(money);
}

} // namespace

class TestFinancial : public QObject
{
    Q_OBJECT

private slots:
    void netting_data();
    void netting();
    void stakesWithProgressions();
    void settlement_data();
    void settlement();
    void offsettingSpin();
    void limitNotifications();
    void perMethodProgressionOncePerSpin();
    void resets();
    void baccaratStakesItsOwnItems();
    void gainResetsChipsAndProgressions();
    void historyKeepsLastHundred();
    void extremesRecomputed();
    void suspendedPlayMovesNothing();
    void recoveryFlag();
    void modeNumPlaysNumbers();
    void hugeAmountsStayExact();
};

void TestFinancial::netting_data()
{
    QTest::addColumn<QList<int>>("before"); // units of R, N, P, I, low, high; 0 = absent
    QTest::addColumn<QList<int>>("after");  // -1 = absent

    // Each pair (red and black, odd and even, low and high) is netted: the smaller count is taken
    // from the larger, so 3 red and 1 black leave 2 red, and the smaller side stays listed at
    // stake 0.
    QTest::newRow("red ahead") << QList<int>{3, 1, 0, 0, 0, 0} << QList<int>{2, 0, -1, -1, -1, -1};
    QTest::newRow("equal") << QList<int>{2, 2, 0, 0, 0, 0} << QList<int>{0, 0, -1, -1, -1, -1};
    QTest::newRow("black alone") << QList<int>{0, 1, 0, 0, 0, 0} << QList<int>{-1, 1, -1, -1, -1, -1};
    QTest::newRow("odd ahead") << QList<int>{0, 0, 1, 4, 0, 0} << QList<int>{-1, -1, 0, 3, -1, -1};
    QTest::newRow("low ahead") << QList<int>{0, 0, 0, 0, 5, 2} << QList<int>{-1, -1, -1, -1, 3, 0};
}

void TestFinancial::netting()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    const KTBetItemID ids[] = {KTBetItemID::CS_R, KTBetItemID::CS_N,    KTBetItemID::CS_P,
                               KTBetItemID::CS_I, KTBetItemID::CS_1_18, KTBetItemID::CS_19_36};

    // Through the engine: one method per unit, the cs chip at 10.
    KTEngine engine;
    // One fixed method per unit, so the counts in before are units of the chip.
    for (int i = 0; i < 6; ++i) {
        for (int u = 0; u < before[i]; ++u)
            addFixedMethod(engine, {ids[i]}, KTMethodType::cs);
    }
    // With diff0 set the items come out netted, in chips of 10.
    setMoney(engine, [](KTFinancial &m) { m.csConfig.diff0 = true; });
    const QList<KTItemToPlay> items = engine.itemsToPlay();
    for (int i = 0; i < 6; ++i)
        QCOMPARE(stakeOf(items, ids[i]), after[i] < 0 ? -1 : after[i] * 10);
}

void TestFinancial::stakesWithProgressions()
{
    KTEngine engine;
    addFixedMethod(engine, {KTBetItemID::DZ1}, KTMethodType::douz);
    addFixedMethod(engine, {KTBetItemID::DZ1, KTBetItemID::DZ2}, KTMethodType::douz);
    addFixedMethod(engine, {KTBetItemID::CS_R}, KTMethodType::cs);
    addFixedMethod(engine, {KTBetItemID::N4}, KTMethodType::plein);
    auto *dozens = useMontante(engine, KTMethodType::douz, std::make_unique<ProbeMontante>(3));
    useMontante(engine, KTMethodType::cs, std::make_unique<ProbeMontante>(4, true));
    setMoney(engine, [](KTFinancial &m) { m.douzConfig.jeton = 25; });

    const QList<KTItemToPlay> items = engine.itemsToPlay();
    // Dozens stake units times chip times 3: DZ1, on two methods, is 2 × 25 × 3 = 150, and DZ2 is
    // 1 × 25 × 3 = 75.
    QCOMPARE(stakeOf(items, KTBetItemID::DZ1), 2 * 25 * 3);
    QCOMPARE(stakeOf(items, KTBetItemID::DZ2), 1 * 25 * 3);
    // The probe saw the three dozen items of the two methods.
    QCOMPARE(dozens->lastItemCount, 3);
    QCOMPARE(stakeOf(items, KTBetItemID::CS_R), 4 * 10); // per-method units, multiplier 1
    QCOMPARE(stakeOf(items, KTBetItemID::N4), 10);       // no plein progression
    // mise is the sum of all stakes: 150 + 75 + 40 + 10 = 275.
    QCOMPARE(engine.financial().mise, 150 + 75 + 40 + 10);

    // Settling records the dozen outcome once for the type.
    engine.playValue(14);
    QCOMPARE(dozens->records, 1);
    QCOMPARE(dozens->wins, 1);
}

void TestFinancial::settlement_data()
{
    QTest::addColumn<KTBetItemID>("item");
    QTest::addColumn<KTMethodType>("type");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("delta");

    // With a chip of 10, a straight number pays 35 to 1, a split 17 to 1 and a column 2 to 1 (36
    // is in the third column); red loses its whole stake on zero.
    QTest::newRow("straight number wins") << KTBetItemID::N17 << KTMethodType::plein << 17 << 350;
    QTest::newRow("split loses") << KTBetItemID::CH2_5 << KTMethodType::cheval << 3 << -10;
    QTest::newRow("split wins") << KTBetItemID::CH2_5 << KTMethodType::cheval << 5 << 170;
    QTest::newRow("column wins") << KTBetItemID::CL3 << KTMethodType::col << 36 << 20;
    QTest::newRow("red loses on zero") << KTBetItemID::CS_R << KTMethodType::cs << 0 << -10;
}

void TestFinancial::settlement()
{
    QFETCH(KTBetItemID, item);
    QFETCH(KTMethodType, type);
    QFETCH(int, result);
    QFETCH(int, delta);

    KTEngine engine;
    addFixedMethod(engine, {item}, type);
    engine.playValue(result);
    const KTFinancial money = engine.financial();
    // Capital starts at 100000, and capitalMin and capitalMax include that start.
    QCOMPARE(money.capital, 100000 + delta);
    QCOMPARE(money.capitalMin, std::min<KTMoney>(100000, money.capital));
    QCOMPARE(money.capitalMax, std::max<KTMoney>(100000, money.capital));
    const KTFinancialStats stats = engine.financialStats();
    QCOMPARE(stats.betWinCount, delta > 0 ? 1 : 0);
    QCOMPARE(stats.betLossCount, delta < 0 ? 1 : 0);
    // One history entry per settled spin: here the single delta, and the stake of 10.
    QCOMPARE(stats.profitHistory, QList<KTMoney>{delta});
    QCOMPARE(stats.betHistory, QList<KTMoney>{10});
    QCOMPARE(stats.betTotal, 10);
}

void TestFinancial::offsettingSpin()
{
    KTEngine engine;
    addFixedMethod(engine, {KTBetItemID::CS_R}, KTMethodType::cs);
    addFixedMethod(engine, {KTBetItemID::CS_N}, KTMethodType::cs);
    // 3 is red, so red wins 10 and black loses 10. Capital is unchanged, no win or loss is counted
    // and no profit is recorded, yet both stakes count in betTotal and betMax.
    engine.playValue(3);
    QCOMPARE(engine.financial().capital, 100000);
    const KTFinancialStats stats = engine.financialStats();
    QCOMPARE(stats.betWinCount + stats.betLossCount, 0);
    QVERIFY(stats.profitHistory.isEmpty());
    QCOMPARE(stats.betTotal, 20);
    QCOMPARE(stats.betMax, 20);
}

void TestFinancial::limitNotifications()
{
    KTEngine engine;
    addFixedMethod(engine, {KTBetItemID::N17}, KTMethodType::plein);
    QSignalSpy spy(&engine, &KTEngine::notificationsChanged);
    // Amounts are in hundredths: a takeProfit of 300 is 3.00, and the first win of 350 shows as
    // 3.50.
    setMoney(engine, [](KTFinancial &m) { m.takeProfit = 300; });
    engine.playValue(17);
    // The second win passes the limit again but adds no second notification.
    engine.playValue(17);
    QCOMPARE(engine.notifications().size(), 1);
    QCOMPARE(spy.size(), 1);
    const KTNotification gain = engine.notifications().first();
    QCOMPARE(gain.type, KTNotificationType::TakeProfit);
    QCOMPARE(gain.title, QStringLiteral("Félicitation vous avez atteind votre limite de gain\nProfit : 3.50"));
    QCOMPARE(gain.content, QStringLiteral("Il est recommandé de terminer votre session"));
    QVERIFY(!gain.read);

    // Stop loss: from 94500, a losing spin of 2500 leaves 92000, and
    // 92000 - 2500 - 100000 = -10500 is below the limit.
    KTEngine losing;
    addFixedMethod(losing, {KTBetItemID::N17}, KTMethodType::plein);
    setMoney(losing, [](KTFinancial &m) {
        m.stopLoss = -20000;
        m.pleinConfig.jeton = 5500;
    });
    // First losing spin: 94500 - 5500 - 100000 = -11000, which is not below -20000, so no warning.
    losing.playValue(1);
    QVERIFY(losing.notifications().isEmpty());
    setMoney(losing, [](KTFinancial &m) {
        m.stopLoss = -10000;
        m.pleinConfig.jeton = 2500;
    });
    losing.playValue(1);
    QCOMPARE(losing.financial().capital, 92000);
    QCOMPARE(losing.notifications().size(), 1);
    QCOMPARE(losing.notifications().first().type, KTNotificationType::StopLoss);
    QCOMPARE(losing.notifications().first().title,
             QStringLiteral("Attention le prochain coup vous menera sous votre limite de perte\nPerte : -105.00"));
}

void TestFinancial::perMethodProgressionOncePerSpin()
{
    // One method on two even chances: staked and recorded once a spin, at the
    // stake shown before the result.
    KTEngine engine;
    addFixedMethod(engine, {KTBetItemID::CS_R, KTBetItemID::CS_P}, KTMethodType::cs);
    // With doubling, the stake goes 10, 20, 40 as losses follow.
    useMontante(engine, KTMethodType::cs, std::make_unique<MontanteCS>(QStringLiteral("doubling")));
    engine.playValue(2); // black and even: one of the two wins, so the method won
    QCOMPARE(stakeOf(engine.itemsToPlay(), KTBetItemID::CS_R), 10);
    engine.playValue(17); // black and odd: both lose
    QCOMPARE(stakeOf(engine.itemsToPlay(), KTBetItemID::CS_R), 20);
    QCOMPARE(stakeOf(engine.itemsToPlay(), KTBetItemID::CS_P), 20);

    const KTMoney shown = engine.financial().mise;
    const KTMoney before = engine.financial().capital;
    engine.playValue(35); // black and odd again
    // Settled at the stake shown before the result: 20 on each of the two items.
    QCOMPARE(engine.financial().capital, before - shown);
    QCOMPARE(stakeOf(engine.itemsToPlay(), KTBetItemID::CS_R), 40); // one more loss, not two
}

void TestFinancial::resets()
{
    KTEngine engine;
    addFixedMethod(engine, {KTBetItemID::DZ1}, KTMethodType::douz);
    auto *dozens = useMontante(engine, KTMethodType::douz, std::make_unique<ProbeMontante>(1));
    auto *columns = useMontante(engine, KTMethodType::col, std::make_unique<ProbeMontante>(1));
    auto *chances = useMontante(engine, KTMethodType::cs, std::make_unique<ProbeMontante>(1, true));

    // "Annuler" resets every current progression, items on the table or not.
    engine.resetProgressions();
    QCOMPARE(dozens->resets, 1);
    // Each probe counts one reset, including columns and chances, which have no method here.
    QCOMPARE(columns->resets, 1);
    QCOMPARE(chances->resets, 1);

    // A financial reset starts the player's progression afresh: no deficit carried over.
    auto *mine = static_cast<MontantePerso *>(addMontante(engine, KTMethodType::plein,
                                                                std::make_unique<MontantePerso>(QStringLiteral("mine"))));
    // A running state set by hand gives the restart something to clear.
    mine->steps = {1, 2};
    mine->deficit = 25;
    mine->currentNbLossRecup = 2;
    engine.restart(true, false);
    QCOMPARE(mine->deficit, 0);
    QCOMPARE(mine->currentNbLossRecup, 0);
}

void TestFinancial::baccaratStakesItsOwnItems()
{
    KTEngine engine(KTGameType::baccarat);
    const int tie = addFixedMethod(engine, {KTBetItemID::B_TIE}, KTMethodType::plein, QStringLiteral("tie"));
    // createUserMethod takes the item as an int; the result is checked before it is moved into the
    // engine.
    auto made = KTFactory().createUserMethod(QStringLiteral("player"), {int(KTBetItemID::B_PLAYER)}, true);
    QVERIFY(made);
    // Read before adding, this is the id the new state receives.
    const int player = engine.nextMethodId();
    engine.addMethodState(std::move(made));
    engine.setMethodActive(player, true);
    // Flat stakes keep every item at 10.
    useFlatStakes(engine);
    // Playing numbers is a roulette setting: it changes nothing here.
    setMoney(engine, [](KTFinancial &m) { m.csConfig.modeNum = true; m.persoConfig.addZero = true; });

    const QList<KTItemToPlay> items = engine.itemsToPlay();
    QCOMPARE(items.size(), 2);
    QCOMPARE(stakeOf(items, KTBetItemID::B_TIE), 10);
    QCOMPARE(stakeOf(items, KTBetItemID::B_PLAYER), 10);
    // modeNum does not turn the tie method into straight numbers.
    QVERIFY(!engine.stateById(tie)->isPlein());

    engine.playValue(0); // a tie: 8 to 1 on the tie, the player's stake handed back
    QCOMPARE(engine.financial().capital, 100000 + 80);
    engine.playValue(1); // player: even money; the tie is lost
    // 10 won on player and 10 lost on the tie: no change from 100080.
    QCOMPARE(engine.financial().capital, 100000 + 80 + 10 - 10);
    engine.playValue(2); // banker: both lost
    // Banker: 20 lost, 10 on each item.
    QCOMPARE(engine.financial().capital, 100000 + 80 - 20);
}

void TestFinancial::gainResetsChipsAndProgressions()
{
    KTEngine engine;
    addFixedMethod(engine, {KTBetItemID::CS_R}, KTMethodType::cs);
    auto *chances = useMontante(engine, KTMethodType::cs, std::make_unique<ProbeMontante>(1));
    auto *dozens = useMontante(engine, KTMethodType::douz, std::make_unique<ProbeMontante>(1));
    setMoney(engine, [](KTFinancial &m) {
        m.csConfig.jeton = 30;
        m.csConfig.stopProfit = true;
        m.douzConfig.jeton = 40;
        m.pleinConfig.jeton = 50;
    });
    engine.playValue(2); // black: a loss keeps the chips
    QCOMPARE(engine.financial().csConfig.jeton, 30);
    QCOMPARE(chances->resets, 0);

    engine.playValue(1); // red: a gain
    const KTFinancial money = engine.financial();
    // A red win with stopProfit on cs sets every chip back to 10, dozens and plein included, and
    // resets the cs progression once.
    QCOMPARE(money.csConfig.jeton, 10);
    QCOMPARE(money.douzConfig.jeton, 10);
    QCOMPARE(money.pleinConfig.jeton, 10);
    QCOMPARE(chances->resets, 1);
    QCOMPARE(dozens->resets, 0); // no stop on profit for dozens
}

void TestFinancial::historyKeepsLastHundred()
{
    KTEngine engine;
    useFlatStakes(engine);
    addFixedMethod(engine, {KTBetItemID::N17}, KTMethodType::plein);
    // 101 losses of 10 on 17, each with result 1.
    for (int i = 0; i < 101; ++i)
        engine.playValue(1);
    const KTFinancialStats stats = engine.financialStats();
    QCOMPARE(stats.profitHistory.size(), 100);
    QCOMPARE(stats.betHistory.size(), 100);
    // The history holds running profit and drops the oldest entry first: -10 was dropped, so -20
    // leads and -1010 ends it.
    QCOMPARE(stats.profitHistory.first(), -20);
    QCOMPARE(stats.profitHistory.last(), -1010);
    // Counts and totals cover all 101 spins, not only the hundred kept.
    QCOMPARE(stats.betLossCount, 101);
    QCOMPARE(stats.betTotal, 1010);
}

void TestFinancial::extremesRecomputed()
{
    KTFinancialStats stats;
    // Keeps three entries; recordProfit takes the stake, then the profit.
    stats.historyLimit = 3;
    stats.recordProfit(10, 500);
    stats.recordProfit(90, -40);
    stats.recordProfit(20, 100);
    stats.betMax = 90; // as settling keeps it
    stats.recordProfit(30, -10); // drops 500, the maximum
    QCOMPARE(stats.profitHistory, (QList<KTMoney>{-40, 100, -10}));
    QCOMPARE(stats.profitMax, 100);
    QCOMPARE(stats.profitMin, -40);
    // The dropped entry's stake was 10, so the hand-set betMax of 90 stays.
    QCOMPARE(stats.betMax, 90);
    stats.recordProfit(5, 0); // drops -40, the minimum, and the largest stake
    QCOMPARE(stats.profitMin, -10);
    // betMax is recomputed over the kept stakes 20, 30 and 5.
    QCOMPARE(stats.betMax, 30);
}

void TestFinancial::suspendedPlayMovesNothing()
{
    KTEngine engine;
    addFixedMethod(engine, {KTBetItemID::DZ1}, KTMethodType::douz);
    auto *dozens = useMontante(engine, KTMethodType::douz, std::make_unique<ProbeMontante>(2));
    engine.setSuspended(true);
    // While suspended, the item is still listed at its stake of 20 but flagged, and mise counts
    // nothing.
    const QList<KTItemToPlay> items = engine.itemsToPlay();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().stake, 20);
    QCOMPARE(items.first().flags, int(KTItemToPlay::Suspended));
    QCOMPARE(engine.financial().mise, 0);

    // Both spins are recorded as values, yet they move no money, record nothing in the progression
    // and add no stake.
    engine.playValue(5);
    engine.playValue(30);
    QCOMPARE(engine.financial().capital, 100000);
    QCOMPARE(dozens->records, 0);
    QCOMPARE(engine.financialStats().betTotal, 0);
    QCOMPARE(engine.playedValues().size(), 2);

    engine.setSuspended(false);
    engine.playValue(30);
    // 30 is in the third dozen, so DZ1 loses its 20 once play resumes.
    QCOMPARE(engine.financial().capital, 100000 - 20);
    QCOMPARE(dozens->records, 1);
}

void TestFinancial::recoveryFlag()
{
    KTEngine engine;
    addFixedMethod(engine, {KTBetItemID::DZ1}, KTMethodType::douz);
    addFixedMethod(engine, {KTBetItemID::CS_R}, KTMethodType::cs);
    auto *dozens = useMontante(engine, KTMethodType::douz, std::make_unique<ProbeMontante>(1));
    dozens->recovering = true;
    const QList<KTItemToPlay> items = engine.itemsToPlay();
    QCOMPARE(items.at(0).id, KTBetItemID::DZ1);
    // The recovering probe marks the dozen item it stakes with Recovery, while the cs item has no
    // flag.
    QCOMPARE(items.at(0).flags, int(KTItemToPlay::Recovery));
    QCOMPARE(items.at(1).flags, 0);
}

void TestFinancial::modeNumPlaysNumbers()
{
    KTEngine engine;
    const int id = addFixedMethod(engine, {KTBetItemID::DZ1}, KTMethodType::douz);
    // 30 loses 10 on the first dozen and 3 wins 20; the later mode change leaves this capital as
    // it is.
    engine.playValue(30);
    engine.playValue(3);
    setMoney(engine, [](KTFinancial &m) {
        m.douzConfig.modeNum = true;
        m.douzConfig.addZero = true;
    });
    // With modeNum and addZero, the dozen method is played as its twelve numbers plus zero.
    KTMethodState *state = engine.stateById(id);
    QVERIFY(state->isPlein());
    QVERIFY(state->addZero());
    const QList<KTItemToPlay> items = engine.itemsToPlay();
    QCOMPARE(items.size(), 13); // 0 and 1 ... 12 as straight numbers
    QCOMPARE(items.first().id, KTBetItemID::N0);
    QCOMPARE(stakeOf(items, KTBetItemID::DZ1), -1);
    // The record was rebuilt as numbers: 13 covered numbers on each spin.
    QCOMPARE(state->numbersPlayedTotal(), 26);
    QCOMPARE(engine.financial().capital, 100000 - 10 + 20);
}

void TestFinancial::hugeAmountsStayExact()
{
    KTEngine engine;
    addFixedMethod(engine, {KTBetItemID::N17}, KTMethodType::plein);
    addFixedMethod(engine, {KTBetItemID::N17}, KTMethodType::plein);
    // Each plein unit is multiplied by 1000.
    useMontante(engine, KTMethodType::plein, std::make_unique<ProbeMontante>(1000));
    setMoney(engine, [](KTFinancial &m) { m.pleinConfig.jeton = 2000000000; });
    // Past the 32-bit range, the stake is kept whole: the bet still adds up.
    QCOMPARE(engine.financial().mise, KTMoney(2000000000) * 1000);
    QCOMPARE(engine.itemsToPlay().first().stake, engine.financial().mise);

    // Over the limit: refused, nothing moves.
    QTest::ignoreMessage(QtWarningMsg, "Reach max play limits");
    // Refused before any play: no value is recorded.
    engine.playValue(17);
    QVERIFY(engine.playedValues().isEmpty());

    // A stake just under the limit that wins 35 times itself.
    setMoney(engine, [](KTFinancial &m) { m.pleinConfig.jeton = 90000; });
    engine.playValue(17);
    // A stake of 90000 × 1000 = 90,000,000; a straight win pays 35 times that, 3,150,000,000, past
    // the 32-bit range.
    const KTMoney won = KTMoney(90000) * 1000 * 35;
    QCOMPARE(engine.financial().capital, 100000 + won);
    QCOMPARE(engine.financialStats().profit, won);
    QCOMPARE(engine.financialStats().betTotal, KTMoney(90000) * 1000);

    // Sums that would pass the 64-bit range are held at its bound, never wrapped.
    QCOMPARE(moneySum(std::numeric_limits<KTMoney>::max(), 1), std::numeric_limits<KTMoney>::max());
    QCOMPARE(moneyDifference(std::numeric_limits<KTMoney>::min(), 1), std::numeric_limits<KTMoney>::min());
    // A product past the bound is held at the bound of its sign; the magnitude of the minimum does
    // not fit, so moneyAbs gives the maximum.
    QCOMPARE(moneyProduct(std::numeric_limits<KTMoney>::max(), -2), std::numeric_limits<KTMoney>::min());
    QCOMPARE(moneyAbs(std::numeric_limits<KTMoney>::min()), std::numeric_limits<KTMoney>::max());
}

QTEST_GUILESS_MAIN(TestFinancial)
#include "tst_financial.moc"
