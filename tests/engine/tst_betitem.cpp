/*
 * Checks the bet catalogue and the number and wheel tables against fixed expectations. The
 * catalogue is checked as a whole first: its size, unique identifiers, sorted numbers in 0-36, the
 * count and payout of each family, that splits join neighbours, and how outside bets cover the
 * numbers. Items are then looked up one by one through findBetItem and findBetItemIfKnown,
 * including the fallback for identifiers with no item. Winnings are checked as integer arithmetic
 * on the stored payout, the wheel helpers against values written directly into the data rows, and
 * the enum keys through Qt's meta-enum system.
 */
#include "ktbetitem.h"
#include "ktwheel.h"

#include <QMetaEnum>
#include <QTest>

#include <set>

using namespace KT;

class TestBetItem : public QObject
{
    Q_OBJECT

private slots:
    void catalogueShape();
    void itemNumbers_data();
    void itemNumbers();
    void unknownItems_data();
    void unknownItems();
    void integerWinnings_data();
    void integerWinnings();
    void numberTable();
    void wheel_data();
    void wheel();
    void enumKeys();
};

void TestBetItem::catalogueShape()
{
    const auto catalogue = betItemCatalogue();
    // The eight families counted below add up to 145 of these 148 items; the others have
    // identifiers from B_TIE on and are kept out of the per-family maps.
    QCOMPARE(catalogue.size(), size_t(148));

    std::map<KTMethodType, int> countByType;
    std::map<KTMethodType, int> payoutByType;
    std::set<int> ids;
    for (const KTBetItem &item : catalogue) {
        // set::insert reports a repeat through a false .second, so a duplicate identifier fails
        // with the item's name.
        QVERIFY2(ids.insert(int(item.id)).second, qPrintable(item.name));
        QVERIFY2(std::is_sorted(item.numbers.begin(), item.numbers.end()), qPrintable(item.name));
        for (int n : item.numbers)
            QVERIFY(n >= 0 && n <= 36);
        // Only identifiers below B_TIE are tallied, so the baccarat items stay out of the family
        // counts and payouts.
        if (item.id < KTBetItemID::B_TIE) {
            ++countByType[item.type];
            // Each item of a family overwrites this entry, so the payout checks below read the
            // payout of the last item met in each family.
            payoutByType[item.type] = item.payout;
        }
    }
    QCOMPARE(countByType[KTMethodType::plein], 37);
    QCOMPARE(countByType[KTMethodType::cheval], 56);
    QCOMPARE(countByType[KTMethodType::trans], 12);
    QCOMPARE(countByType[KTMethodType::carre], 22);
    QCOMPARE(countByType[KTMethodType::sixain], 6);
    QCOMPARE(countByType[KTMethodType::col], 3);
    QCOMPARE(countByType[KTMethodType::douz], 3);
    QCOMPARE(countByType[KTMethodType::cs], 6);
    // Payouts are stored per 100 of stake: integerWinnings turns the 3500 of a straight number on
    // a stake of 100 into winnings of 3500.
    QCOMPARE(payoutByType[KTMethodType::plein], 3500);
    QCOMPARE(payoutByType[KTMethodType::cheval], 1700);
    QCOMPARE(payoutByType[KTMethodType::trans], 1100);
    QCOMPARE(payoutByType[KTMethodType::carre], 800);
    QCOMPARE(payoutByType[KTMethodType::sixain], 500);
    QCOMPARE(payoutByType[KTMethodType::col], 200);
    QCOMPARE(payoutByType[KTMethodType::douz], 200);
    QCOMPARE(payoutByType[KTMethodType::cs], 100);

    // Every split joins two neighbours of the layout; 8-9 has no identifier.
    for (const KTBetItem &item : catalogue) {
        if (item.type != KTMethodType::cheval)
            continue;
        QCOMPARE(item.numbers.size(), 2);
        const int a = item.numbers[0], b = item.numbers[1];
        // A horizontal split joins a and a+1 in the same row, which a % 3 != 0 ensures: 2-3
        // passes, while 3-4 spans two rows and is rejected because 3 % 3 is 0. Any other pair must
        // be vertical, a and a+3.
        const bool horizontal = b == a + 1 && a % 3 != 0;
        QVERIFY2(horizontal || b == a + 3, qPrintable(item.name));
        QVERIFY(!(a == 8 && b == 9));
    }

    // Zero belongs to no outside bet, and every number 1-36 to exactly one of each outside family.
    for (KTMethodType family : {KTMethodType::col, KTMethodType::douz, KTMethodType::sixain}) {
        // The multiset keeps repeats, so 36 entries with 36 distinct values and no zero, all
        // already checked to lie in 0-36, mean each number 1-36 is covered exactly once by the
        // family.
        std::multiset<int> covered;
        for (const KTBetItem &item : catalogue) {
            if (item.type == family)
                covered.insert(item.numbers.begin(), item.numbers.end());
        }
        QCOMPARE(covered.size(), size_t(36));
        QCOMPARE(covered.count(0), size_t(0));
        QCOMPARE(std::set<int>(covered.begin(), covered.end()).size(), size_t(36));
    }
}

