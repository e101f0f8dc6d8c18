/*
 * Tests a polling mouse tracker and the main window that uses it, driving both from a recording
 * mouse whose position and button state each test scripts. Before each test, init installs a fresh
 * recording mouse as the current mouse service, and cleanup removes it, so trackers and windows
 * built inside a test read that scripted mouse. One test calls checkMouse by hand to control every
 * poll. The window tests instead wait whole multiples of pollInterval so that polling notices a
 * scripted press and release. The remaining window tests check the stay-on-top flags and the
 * rounded window mask.
 */
#include "mousetracker.h"
#include "nativewindow.h"
#include "recordingmouse.h"
#include "uimainwindow.h"

#include <QSignalSpy>
#include <QTest>

class TestMouseTracker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pressHeldIsOneClickAtRelease();
    void clicksInsideTheWindowAreDropped();
    void captureTwiceDeliversOnce();
    void captureOff();
    void stayOnTop();
    void roundedMask();

private:
    void click(QPoint at);

    // The same object is handed to MouseServices, so a position or button change made here is what
    // the code under test reads on its next poll.
    std::shared_ptr<RecordingMouse> m_mouse;
};

void TestMouseTracker::init()
{
    m_mouse = std::make_shared<RecordingMouse>();
    MouseServices::setCurrent(m_mouse);
}

void TestMouseTracker::cleanup()
{
    MouseServices::setCurrent(nullptr);
}

// A press held over several polls of the tracker, released at `at`.
void TestMouseTracker::click(QPoint at)
{
    // Starting the press 5,5 away from `at` shows that the reported point is where the button is
    // released.
    m_mouse->moveTo(at + QPoint(5, 5)); // where the press began
    m_mouse->hold(true);
    // Holding for five poll intervals spans several polls, as a real held press would.
    QTest::qWait(5 * MouseTracker::pollInterval);
    m_mouse->moveTo(at);
    m_mouse->hold(false);
    QTest::qWait(3 * MouseTracker::pollInterval); // the tracker sees the release
}

void TestMouseTracker::pressHeldIsOneClickAtRelease()
{
    MouseTracker tracker(m_mouse);
    QSignalSpy clicked(&tracker, &MouseTracker::mouseClicked);
    m_mouse->moveTo({10, 20});
    m_mouse->hold(true);
    // Four polls with the button down emit nothing, because a click is reported only once the
    // button is released.
    for (int tick = 0; tick < 4; ++tick)
        tracker.checkMouse();
    QCOMPARE(clicked.size(), 0);
    m_mouse->moveTo({30, 40});
    m_mouse->hold(false);
    // Two polls after the release give exactly one click, at the release point (30,40), not at the
    // press point (10,20).
    tracker.checkMouse();
    tracker.checkMouse();
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toPoint(), QPoint(30, 40));

    // Switching the tracker on or off forgets a press in progress.
    m_mouse->hold(true);
    tracker.checkMouse();
    tracker.setActive(false);
    m_mouse->hold(false);
    tracker.checkMouse();
    // The release after deactivation adds nothing, so the count stays at 1.
    QCOMPARE(clicked.size(), 1);
}

void TestMouseTracker::clicksInsideTheWindowAreDropped()
{
    UIMainWindow window;
    window.setGeometry(100, 100, 430, 720);
    QSignalSpy captured(&window, &UIMainWindow::capturedClick);
    window.setMouseCapture(true);
    QVERIFY(window.mouseCapture());

    // The window logs every captured point, so both debug lines are expected. Only (900,50) is
    // delivered, because (200,300) lies inside the window's 100..530 by 100..820 area.
    QTest::ignoreMessage(QtDebugMsg, "Mouse captured 200 300");
    click({200, 300});
    QTest::ignoreMessage(QtDebugMsg, "Mouse captured 900 50");
    click({900, 50});
    QTRY_COMPARE(captured.size(), 1);
    QCOMPARE(captured.at(0).at(0).toPoint(), QPoint(900, 50));
}

void TestMouseTracker::captureTwiceDeliversOnce()
{
    UIMainWindow window;
    window.setGeometry(0, 0, 430, 720);
    QSignalSpy changed(&window, &UIMainWindow::mouseCaptureChanged);
    QSignalSpy captured(&window, &UIMainWindow::capturedClick);
    window.setMouseCapture(true);
    // Enabling capture a second time emits no further change and must not double the delivery,
    // which the extra wait below confirms.
    window.setMouseCapture(true);
    QCOMPARE(changed.size(), 1);

    click({1000, 500});
    QTRY_COMPARE(captured.size(), 1);
    QTest::qWait(5 * MouseTracker::pollInterval);
    QCOMPARE(captured.size(), 1);
}

void TestMouseTracker::captureOff()
{
    UIMainWindow window;
    window.setGeometry(0, 0, 430, 720);
    QSignalSpy captured(&window, &UIMainWindow::capturedClick);
    window.setMouseCapture(true);
    window.setMouseCapture(false);
    QVERIFY(!window.mouseCapture());
    click({1000, 500});
    QTest::qWait(5 * MouseTracker::pollInterval);
    QCOMPARE(captured.size(), 0);
}

void TestMouseTracker::stayOnTop()
{
    UIMainWindow window;
    QSignalSpy changed(&window, &UIMainWindow::stayOnTopChanged);
    window.setStayOnTop(true);
    QVERIFY(window.stayOnTop());
    QVERIFY(window.flags().testFlag(Qt::FramelessWindowHint));
    window.setStayOnTop(false);
    window.setStayOnTop(false);
    QVERIFY(!window.stayOnTop());
    QVERIFY(!window.flags().testFlag(Qt::WindowStaysOnTopHint));
    // Three emissions are expected for the three calls, including the repeated false.
    QCOMPARE(changed.size(), 3);
}

void TestMouseTracker::roundedMask()
{
    UIMainWindow window;
    window.resize(430, 720);
    const QRegion mask = window.mask();
    // In a 430 by 720 window the centre and the middle of the top edge lie inside the mask.
    QVERIFY(mask.contains(QPoint(215, 360)));
    QVERIFY(mask.contains(QPoint(215, 0)));  // the middle of the top edge
    QVERIFY(!mask.contains(QPoint(0, 0)));   // the corners are cut
    QVERIFY(!mask.contains(QPoint(429, 719)));
    window.resize(300, 200); // the mask follows the size
    // At 300 by 200 the corner (299,199) is cut, the bottom-edge middle (150,199) is kept, and
    // (150,250) lies beyond the window.
    QVERIFY(!window.mask().contains(QPoint(299, 199)));
    QVERIFY(window.mask().contains(QPoint(150, 199)));
    QVERIFY(!window.mask().contains(QPoint(150, 250)));
}

QTEST_MAIN(TestMouseTracker)
#include "tst_mousetracker.moc"
