/*
 * Tests the roulette simple-chance and baccarat lag methods, which are built by display name from
 * a table of factories. The identity test builds each method and checks its type, subtype, bet
 * pair, lag and inverse flag. The lagBets, mirrorLooksTenBack and reverseCouleur tests play
 * results through a KTMethodState with a StateDriver, one spin at a time, and compare the method's
 * items after each spin. Helpers in the anonymous namespace build methods, replay results and turn
 * item lists into readable failure messages. Each data slot supplies the rows for the test slot of
 * the same name.
 */
#include "ktbetitem.h"
#include "methodescs.h"
#include "methodfixture.h"
#include "statefixture.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace KT;
using namespace KT::Testing;

namespace {


// Short aliases for the bet items, so the data rows stay readable: red/black, even/odd, the two
// halves and the two baccarat sides.
constexpr auto R = KTBetItemID::CS_R;
constexpr auto N = KTBetItemID::CS_N;
constexpr auto P = KTBetItemID::CS_P;
constexpr auto I = KTBetItemID::CS_I;
constexpr auto M = KTBetItemID::CS_1_18;
constexpr auto Pa = KTBetItemID::CS_19_36;
constexpr auto PL = KTBetItemID::B_PLAYER;
constexpr auto BK = KTBetItemID::B_BANKER;

// Builds a Factory for classes whose constructor takes only the display name; rows that need more
// constructor arguments use their own lambda instead.
template<typename T>
Factory factory()
{
    return [](const QString &name) { return std::make_unique<T>(name); };
}

// The simple-chance rows as the catalogue builds them, by display name.
std::unique_ptr<KTMethod> makeMethod(const QString &name)
{
    // Searched linearly by display name, and the first row that matches wins. Each row passes its
    // own display name to the constructor, so the identity test can check name() against the row
    // name.
    static const QList<std::pair<QString, Factory>> rows = {
        {"1 - Hawks(R/N)", [](const QString &n) { return std::make_unique<MethodeCSHawksRN>(n, 1, 0); }},
        {"1 - Hawks(R/N) inverse", factory<MethodeCSInvHawksRN>()},
        {"2 - Hawks(P/I)", factory<MethodeCSHawksPI>()},
        {"2 - Hawks(P/I) inverse", factory<MethodeCSInvHawksPI>()},
        {"3 - Hawks(M/P)", factory<MethodeCSHawksMP>()},
        {"3 - Hawks(M/P) inverse", factory<MethodeCSInvHawksMP>()},
        {"1 - M(R/N)", [](const QString &n) { return std::make_unique<MethodeCSMirRN>(n, 0); }},
        {"1 - M(R/N) inverse", factory<MethodeCSInvMirRN>()},
        {"2 - M(P/I)", factory<MethodeCSMirPI>()},
        {"2 - M(P/I) inverse", factory<MethodeCSInvMirPI>()},
        {"3 - M(M/P)", factory<MethodeCSMirMP>()},
        {"3 - M(M/P) inverse", factory<MethodeCSInvMirMP>()},
        {"H(P/B)", factory<MethodeBaccaraHawksPB>()},
        {"Inv H(P/B)", factory<MethodeBaccaraInvHawksPB>()},
        {"M(P/B)", factory<MethodeBaccaraMirPB>()},
        {"Inv M(P/B)", factory<MethodeBaccaraMirPB>()},
        {"Hawks(10, 1)", [](const QString &n) { return std::make_unique<MethodeCSHawksRN>(n, 10, 1); }},
        {"1 - Reverse couleurs", factory<MethodeCSReverseCouleur>()},
    };
    for (const auto &[rowName, make] : rows) {
        if (rowName == name)
            return make(name);
    }
    // qFatal stops the whole run, so a misspelt name in a data row aborts every test rather than
    // failing one row, and no return is needed after it.
    qFatal("unknown method %s", qPrintable(name));
}

// Joins the bet item names into a form such as "[R,N]"; an empty list gives "[]". Used only to
// build failure messages.
QString describe(const Items &items)
{
    QStringList names;
    for (KTBetItemID id : items)
        names.append(findBetItem(id).name);
    return u'[' + names.join(u',') + u']';
}

/// Plays results one by one through a state, as the engine does live, and returns the
/// method's items after each spin.
QList<Items> itemsPerSpin(const QString &name, const QList<int> &results, bool addZero = false)
{
    // A fresh state for each call, so nothing carries over between rows.
    KTMethodState state(makeMethod(name), 0, 0.0);
    // Set before the first play, so the flag applies to every spin of the replay.
    state.setAddZero(addZero);
    Testing::StateDriver driver(state);
    QList<Items> spins;
    for (int r : results) {
        driver.play(r);
        // Items are read after each play, so entry i holds the bets that follow results[i], and
        // the list has one entry per result.
        spins.append(state.method()->items());
    }
    return spins;
}

Items itemsAfter(const QString &name, const QList<int> &results)
{
    const QList<Items> spins = itemsPerSpin(name, results);
    // With no results the list is empty, and an empty Items is returned; the "no result" rows rely
    // on this.
    return spins.isEmpty() ? Items{} : spins.last();
}

// Ten results whose first is first; the nine others are of both colours, parities and halves.
QList<int> tenStartingWith(int first)
{
    // Once all ten results are played, the first is the one ten spins back. mid(1) drops it and
    // leaves nine results, one short of what the mirror rows need before they bet.
    return {first, 6, 7, 20, 0, 33, 14, 2, 29, 17};
}

} // namespace