void TestBetItem::itemNumbers_data()
{
    QTest::addColumn<KTBetItemID>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("payout");

    QTest::newRow("N17") << KTBetItemID::N17 << "N17" << QList<int>{17} << 3500;
    QTest::newRow("CH2_5") << KTBetItemID::CH2_5 << "CH2_5" << QList<int>{2, 5} << 1700;
    // Identifier 105 comes right after CH7_8 at 104 and already names CH10_11, so no identifier
    // sits between them for an 8-9 split.
    QTest::newRow("CH7_8 then CH10_11") << KTBetItemID(105) << "CH10_11" << QList<int>{10, 11} << 1700;
    QTest::newRow("CH33_36") << KTBetItemID::CH33_36 << "CH33_36" << QList<int>{33, 36} << 1700;
    // The catalogue name can differ from the enum key: T1 is named TX1, CL2 is C2 and DZ3 is D3.
    QTest::newRow("T1") << KTBetItemID::T1 << "TX1" << QList<int>{1, 2, 3} << 1100;
    QTest::newRow("T12") << KTBetItemID::T12 << "TX12" << QList<int>{34, 35, 36} << 1100;
    QTest::newRow("CA1") << KTBetItemID::CA1 << "CA1" << QList<int>{1, 2, 4, 5} << 800;
    QTest::newRow("CA2") << KTBetItemID::CA2 << "CA2" << QList<int>{2, 3, 5, 6} << 800;
    QTest::newRow("CA22") << KTBetItemID::CA22 << "CA22" << QList<int>{32, 33, 35, 36} << 800;
    QTest::newRow("SX1") << KTBetItemID::SX1 << "SX1" << QList<int>{1, 2, 3, 4, 5, 6} << 500;
    QTest::newRow("SX6") << KTBetItemID::SX6 << "SX6" << QList<int>{31, 32, 33, 34, 35, 36} << 500;
    QTest::newRow("CL2") << KTBetItemID::CL2 << "C2" << QList<int>{2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35}
                         << 200;
    QTest::newRow("DZ3") << KTBetItemID::DZ3 << "D3"
                         << QList<int>{25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36} << 200;
    QTest::newRow("CS_R") << KTBetItemID::CS_R << "CS_R"
                          << QList<int>{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36} << 100;
    QTest::newRow("CS_I") << KTBetItemID::CS_I << "CS_I"
                          << QList<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35} << 100;
    // The baccarat items use the numbers 0, 1 and 2 for tie, player and banker; banker pays 95 per
    // 100.
    QTest::newRow("B_TIE") << KTBetItemID::B_TIE << "B_TIE" << QList<int>{0} << 800;
    QTest::newRow("B_PLAYER") << KTBetItemID::B_PLAYER << "B_PLAYER" << QList<int>{1} << 100;
    QTest::newRow("B_BANKER") << KTBetItemID::B_BANKER << "B_BANKER" << QList<int>{2} << 95;
}

