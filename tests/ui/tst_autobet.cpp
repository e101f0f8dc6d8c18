// The automatic bet through the facade, on a real engine: the plan of the
// planner inside the program clicked at the calibrated spots with recording
// mouse services, and every way it must click nothing.
#include "recordingmouse.h"

#include "autobet/uicalibrationmodel.h"
#include "autobet/uiconnectmodel.h"
#include "uiwrapper.h"

#include "ktbetplanner.h"
#include "ktcalibration.h"
#include "ktengine.h"

#include <QHttpServer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

namespace {

using KT::KTCalibrationEntry;

KTCalibrationEntry spot(int item, int x, int y, int value = 0)
{
    KTCalibrationEntry entry{item};
    entry.x = x;
    entry.y = y;
    entry.value = value;
    entry.active = true;
    return entry;
}

constexpr QPoint home(900, 900);
constexpr QPoint chip1(40, 600), chip2(80, 600), red(300, 500), black(360, 500);

} // namespace

class TestAutoBet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void clicksThePlan();
    void repeatedSpotIsReachedAgain();
    void controlKeyInterrupts();
    void nothingWhileSuspended();
    void noChipNoBet();
    void stakeTheChipsCannotMake();
    void timeoutClicksNothing();
    void foreignReplyClicksNothing_data();
    void foreignReplyClicksNothing();
    void screensWriteTheCalibration();
    void facadeTakesAnotherCalibration();
    void testerVisitsEverySpot();

private:
    void playRed(bool on);

    std::unique_ptr<KT::KTEngine> m_engine;
    std::unique_ptr<UIWrapper> m_wrapper;
    std::shared_ptr<RecordingMouse> m_mouse = std::make_shared<RecordingMouse>();
    int m_red = -1;
};

void TestAutoBet::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_engine = std::make_unique<KT::KTEngine>();
    m_engine->setConcurrent(true);
    m_engine->reloadMethods();
    MouseServices::setCurrent(m_mouse);
    m_wrapper = std::make_unique<UIWrapper>(nullptr);
    m_red = m_wrapper->getMethodId(QStringLiteral("1 - Rouge"));
    QVERIFY(m_red >= 0);
}

void TestAutoBet::init()
{
    KT::KTCalibration *calibration = m_wrapper->calibrationData();
    calibration->reset();
    calibration->setItems({spot(10001, chip1.x(), chip1.y(), 10), spot(10002, chip2.x(), chip2.y(), 50),
                           spot(1000, red.x(), red.y()), spot(1001, black.x(), black.y())});
    calibration->setMouseClickDelay(10); // the quickest the screen offers, and seen in the recorded clicks
    m_mouse->clear();
    m_mouse->moveTo(home);
}

void TestAutoBet::cleanup()
{
    playRed(false);
    m_engine->setSuspended(false);
    KT::KTFinancial money = m_engine->financial();
    money.csConfig.jeton = money.csConfig.jetonOrigine = 10;
    m_engine->setFinancial(money);
}

void TestAutoBet::cleanupTestCase()
{
    m_wrapper.reset();
    MouseServices::setCurrent(nullptr);
}

void TestAutoBet::playRed(bool on)
{
    m_engine->setMethodActive(m_red, on);
    QTRY_COMPARE(m_engine->itemsToPlay().isEmpty(), !on);
}

void TestAutoBet::clicksThePlan()
{
    playRed(true); // red at one chip of 0.10
    QVERIFY(m_wrapper->bet());
    const QList<RecordingMouse::Click> clicks = m_mouse->clicks();
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks[0], (RecordingMouse::Click{chip1, 10}));
    QCOMPARE(clicks[1], (RecordingMouse::Click{red, 10}));
    QCOMPARE(m_mouse->cursorPosition(), home); // put back
}

void TestAutoBet::repeatedSpotIsReachedAgain()
{
    KT::KTFinancial money = m_engine->financial();
    money.csConfig.jeton = money.csConfig.jetonOrigine = 30; // three chips of 0.10 on red
    m_engine->setFinancial(money);
    playRed(true);
    QTRY_COMPARE(m_engine->itemsToPlay().value(0).stake, KT::KTMoney(30));
    QVERIFY(m_wrapper->bet());
    const auto at = [](QPoint p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); };
    QCOMPARE(m_mouse->events(),
             (QStringList{"c " + at(chip1), "c " + at(red), "m " + at(home), "c " + at(red), "m " + at(home),
                          "c " + at(red), "m " + at(home)}));
}