class TestMethodesCS : public QObject
{
    Q_OBJECT

private slots:
    void identity_data();
    void identity();
    void lagBets_data();
    void lagBets();
    void mirrorLooksTenBack();
    void reverseCouleur_data();
    void reverseCouleur();
};

void TestMethodesCS::identity_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("subType");
    QTest::addColumn<KTBetItemID>("itemA");
    QTest::addColumn<KTBetItemID>("itemB");
    QTest::addColumn<int>("lag");
    QTest::addColumn<int>("inverse");
    QTest::addColumn<bool>("mirrorClass");

    // Cast to int because the subType column is declared as int.
    const int cs = int(KTMethodSubType::bluecs6);
    const int bac = int(KTMethodSubType::yellow3);
    // Columns are name, subType, itemA, itemB, lag, inverse and mirrorClass. Hawks rows use lag 1
    // and mirror rows use lag 10.
    QTest::newRow("H R/N") << "1 - Hawks(R/N)" << cs << R << N << 1 << 0 << false;
    // The plain inverse R/N row expects itemA and itemB swapped, unlike the other inverse rows,
    // which keep the same pair and set the inverse flag.
    QTest::newRow("H R/N inv") << "1 - Hawks(R/N) inverse" << cs << N << R << 1 << 1 << false;
    QTest::newRow("H P/I") << "2 - Hawks(P/I)" << cs << P << I << 1 << 0 << false;
    QTest::newRow("H P/I inv") << "2 - Hawks(P/I) inverse" << cs << P << I << 1 << 1 << false;
    QTest::newRow("H M/P") << "3 - Hawks(M/P)" << cs << M << Pa << 1 << 0 << false;
    QTest::newRow("H M/P inv") << "3 - Hawks(M/P) inverse" << cs << M << Pa << 1 << 1 << false;
    QTest::newRow("M R/N") << "1 - M(R/N)" << cs << R << N << 10 << 0 << true;
    QTest::newRow("M R/N inv") << "1 - M(R/N) inverse" << cs << R << N << 10 << 1 << true;
    QTest::newRow("M P/I") << "2 - M(P/I)" << cs << P << I << 10 << 0 << true;
    QTest::newRow("M P/I inv") << "2 - M(P/I) inverse" << cs << P << I << 10 << 1 << true;
    QTest::newRow("M M/P") << "3 - M(M/P)" << cs << M << Pa << 10 << 0 << true;
    QTest::newRow("M M/P inv") << "3 - M(M/P) inverse" << cs << M << Pa << 10 << 1 << true;
    QTest::newRow("H P/B") << "H(P/B)" << bac << PL << BK << 1 << 0 << false;
    QTest::newRow("H P/B inv") << "Inv H(P/B)" << bac << PL << BK << 1 << 1 << false;
    QTest::newRow("M P/B") << "M(P/B)" << bac << PL << BK << 10 << 0 << true;
    // The lag of 10 and inverse of 1 come from the factory's constructor arguments. mirrorClass
    // stays false, so a lag of 10 alone does not make a mirror-class object.
    QTest::newRow("lag and inverse from the constructor") << "Hawks(10, 1)" << cs << R << N << 10 << 1 << false;
}

