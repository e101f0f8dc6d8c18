// The bet-planning rules: stakes into chip clicks, the requests and replies
// they read, and what they refuse.
#include "ktbetplanner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace Planner = KT::KTBetPlanner;

namespace {

constexpr int J1 = 10001, J2 = 10002, DBL = 2001;

QList<int> chipValues(std::initializer_list<int> active)
{
    QList<int> values(active);
    values.resize(8, 0);
    return values;
}

} // namespace

class TestBetPlanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plans_data();
    void plans();
    void malformedRequests_data();
    void malformedRequests();
    void requestRoundTrip();
    void replies_data();
    void replies();
};

using Items = QList<Planner::Item>;

void TestBetPlanner::plans_data()
{
    QTest::addColumn<Items>("items");
    QTest::addColumn<QList<int>>("chips");
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<QList<int>>("clicks"); // empty with an error expected: see "fails"
    QTest::addColumn<bool>("fails");
    QTest::addColumn<bool>("doubleButton");

    QTest::newRow("nothing to bet") << Items{} << chipValues({10, 50}) << false << QList<int>{} << false << true;
    QTest::newRow("one chip, spots in the engine's order")
        << Items{{5, 30, 0}, {1000, 10, 0}} << chipValues({10, 50}) << false << QList<int>{J1, 5, 5, 5, 1000} << false << true;
    QTest::newRow("largest chips first")
        << Items{{17, 70, 0}} << chipValues({10, 50}) << false << QList<int>{J2, 17, J1, 17, 17} << false << true;
    QTest::newRow("a chip selected once for every spot it goes on")
        << Items{{17, 60, 0}, {20, 50, 0}} << chipValues({10, 50}) << false << QList<int>{J2, 17, 20, J1, 17} << false << true;
    QTest::newRow("the double button when it saves clicks")
        << Items{{5, 20, 0}, {8, 20, 0}, {11, 20, 0}} << chipValues({10}) << false << QList<int>{J1, 5, 8, 11, DBL}
        << false << true;
    QTest::newRow("fewest chips, not the largest first")
        << Items{{5, 60, 0}} << chipValues({30, 40}) << false << QList<int>{J1, 5, 5} << false << true;
    QTest::newRow("toggling chips are unselected after their spots")
        << Items{{5, 60, 0}} << chipValues({10, 50}) << true << QList<int>{J2, 5, J2, J1, 5, J1} << false << true;
    QTest::newRow("a stake of no chip is left out")
        << Items{{5, 0, 0}, {6, 10, 0}} << chipValues({10}) << false << QList<int>{J1, 6} << false << true;
    QTest::newRow("a stake the chips cannot make") << Items{{5, 15, 0}} << chipValues({10, 50}) << false
                                                   << QList<int>{} << true << true;
    QTest::newRow("no chip in use") << Items{{5, 10, 0}} << chipValues({}) << false << QList<int>{} << true << true;
    QTest::newRow("more clicks than a bet may take")
        << Items{{5, 1001, 0}} << chipValues({1}) << false << QList<int>{} << true << true;
    QTest::newRow("a table without the double button")
        << Items{{5, 20, 0}, {8, 20, 0}} << chipValues({10}) << false << QList<int>{J1, 5, 5, 8, 8} << false << false;
    // 997 clicks whole, 500 with half the stake and the double button.
    QList<int> halves{J1};
    halves << QList<int>(498, 5) << DBL;
    QTest::newRow("the double button when the whole stakes take too many clicks")
        << Items{{5, 996, 0}} << chipValues({1}) << false << halves << false << true;
}

void TestBetPlanner::plans()
{
    QFETCH(Items, items);
    QFETCH(QList<int>, chips);
    QFETCH(bool, toggle);
    QFETCH(QList<int>, clicks);
    QFETCH(bool, fails);
    QFETCH(bool, doubleButton);

    QString error;
    const std::optional<QList<int>> plan = Planner::plan({items, toggle, chips, doubleButton}, &error);
    QCOMPARE(!plan.has_value(), fails);
    if (fails)
        QVERIFY(!error.isEmpty());
    else
        QCOMPARE(*plan, clicks);
}