void TestAutoBet::controlKeyInterrupts()
{
    KT::KTFinancial money = m_engine->financial();
    money.csConfig.jeton = money.csConfig.jetonOrigine = 30;
    m_engine->setFinancial(money);
    playRed(true);
    QTRY_COMPARE(m_engine->itemsToPlay().value(0).stake, KT::KTMoney(30));
    m_mouse->holdControlAfter(2);
    QTest::ignoreMessage(QtWarningMsg, "INTERRUPTED by CTRL after 2 of 4 clicks");
    QVERIFY(m_wrapper->bet()); // interrupted is still an end
    QCOMPARE(m_mouse->clicks().size(), 2);
    QCOMPARE(m_mouse->cursorPosition(), home);
}

void TestAutoBet::nothingWhileSuspended()
{
    playRed(true);
    m_engine->setSuspended(true);
    QTRY_VERIFY(m_engine->suspended());
    QVERIFY(m_wrapper->bet());
    QVERIFY(m_mouse->clicks().isEmpty());
}

void TestAutoBet::noChipNoBet()
{
    playRed(true);
    KTCalibrationEntry first = spot(10001, chip1.x(), chip1.y(), 10);
    first.active = false; // and every chip above it
    m_wrapper->calibrationData()->setItems({first});
    QTest::ignoreMessage(QtWarningMsg, "No chip is calibrated: nothing can be placed");
    QVERIFY(!m_wrapper->bet());
    QVERIFY(m_mouse->clicks().isEmpty());
}

void TestAutoBet::stakeTheChipsCannotMake()
{
    KT::KTFinancial money = m_engine->financial();
    money.csConfig.jeton = money.csConfig.jetonOrigine = 15; // chips of 0.10 and 0.50
    m_engine->setFinancial(money);
    playRed(true);
    QTRY_COMPARE(m_engine->itemsToPlay().value(0).stake, KT::KTMoney(15));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^ERR .*: A stake of 15 on .* cannot be made with the chips")));
    QVERIFY(m_wrapper->bet());
    QVERIFY(m_mouse->clicks().isEmpty());
}

void TestAutoBet::timeoutClicksNothing()
{
    // A service that takes the connection and never answers.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    KT::KTCalibration *calibration = m_wrapper->calibrationData();
    calibration->setPlannerUrl(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    calibration->setPlannerTimeoutMs(300);
    playRed(true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ERR ")));
    QVERIFY(m_wrapper->bet());
    QVERIFY(m_mouse->clicks().isEmpty());
    calibration->setPlannerUrl({});
    calibration->setPlannerTimeoutMs(KT::KTCalibration::defaultPlannerTimeout);
}

void TestAutoBet::foreignReplyClicksNothing_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("warning");
    const QString refused = QStringLiteral("^Plan refused: ");
    QTest::newRow("an unknown spot") << QByteArray(R"({"items":[10001, 1000, 99999]})") << refused;
    QTest::newRow("not a plan") << QByteArray(R"({"clicks":[10001, 1000]})") << refused;
    QTest::newRow("not JSON") << QByteArray("10001,1000") << refused;
    QByteArray many = R"({"items":[10001)";
    for (int i = 0; i < 600; ++i)
        many += ",1000";
    QTest::newRow("more clicks than a bet may take") << QByteArray(many + "]}") << refused;
    // A spot of the table that was never calibrated: not a part of the bet either.
    QTest::newRow("a spot not calibrated") << QByteArray(R"({"items":[10001, 1000, 17]})")
                                           << QStringLiteral("^No calibration for N17: nothing is clicked$");
}

void TestAutoBet::foreignReplyClicksNothing()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, warning);
    // The service answers from a thread of its own, made and ended there: the
    // request waits on this one.
    QThread serviceThread;
    serviceThread.start();
    QObject there;
    there.moveToThread(&serviceThread);
    QHttpServer *service = nullptr;
    quint16 port = 0;
    QMetaObject::invokeMethod(
        &there,
        [&] {
            service = new QHttpServer;
            service->route(QStringLiteral("/games/1"),
                           [reply] { return QHttpServerResponse("application/json", reply); });
            port = service->listen(QHostAddress::LocalHost);
        },
        Qt::BlockingQueuedConnection);
    QVERIFY(port != 0);
    KT::KTCalibration *calibration = m_wrapper->calibrationData();
    calibration->setPlannerUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
    playRed(true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QVERIFY(m_wrapper->bet());
    QTest::qWait(200); // the service sees the connection closed
    QThread *here = thread();
    QMetaObject::invokeMethod(
        &there,
        [&] {
            delete service;
            there.moveToThread(here); // back, to be destroyed here
        },
        Qt::BlockingQueuedConnection);
    serviceThread.quit();
    serviceThread.wait();
    QVERIFY(m_mouse->clicks().isEmpty());
    calibration->setPlannerUrl({});
}