void TestMethodesCS::identity()
{
    QFETCH(QString, name);
    QFETCH(int, subType);
    QFETCH(KTBetItemID, itemA);
    QFETCH(KTBetItemID, itemB);
    QFETCH(int, lag);
    QFETCH(int, inverse);
    QFETCH(bool, mirrorClass);

    const std::unique_ptr<KTMethod> method = makeMethod(name);
    // Every row, the baccarat ones included, must cast to MethodeCSHawksRN; otherwise the QVERIFY
    // fails before the lag getters are reached.
    const auto *lagMethod = dynamic_cast<const MethodeCSHawksRN *>(method.get());
    QVERIFY(lagMethod);
    QVERIFY(dynamic_cast<const KTMethodInterface *>(method.get()));
    // Mirror rows are recognised by whether the cast to MethodeCSMirRN succeeds, not by their lag.
    QCOMPARE(dynamic_cast<const MethodeCSMirRN *>(method.get()) != nullptr, mirrorClass);
    QCOMPARE(method->name(), name);
    QCOMPARE(method->type(), KTMethodType::cs);
    QCOMPARE(int(method->subType()), subType);
    // Every row expects a block percent of 85, a context equal to its key and the cs type, even
    // the baccarat rows.
    QCOMPARE(method->blockPercent(), 85);
    QCOMPARE(method->context(), method->key());
    QCOMPARE(lagMethod->itemA(), itemA);
    QCOMPARE(lagMethod->itemB(), itemB);
    QCOMPARE(lagMethod->lag(), lag);
    QCOMPARE(lagMethod->inverse(), inverse);
}

