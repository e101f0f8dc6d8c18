#include "uimainwindow.h"
#include "uishell.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

// Where the main window goes at start: always on a screen, its header in reach.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placedOnScreen_data();
    void placedOnScreen();
    void startsOnScreenWhenScaled();
};

void TestWindowPlacement::placedOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QList<QRect>>("areas"); // available areas, the primary screen's first
    QTest::addColumn<QPoint>("expected");

    // A screen with a panel on its top and one on its left.
    const QRect one(40, 30, 1240, 994);
    const QList<QRect> single{one};
    // A second screen on the right of the first, its top lower.
    const QList<QRect> two{one, QRect(1280, 200, 1920, 1080)};

    QTest::newRow("inside") << QRect(100, 100, 430, 720) << single << QPoint(100, 100);
    QTest::newRow("above the top") << QRect(100, -208, 430, 720) << single << QPoint(100, 30);
    QTest::newRow("left of the left edge") << QRect(-50, 100, 430, 720) << single << QPoint(40, 100);
    QTest::newRow("past the right edge") << QRect(1000, 100, 430, 720) << single << QPoint(850, 100);
    QTest::newRow("below the bottom") << QRect(100, 500, 430, 720) << single << QPoint(100, 304);
    QTest::newRow("off a corner") << QRect(1200, 900, 430, 720) << single << QPoint(850, 304);
    // Larger than the screen: the header and the left edge stay in reach.
    QTest::newRow("taller than the screen") << QRect(100, -104, 430, 1200) << single << QPoint(100, 30);
    QTest::newRow("larger than the screen") << QRect(500, 400, 1500, 1200) << single << QPoint(40, 30);
    // On no screen at all: on the primary one.
    QTest::newRow("on no screen") << QRect(5000, 4000, 430, 720) << two << QPoint(850, 304);
    QTest::newRow("far left of every screen") << QRect(-3000, 100, 430, 720) << two << QPoint(40, 100);
    // Mostly on the second screen: kept on that one.
    QTest::newRow("second screen") << QRect(1500, 100, 430, 720) << two << QPoint(1500, 200);
    QTest::newRow("past the second screen") << QRect(3100, 600, 430, 720) << two << QPoint(2770, 560);
}

void TestWindowPlacement::placedOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QList<QRect>, areas);
    QFETCH(QPoint, expected);
    QCOMPARE(UIMainWindow::placedOnScreen(frame, areas), expected);
}

// The program as it starts, at the scale main() set: the window lies within
// the screen's available area, or at least its header does.
void TestWindowPlacement::startsOnScreenWhenScaled()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("Needs an X display (run under xvfb-run)");
    QSettings().clear(); // no saved position: the window is centred
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    UIShell shell;
    QCOMPARE(shell.start(), 0);
    UIMainWindow *window = shell.window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect frame = window->geometry();
    QVERIFY2(frame.top() >= available.top(), qPrintable(QStringLiteral("top %1").arg(frame.top())));
    QVERIFY2(frame.left() >= available.left(), qPrintable(QStringLiteral("left %1").arg(frame.left())));
    if (frame.width() <= available.width())
        QVERIFY2(frame.right() <= available.right(), qPrintable(QStringLiteral("right %1").arg(frame.right())));
    if (frame.height() <= available.height())
        QVERIFY(frame.bottom() <= available.bottom());
}

int main(int argc, char **argv)
{
    // Twice the scale, as on the player's screen where the window first opened
    // above the top edge: a 1280x1024 display is then 640x512 to the window.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QStandardPaths::setTestModeEnabled(true); // settings in a test folder
    UIShell::prepareProcess();
    QGuiApplication app(argc, argv);
    UIShell::setIdentity();
    TestWindowPlacement test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowplacement.moc"
