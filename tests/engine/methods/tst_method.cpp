#include "ktmethod.h"
#include "ktmethodcontext.h"
#include "ktmethodinterfaces.h"

#include <QTest>

using namespace KT;

class TestMethod : public QObject
{
    Q_OBJECT

private slots:
    void keyDerivation_data();
    void keyDerivation();
    void setItemsKeepsDuplicates();
    void emptyItems();
    void setNumbers();
    void centreNumber();
    void contextBounds_data();
    void contextBounds();
};

void TestMethod::keyDerivation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expectedKey");
    QTest::addColumn<QString>("expectedContext");

    const int green = int(KTMethodSubType::green1);
    const int perso = int(KTMethodSubType::purpleperso4);
    QTest::newRow("slash and blanks") << "1 - Hawks(R/N)" << green << "" << "" << "1---hawks(r-n)" << "1---hawks(r-n)";
    QTest::newRow("user method") << "Test import" << perso << "" << "" << "/perso/test-import" << "/perso/test-import";
    QTest::newRow("latin-1 accents kept") << "Écart Max" << green << "" << "" << "écart-max" << "écart-max";
    QTest::newRow("explicit key unchanged") << "Loi Tiers 5" << green << "MethodeLoiDuTiers" << "Key As Is"
                                            << "Key As Is" << "MethodeLoiDuTiers";
}

void TestMethod::keyDerivation()
{
    QFETCH(QString, name);
    QFETCH(int, subType);
    QFETCH(QString, context);
    QFETCH(QString, key);
    QFETCH(QString, expectedKey);
    QFETCH(QString, expectedContext);

    const KTMethod method(name, KTMethodType::plein, KTMethodSubType(subType), context, key);
    QCOMPARE(method.key(), expectedKey);
    QCOMPARE(method.context(), expectedContext);
    QCOMPARE(method.name(), name);
    QCOMPARE(method.methodId(), -1);
    QCOMPARE(method.blockPercent(), 85);
    QCOMPARE(method.ecartNotif(), 6);
    QCOMPARE(method.maxDomBlocks(), 2);
}

void TestMethod::setItemsKeepsDuplicates()
{
    KTMethod method(QStringLiteral("m"), KTMethodType::cheval, KTMethodSubType::green1);
    method.setItems({KTBetItemID::CH2_3, KTBetItemID::T1});
    QCOMPARE(method.numbers(), (QList<int>{2, 3, 1, 2, 3}));
    QCOMPARE(method.items(), (QList<KTBetItemID>{KTBetItemID::CH2_3, KTBetItemID::T1}));
    QVERIFY(method.isWinningNumber(2, false));
    QVERIFY(method.isWinningNumber(1, false));
    QVERIFY(!method.isWinningNumber(4, false));
    QVERIFY(!method.isWinningNumber(0, false));
    QVERIFY(method.isWinningNumber(0, true));
}

void TestMethod::emptyItems()
{
    KTMethod method(QStringLiteral("m"), KTMethodType::plein, KTMethodSubType::green1);
    method.setItems({KTBetItemID::N7, KTBetItemID::N8});
    method.setCentreNumber(8);
    QCOMPARE(method.centreNumber(), 8);

    method.setItems({});
    QVERIFY(method.numbers().isEmpty());
    QCOMPARE(method.centreNumber(), -1);
    for (int n = 1; n <= 36; ++n)
        QVERIFY(!method.isWinningNumber(n, true));
    QVERIFY(!method.isWinningNumber(0, false));
    QVERIFY(method.isWinningNumber(0, true));
}

void TestMethod::setNumbers()
{
    KTMethod method(QStringLiteral("m"), KTMethodType::plein, KTMethodSubType::green1);
    method.setItems({KTBetItemID::DZ1});
    method.setNumbers({5, 5, 40}, false);
    QCOMPARE(method.numbers(), (QList<int>{5, 5, 40}));
    QCOMPARE(method.items(), QList<KTBetItemID>{KTBetItemID::DZ1});
    QVERIFY(method.hasNumber(40));
    // The same items again: their numbers replace the ones set since.
    method.setItems({KTBetItemID::DZ1});
    QCOMPARE(method.numbers(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    QVERIFY(!method.hasNumber(40));
    method.setNumbers({5, 5, 40}, false);

    method.setCentreNumber(5);
    method.setNumbers({3, 9}, true);
    QCOMPARE(method.items(), (QList<KTBetItemID>{KTBetItemID::N3, KTBetItemID::N9}));
    QCOMPARE(method.centreNumber(), -1);
}

void TestMethod::centreNumber()
{
    KTMethod method(QStringLiteral("Voisins 7"), KTMethodType::plein, KTMethodSubType::green1);
    method.setNumbers({28, 7, 29}, true);
    method.setCentreNumber(7);
    QCOMPARE(method.centreNumber(), 7);

    QTest::ignoreMessage(QtWarningMsg, "Center num not in winning nums: 12 Voisins 7");
    method.setCentreNumber(12);
    QCOMPARE(method.centreNumber(), -1);

    method.setCentreNumber(29);
    method.setCentreNumber(-1);
    QCOMPARE(method.centreNumber(), -1);
}

void TestMethod::contextBounds_data()
{
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<int>("expectedValue");

    QTest::newRow("first") << 3 << 0 << 3 << 11;
    QTest::newRow("last visible") << 3 << 2 << 3 << 13;
    QTest::newRow("index -1") << 3 << -1 << 3 << -1;
    QTest::newRow("index count") << 3 << 3 << 3 << -1;
    QTest::newRow("replay hides later results") << 2 << 2 << 2 << -1;
    QTest::newRow("visible past the list is clamped") << 9 << 4 << 4 << -1;
    QTest::newRow("nothing visible") << 0 << 0 << 0 << -1;
}

void TestMethod::contextBounds()
{
    QFETCH(int, visible);
    QFETCH(int, index);
    QFETCH(int, expectedCount);
    QFETCH(int, expectedValue);

    const KTGameSnapshot game{{11, 12, 13, 14}, {}};
    const KTMethodProcessContext context(nullptr, game, visible);
    QCOMPARE(context.count(), expectedCount);
    QCOMPARE(context.valueAt(index), expectedValue);
    QVERIFY(!context.addZero());
    QVERIFY(context.methodStates().isEmpty());
}

QTEST_GUILESS_MAIN(TestMethod)
#include "tst_method.moc"
