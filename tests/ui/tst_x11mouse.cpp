#include "platform/x11mouseservices.h"
#include "x11testwindow.h"

#include <QTest>

// The X11 mouse services against a real X server (Xvfb in the test run).
class TestX11Mouse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void clickReachesTheWindowUnderTheCursor();
    void cursorMoves();
    void buttonAndControlState();
    void withoutDisplay();

private:
    X11TestWindow m_window;
    const QRect m_rect{50, 60, 200, 150};
};

void TestX11Mouse::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QFAIL("This test needs an X display: run it under xvfb-run (tools/dev.sh test does)");
    QVERIFY(m_window.open(m_rect));
}

void TestX11Mouse::clickReachesTheWindowUnderTheCursor()
{
    X11MouseServices services;
    QVERIFY(services.canClick());
    const QPoint target(120, 100);
    services.leftClick(target, 10);

    const QList<X11TestWindow::ButtonEvent> events = m_window.waitForButtons(2, 3000);
    QCOMPARE(events.size(), 2);
    QVERIFY(events.at(0).press);
    QVERIFY(!events.at(1).press);
    for (const auto &event : events) {
        QCOMPARE(event.button, 1);
        QCOMPARE(event.root, target);
    }
    QCOMPARE(services.cursorPosition(), target);
    QVERIFY(!services.leftButtonHeld());

    // A click outside the window does not reach it.
    services.leftClick(m_rect.bottomRight() + QPoint(40, 40), 0);
    QCOMPARE(m_window.waitForButtons(1, 300).size(), 0);
}

void TestX11Mouse::cursorMoves()
{
    X11MouseServices services;
    services.setCursorPosition({300, 280});
    QCOMPARE(services.cursorPosition(), QPoint(300, 280));
    services.setCursorPosition({7, 9});
    QCOMPARE(services.cursorPosition(), QPoint(7, 9));
}

void TestX11Mouse::buttonAndControlState()
{
    X11MouseServices services;
    QVERIFY(!services.leftButtonHeld());
    QVERIFY(!services.controlKeyHeld());
    m_window.setLeftButton(true);
    QVERIFY(services.leftButtonHeld());
    m_window.setLeftButton(false);
    QVERIFY(!services.leftButtonHeld());
    m_window.setControlKey(true);
    QVERIFY(services.controlKeyHeld());
    m_window.setControlKey(false);
    QVERIFY(!services.controlKeyHeld());
    m_window.waitForButtons(2, 100); // the press and release above, wherever the cursor was
}

void TestX11Mouse::withoutDisplay()
{
    X11MouseServices services(":987"); // no such display
    QVERIFY(!services.isConnected());
    QCOMPARE(services.cursorPosition(), QPoint());
    QVERIFY(!services.leftButtonHeld());
    QVERIFY(!services.controlKeyHeld());
    QTest::ignoreMessage(QtWarningMsg, "Mouse clicks need an X11 display with the XTest extension; clicks are dropped");
    services.leftClick({1, 1}, 0);
    services.leftClick({1, 1}, 0); // warned once
}

QTEST_GUILESS_MAIN(TestX11Mouse)
#include "tst_x11mouse.moc"