void TestMethodesCS::lagBets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<Items>("expected");

    QTest::newRow("Hawks R/N, no result") << "1 - Hawks(R/N)" << QList<int>{} << Items{};
    // With lag 1 the bet is against the last result: 5 is red, so the bet is N. In the rows below,
    // a zero as the last result leaves no bet.
    QTest::newRow("Hawks R/N after red") << "1 - Hawks(R/N)" << QList<int>{5} << Items{N};
    QTest::newRow("Hawks R/N after black") << "1 - Hawks(R/N)" << QList<int>{5, 6} << Items{R};
    QTest::newRow("Hawks R/N after zero") << "1 - Hawks(R/N)" << QList<int>{5, 0} << Items{};
    // The inverse flips the choice: after red 5 the bet is R, after black 8 it is N.
    QTest::newRow("Hawks R/N inverse after red") << "1 - Hawks(R/N) inverse" << QList<int>{5} << Items{R};
    QTest::newRow("Hawks R/N inverse after black") << "1 - Hawks(R/N) inverse" << QList<int>{8} << Items{N};
    QTest::newRow("Hawks P/I after even") << "2 - Hawks(P/I)" << QList<int>{4} << Items{I};
    QTest::newRow("Hawks P/I after odd") << "2 - Hawks(P/I)" << QList<int>{9} << Items{P};
    QTest::newRow("Hawks P/I inverse after even") << "2 - Hawks(P/I) inverse" << QList<int>{4} << Items{P};
    // 18 is in the low half, so the bet is on the high half; after 19 it goes back to the low
    // half.
    QTest::newRow("Hawks M/P after 18") << "3 - Hawks(M/P)" << QList<int>{18} << Items{Pa};
    QTest::newRow("Hawks M/P after 19") << "3 - Hawks(M/P)" << QList<int>{19} << Items{M};
    QTest::newRow("Hawks M/P inverse after 19") << "3 - Hawks(M/P) inverse" << QList<int>{19} << Items{Pa};

    QTest::newRow("M R/N, nine results") << "1 - M(R/N)" << tenStartingWith(1).mid(1) << Items{};
    // The ten results start with red 1, so the mirror bets N. tenStartingWith(2) starts with black
    // and gives R. tenStartingWith(0) starts with zero and gives nothing.
    QTest::newRow("M R/N, ten results, first red") << "1 - M(R/N)" << tenStartingWith(1) << Items{N};
    QTest::newRow("M R/N, ten results, first black") << "1 - M(R/N)" << tenStartingWith(2) << Items{R};
    QTest::newRow("M R/N, ten back is zero") << "1 - M(R/N)" << tenStartingWith(0) << Items{};
    QTest::newRow("M R/N inverse, first red") << "1 - M(R/N) inverse" << tenStartingWith(1) << Items{R};
    QTest::newRow("M P/I, first odd") << "2 - M(P/I)" << tenStartingWith(1) << Items{P};
    QTest::newRow("M P/I inverse, first odd") << "2 - M(P/I) inverse" << tenStartingWith(1) << Items{I};
    // 30 is in the high half, so the mirror bets on the low half (M); the inverse bets on the high
    // half (Pa).
    QTest::newRow("M M/P, first 30") << "3 - M(M/P)" << tenStartingWith(30) << Items{M};
    QTest::newRow("M M/P inverse, first 30") << "3 - M(M/P) inverse" << tenStartingWith(30) << Items{Pa};
    QTest::newRow("lag 10 inverse from the constructor") << "Hawks(10, 1)" << tenStartingWith(1) << Items{R};

    // In these baccarat rows 1 is a player coup, 2 a banker coup and 0 a tie, and the bet goes
    // against the last coup.
    QTest::newRow("H P/B after tie") << "H(P/B)" << QList<int>{1, 0} << Items{};
    QTest::newRow("H P/B after player") << "H(P/B)" << QList<int>{1} << Items{BK};
    QTest::newRow("H P/B after banker") << "H(P/B)" << QList<int>{2} << Items{PL};
    QTest::newRow("Inv H P/B after player") << "Inv H(P/B)" << QList<int>{1} << Items{PL};
    QTest::newRow("M P/B, nine coups") << "M(P/B)" << QList<int>{2, 1, 1, 1, 1, 1, 1, 1, 1} << Items{};
    // The banker coup 2 is ten coups back, so the bet is player. With nine coups there is no
    // reference yet and no bet.
    QTest::newRow("M P/B, banker ten back") << "M(P/B)" << QList<int>{2, 1, 1, 1, 1, 1, 1, 1, 1, 1} << Items{PL};
    QTest::newRow("M P/B, tie ten back") << "M(P/B)" << QList<int>{0, 1, 2, 1, 2, 1, 2, 1, 2, 1} << Items{};
    // The catalogue's second mirror row is another instance of the same class.
    QTest::newRow("Inv M P/B bets as M P/B") << "Inv M(P/B)" << QList<int>{2, 1, 1, 1, 1, 1, 1, 1, 1, 1}
                                             << Items{PL};
}

void TestMethodesCS::lagBets()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, results);
    QFETCH(Items, expected);

    const Items actual = itemsAfter(name, results);
    // The message prints both lists by name, so a failing row shows what was bet.
    QVERIFY2(actual == expected, qPrintable(describe(actual) + " != " + describe(expected)));
}