void TestBetPlanner::malformedRequests_data()
{
    QTest::addColumn<QByteArray>("body");
    const QByteArray chips = R"("jetonValues":[10,50,0,0,0,0,0,0])";
    QTest::newRow("not JSON") << QByteArray("{items: [");
    QTest::newRow("an array") << QByteArray("[1, 2]");
    QTest::newRow("no items") << QByteArray("{" + chips + "}");
    QTest::newRow("items not an array") << QByteArray(R"({"items":{"id":5},)" + chips + "}");
    QTest::newRow("an id in text") << QByteArray(R"({"items":[{"id":"5","bet":10}],)" + chips + "}");
    QTest::newRow("a negative stake") << QByteArray(R"({"items":[{"id":5,"bet":-10}],)" + chips + "}");
    QTest::newRow("a fractional stake") << QByteArray(R"({"items":[{"id":5,"bet":1.5}],)" + chips + "}");
    QTest::newRow("a stake too large") << QByteArray(R"({"items":[{"id":5,"bet":1e12}],)" + chips + "}");
    QTest::newRow("not a spot") << QByteArray(R"({"items":[{"id":99,"bet":10}],)" + chips + "}");
    QTest::newRow("a chip as a spot") << QByteArray(R"({"items":[{"id":10001,"bet":10}],)" + chips + "}");
    QTest::newRow("seven chips") << QByteArray(R"({"items":[],"jetonValues":[10,50,0,0,0,0,0]})");
    QTest::newRow("toggle mode in text")
        << QByteArray(R"({"items":[],"toggleJetonMode":"yes",)" + chips + "}");
    QTest::newRow("double button in text") << QByteArray(R"({"items":[],"doubleButton":1,)" + chips + "}");
    QByteArray many = R"({"items":[)";
    for (int i = 0; i < 100000; ++i)
        many += R"({"id":5,"bet":10},)";
    many.chop(1);
    QTest::newRow("a huge array") << QByteArray(many + "]," + chips + "}");
}

void TestBetPlanner::malformedRequests()
{
    QFETCH(QByteArray, body);
    QString error;
    QVERIFY(!Planner::parse(body, &error));
    QVERIFY(!error.isEmpty());
}

void TestBetPlanner::requestRoundTrip()
{
    const Planner::Request request{{{5, 30, 2}, {1000, 10, 0}}, true, chipValues({10, 50, 100}), false};
    const QByteArray body = Planner::serialize(request);
    QVERIFY(body.contains('\n')); // indented, as the program sends it
    const std::optional<Planner::Request> read = Planner::parse(body);
    QVERIFY(read);
    QCOMPARE(read->items.size(), 2);
    QCOMPARE(read->items[0].id, 5);
    QCOMPARE(read->items[0].bet, 30);
    QCOMPARE(read->items[0].flags, 2);
    QVERIFY(read->toggleJetonMode);
    QCOMPARE(read->jetonValues, request.jetonValues);
    QVERIFY(!read->doubleButton);
    // A body without the field, as another program sends it: the button may be used.
    QVERIFY(Planner::parse(R"({"items":[],"jetonValues":[10,0,0,0,0,0,0,0]})")->doubleButton);
}

void TestBetPlanner::replies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("chips, spots and the double button") << QByteArray(R"({"items":[10001,5,5,2001]})") << true;
    QTest::newRow("nothing to click") << QByteArray(R"({"items":[]})") << true;
    QTest::newRow("not an object") << QByteArray("[10001, 5]") << false;
    QTest::newRow("no items") << QByteArray(R"({"clicks":[5]})") << false;
    QTest::newRow("an unknown identifier") << QByteArray(R"({"items":[10001,99999]})") << false;
    QTest::newRow("a number in text") << QByteArray(R"({"items":["5"]})") << false;
    QJsonArray many;
    for (int i = 0; i < Planner::maxClicks + 1; ++i)
        many.append(5);
    QTest::newRow("more clicks than a bet may take")
        << QJsonDocument(QJsonObject{{QStringLiteral("items"), many}}).toJson() << false;
}

void TestBetPlanner::replies()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, accepted);
    QString error;
    const std::optional<QList<int>> clicks = Planner::parseReply(body, &error);
    QCOMPARE(clicks.has_value(), accepted);
    QCOMPARE(error.isEmpty(), accepted);
    if (accepted)
        QCOMPARE(Planner::replyBody(*clicks), QJsonDocument::fromJson(body).toJson(QJsonDocument::Compact));
}

QTEST_GUILESS_MAIN(TestBetPlanner)
#include "tst_betplanner.moc"