void TestAutoBet::screensWriteTheCalibration()
{
    QQmlEngine qml;
    qml.rootContext()->setContextProperty(QStringLiteral("calibration"), m_wrapper->calibration());
    QQmlComponent component(&qml);
    component.setData(R"(
        import QtQml
        QtObject {
            function writeChip() {
                calibration.jeton_3 = { itemId: 10003, value: 200, x: 120, y: 600, active: true }
            }
            function writeDelay(ms) { calibration.mouseClickDelay = ms }
            function chipActive(key) { return calibration[key].active }
        })",
                      QUrl());
    std::unique_ptr<QObject> screen(component.create());
    QVERIFY2(screen, qPrintable(component.errorString()));
    KT::KTCalibration *calibration = m_wrapper->calibrationData();
    calibration->setItems({spot(10002, chip2.x(), chip2.y(), 50)});
    KTCalibrationEntry second = *calibration->entry(10002);
    second.active = false;
    calibration->setItems({second}); // chips 2 to 8 off, chip 1 on
    QMetaObject::invokeMethod(screen.get(), "writeChip");
    QCOMPARE(calibration->jetonValues(), (QList<int>{10, 50, 200, 0, 0, 0, 0, 0})); // chip 2 came back with it
    QVariant active;
    QMetaObject::invokeMethod(screen.get(), "chipActive", Q_RETURN_ARG(QVariant, active), Q_ARG(QVariant, "jeton_2"));
    QVERIFY(active.toBool()); // the key refreshed from the calibration
    calibration->setSpecialDelayMode(true);
    QMetaObject::invokeMethod(screen.get(), "writeDelay", Q_ARG(QVariant, 500));
    QCOMPARE(m_wrapper->calibration()->value(QStringLiteral("mouseClickDelay")).toInt(), 39);
    calibration->setSpecialDelayMode(false);
    QCOMPARE(calibration->mouseClickDelay(), 10);
}

// The facade's calibration is writable: another model's calibration becomes the
// engine's, and every change of the engine's calibration is signalled.
void TestAutoBet::facadeTakesAnotherCalibration()
{
    QSignalSpy changed(m_wrapper.get(), &UIWrapper::calibrationChanged);
    KT::KTCalibration other;
    other.setItems({spot(10001, 45, 610, 20), spot(1000, 310, 505), spot(1001, 370, 505)});
    other.setToggleJetonMode(true);
    other.setMouseClickDelay(250);
    UICalibrationModel otherModel(&other);

    QVERIFY(m_wrapper->setProperty("calibration", QVariant::fromValue(&otherModel)));
    KT::KTCalibration *calibration = m_wrapper->calibrationData();
    QCOMPARE(calibration->items(), other.items());
    QCOMPARE(calibration->mouseClickDelay(), 250);
    QVERIFY(calibration->toggleJetonMode());
    QVERIFY(changed.size() > 0);
    QCOMPARE(m_wrapper->calibration()->value(QStringLiteral("jeton_1")).value<UICalibrationItem>().x, 45.0);
    QVERIFY(m_wrapper->calibration() != &otherModel); // the screens keep reading the facade's own

    // A change made elsewhere is signalled too.
    changed.clear();
    calibration->setMouseClickDelay(300);
    QCOMPARE(changed.size(), 1);
    calibration->setToggleJetonMode(false);
}

// "Tester": the cursor visits the calibrated spots, chips first, without a
// click, and comes back.
void TestAutoBet::testerVisitsEverySpot()
{
    QCOMPARE(m_wrapper->testCalibration(), 4);
    const auto at = [](QPoint p) { return QStringLiteral("m %1,%2").arg(p.x()).arg(p.y()); };
    QTRY_COMPARE(m_mouse->events(), (QStringList{at(chip1), at(chip2), at(red), at(black), at(home)}));
    QVERIFY(m_mouse->clicks().isEmpty());
}

QTEST_MAIN(TestAutoBet)
#include "tst_autobet.moc"