// Plays 1 to 15, so no zero can appear, and each reference is either red or black.
void TestMethodesCS::mirrorLooksTenBack()
{
    // Each new result moves the reference one spin on: the mirror bets against the colour
    // of the result ten spins back, whatever came since.
    const QList<int> results = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const QList<Items> spins = itemsPerSpin(QStringLiteral("1 - M(R/N)"), results);
    // The first nine spins have fewer than ten results and must bet nothing.
    for (int i = 0; i < 9; ++i)
        QVERIFY(spins[i].isEmpty());
    for (int i = 9; i < results.size(); ++i) {
        // Index i-9 is the tenth result counting back from and including results[i]. For example,
        // spin 9 (result 10) looks at 1, which is red, so it expects N; spin 14 looks at 6, which
        // is black, so it expects R.
        const int reference = results[i - 9];
        const Items expected{itemForNumber(reference).color == KTItemColor::red ? N : R};
        QVERIFY2(spins[i] == expected, qPrintable(QStringLiteral("spin %1").arg(i)));
    }
}

void TestMethodesCS::reverseCouleur_data()
{
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<bool>("addZero");
    QTest::addColumn<QList<Items>>("expected");

    const Items none;
    // 12 triggers a bet on black. Red 3 loses, so black is bet again. Red 5 loses the second bet
    // and betting ends, so the last entry is empty.
    QTest::newRow("red trigger, then a loss: two bets on black")
        << QList<int>{12, 3, 5} << false << QList<Items>{{N}, {N}, none};
    QTest::newRow("red trigger, then a win: stops") << QList<int>{12, 2, 5} << false << QList<Items>{{N}, none, none};
    QTest::newRow("black trigger bets red") << QList<int>{2} << false << QList<Items>{{R}};
    // None of 1, 3, 0 or 33 is a trigger, so no spin starts a bet.
    QTest::newRow("numbers outside the trigger set start nothing")
        << QList<int>{1, 3, 0, 33} << false << QList<Items>{none, none, none, none};
    QTest::newRow("a trigger inside a bet does not restart it")
        << QList<int>{12, 3, 12} << false << QList<Items>{{N}, {N}, none};
    // With addZero set, a zero counts as a loss, so black is bet again after it.
    QTest::newRow("zero loses, even when added to the player's bet")
        << QList<int>{12, 0} << true << QList<Items>{{N}, {N}};
    // Four spins in a row without a win: the fourth, a trigger, is followed in its own colour.
    QTest::newRow("fourth spin without a win follows the trigger's colour")
        << QList<int>{1, 3, 5, 12} << false << QList<Items>{none, none, none, {R}};
    // After the following bet, 2 and 4 are spins without a win and cancel it. The second 4 then
    // gives a reversed bet on red.
    QTest::newRow("next spin without a win cancels and reverses again")
        << QList<int>{1, 3, 5, 12, 2, 4, 4} << false << QList<Items>{none, none, none, {R}, none, none, {R}};
    QTest::newRow("after a win in follow mode, the next spin without a win reverses again")
        << QList<int>{1, 3, 5, 12, 7, 11, 12} << false << QList<Items>{none, none, none, {R}, none, none, {N}};
    // Without the restart the fourth loss would come on the 1 and the 4 would be bet against.
    QTest::newRow("a win in reverse mode restarts the count")
        << QList<int>{1, 3, 12, 2, 1, 3, 5, 4} << false
        << QList<Items>{none, none, {N}, none, none, none, none, {N}};
}

void TestMethodesCS::reverseCouleur()
{
    QFETCH(QList<int>, results);
    QFETCH(bool, addZero);
    QFETCH(QList<Items>, expected);

    const QList<Items> spins = itemsPerSpin(QStringLiteral("1 - Reverse couleurs"), results, addZero);
    // Sizes are compared first, so indexing expected[i] in the loop stays in range.
    QCOMPARE(spins.size(), expected.size());
    for (qsizetype i = 0; i < spins.size(); ++i) {
        // The message gives the spin index, that spin's result, and both item lists by name.
        QVERIFY2(spins[i] == expected[i], qPrintable(QStringLiteral("after spin %1 (%2): %3 != %4")
                                                         .arg(i)
                                                         .arg(results[i])
                                                         .arg(describe(spins[i]), describe(expected[i]))));
    }
}

// Builds a main without a GUI application. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestMethodesCS)
#include "tst_methodescs.moc"