void TestBetItem::itemNumbers()
{
    QFETCH(KTBetItemID, id);
    QFETCH(QString, name);
    QFETCH(QList<int>, numbers);
    QFETCH(int, payout);

    const KTBetItem &item = findBetItem(id);
    QCOMPARE(item.id, id);
    QCOMPARE(item.name, name);
    QCOMPARE(item.numbers, numbers);
    QCOMPARE(item.payout, payout);
    // findBetItemIfKnown must give the very object findBetItem found, compared by address.
    QCOMPARE(findBetItemIfKnown(id), &item);
}

void TestBetItem::unknownItems_data()
{
    QTest::addColumn<KTBetItemID>("id");
    // Keys the enum has but the catalogue does not, plus none and a value with no key at all:
    // findBetItem falls back to the N0 item while findBetItemIfKnown gives nullptr.
    QTest::newRow("SX7") << KTBetItemID::SX7;
    QTest::newRow("SX11") << KTBetItemID::SX11;
    QTest::newRow("X_DBL") << KTBetItemID::X_DBL;
    QTest::newRow("JETON_1") << KTBetItemID::JETON_1;
    QTest::newRow("none") << KTBetItemID::none;
    QTest::newRow("no key at all") << KTBetItemID(999999);
}

void TestBetItem::unknownItems()
{
    QFETCH(KTBetItemID, id);
    const KTBetItem &item = findBetItem(id);
    QCOMPARE(item.id, KTBetItemID::N0);
    QCOMPARE(item.numbers, QList<int>{0});
    QCOMPARE(findBetItemIfKnown(id), nullptr);
}

void TestBetItem::integerWinnings_data()
{
    QTest::addColumn<KTBetItemID>("id");
    QTest::addColumn<int>("stake");
    QTest::addColumn<int>("winnings");
    // Winnings are stake * payout / 100 in integers, truncated: banker's 95 gives 10 * 95 / 100 =
    // 9.5, kept as 9, and 1 * 95 / 100 gives 0; a dozen at 200 turns 250 into 500.
    QTest::newRow("banker 100") << KTBetItemID::B_BANKER << 100 << 95;
    QTest::newRow("banker 10 truncates") << KTBetItemID::B_BANKER << 10 << 9;
    QTest::newRow("banker 1 truncates to 0") << KTBetItemID::B_BANKER << 1 << 0;
    QTest::newRow("straight 100") << KTBetItemID::N5 << 100 << 3500;
    QTest::newRow("dozen 250") << KTBetItemID::DZ1 << 250 << 500;
}

void TestBetItem::integerWinnings()
{
    QFETCH(KTBetItemID, id);
    QFETCH(int, stake);
    QFETCH(int, winnings);
    QCOMPARE(findBetItem(id).winningsFor(stake), winnings);
}

void TestBetItem::numberTable()
{
    int red = 0;
    for (int n = 0; n <= 36; ++n) {
        // Each of the 37 items carries its own number and starts unselected; exactly 18 of them
        // are red.
        const KTItem &item = itemForNumber(n);
        QCOMPARE(item.value, n);
        QVERIFY(!item.selected);
        red += item.color == KTItemColor::red ? 1 : 0;
    }
    QCOMPARE(red, 18);
    QCOMPARE(itemForNumber(19).colorName(), QStringLiteral("red"));
    QCOMPARE(itemForNumber(20).colorName(), QStringLiteral("black"));
    QCOMPARE(itemForNumber(0).colorName(), QStringLiteral("green"));
    // Numbers outside 0-36 fall back to zero's item: 40 compares equal to 0, and -1 comes back
    // green.
    QCOMPARE(itemForNumber(40), itemForNumber(0));
    QCOMPARE(itemForNumber(-1).color, KTItemColor::green);

    // The gadget exposes its properties by name, as the screens read them.
    const KTItem item = itemForNumber(19);
    const QMetaObject &meta = KTItem::staticMetaObject;
    QCOMPARE(meta.property(meta.indexOfProperty("colorName")).readOnGadget(&item).toString(), QStringLiteral("red"));
    QCOMPARE(meta.property(meta.indexOfProperty("value")).readOnGadget(&item).toInt(), 19);
}

void TestBetItem::wheel_data()
{
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("expected");
    // Pocket indices wrap by 37: -1 reads the last pocket, 26, and both -37 and 37 land on zero at
    // pocket 0.
    QTest::newRow("pocket -1") << wheelPocketItem(-1).value << 26;
    QTest::newRow("pocket -37") << wheelPocketItem(-37).value << 0;
    QTest::newRow("pocket 37") << wheelPocketItem(37).value << 0;
    QTest::newRow("pocket 1") << wheelPocketItem(1).value << 32;
    QTest::newRow("neighbour 0 +1") << wheelNeighbourItem(0, 1).value << 32;
    QTest::newRow("neighbour 0 -1") << wheelNeighbourItem(0, -1).value << 26;
    // Steps wrap round the wheel: one step on from 26, the last pocket, is 0, and an offset of -40
    // lands where -3 would.
    QTest::newRow("neighbour 26 +1 wraps") << wheelNeighbourItem(26, 1).value << 0;
    QTest::newRow("neighbour 17 +2") << wheelNeighbourItem(17, 2).value << 6;
    QTest::newRow("neighbour 17 -40") << wheelNeighbourItem(17, -40).value << 21;
    // A number that is not on the wheel gives zero's item instead of stepping from it.
    QTest::newRow("neighbour off wheel") << wheelNeighbourItem(40, 1).value << 0;
    // Unlike wheelPocketItem, wheelNumberAt and wheelPositionOf give -1 out of range rather than
    // wrapping.
    QTest::newRow("number at 37") << wheelNumberAt(37) << -1;
    QTest::newRow("number at -1") << wheelNumberAt(-1) << -1;
    QTest::newRow("number at 36") << wheelNumberAt(36) << 26;
    // Counting from ten, index 18 reads 26, the last pocket, and index 19 reads 0, so the count
    // runs on across zero; index 37 is out of range and gives -1.
    QTest::newRow("from ten at 0") << wheelNumberFromTenAt(0) << 10;
    QTest::newRow("from ten at 18") << wheelNumberFromTenAt(18) << 26;
    QTest::newRow("from ten at 19") << wheelNumberFromTenAt(19) << 0;
    QTest::newRow("from ten at 36") << wheelNumberFromTenAt(36) << 23;
    QTest::newRow("from ten at 37") << wheelNumberFromTenAt(37) << -1;
    QTest::newRow("position of 0") << wheelPositionOf(0) << 0;
    QTest::newRow("position of 26") << wheelPositionOf(26) << 36;
    QTest::newRow("position of 37") << wheelPositionOf(37) << -1;
}

void TestBetItem::wheel()
{
    QFETCH(int, actual);
    QFETCH(int, expected);
    QCOMPARE(actual, expected);
}

// valueToKey gives nullptr for a value that has no key, such as 1 for KTMethodType.
void TestBetItem::enumKeys()
{
    const QMetaEnum types = QMetaEnum::fromType<KTMethodType>();
    QCOMPARE(types.valueToKey(10), "cs");
    QCOMPARE(types.valueToKey(1), nullptr);

    const QMetaEnum ids = QMetaEnum::fromType<KTBetItemID>();
    // 171 keys against 148 catalogue items: the enum also holds range markers such as C_LAST and
    // CH_LAST, and identifiers that have no item, such as SX7 or JETON_1.
    QCOMPARE(ids.keyCount(), 171);
    QCOMPARE(ids.valueToKey(104), "CH7_8");
    QCOMPARE(ids.valueToKey(105), "CH10_11");
    // Range markers are aliases: the real item's key comes first.
    QCOMPARE(ids.valueToKey(301), "CA2");
    QCOMPARE(ids.keyToValue("C_LAST"), 301);
    QCOMPARE(ids.keyToValue("CH_LAST"), 155);

    QCOMPARE(QMetaEnum::fromType<KTMethodSubType>().valueToKey(13), "banker13");
    QCOMPARE(QMetaEnum::fromType<KTTendance>().valueToKey(4), "up");
    QCOMPARE(QMetaEnum::fromType<KTItemColor>().valueToKey(2), "green");
}

QTEST_GUILESS_MAIN(TestBetItem)
#include "tst_betitem.moc"
