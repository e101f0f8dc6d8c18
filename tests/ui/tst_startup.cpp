/*
 * Runs the program's start-up and its main window end to end: UIShell builds the engine, the
 * navigator, the QML engine and the window inside this process, and each test drives them as a
 * player would. initTestCase requires the xcb platform and puts QStandardPaths in test mode before
 * any shell exists. init clears QSettings, so each test function and data row starts with no saved
 * settings. The static helpers find the page stack by object name, read its current page, and
 * click items at their centre; waitForTheHeader runs after a page arrives and before its header is
 * clicked. Restart tests let a first shell go out of scope and start a second one that reads what
 * the first left on disk, while the signal and help tests launch separate processes and check how
 * they exit and what they print.
 */
#include "uimainwindow.h"
#include "uinavigator.h"
#include "uishell.h"
#include "uiroutes.h"
#include "uiwrapper.h"

#include "ktcalibration.h"
#include "ktengine.h"
#include "ktuserfiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleHints>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <csignal>

// The program's start-up on a real X display (Xvfb in the test run).
class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void startsOnHome_data();
    void startsOnHome();
    void everyRouteLoads();
    void savedPosition_data();
    void savedPosition();
    void pageHeader();
    void doubleClickOnBackStaysInTheGame_data();
    void doubleClickOnBackStaysInTheGame();
    void closeWorksOverADialog();
    void screensReadTheModels();
    void missingIconsStopBeforeTheWindow();
    void userMethodSurvivesRestart();
    void damagedFilesAreTold_data();
    void damagedFilesAreTold();
    void calibrationSurvivesRestart();
    void signalsQuitCleanly_data();
    void signalsQuitCleanly();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();

private:
    static QQuickItem *stack(UIShell &shell);
    static QQuickItem *currentPage(QQuickItem *stack);
    static void clickCentre(QQuickWindow *window, QQuickItem *item);
    /// A page's header takes no click for a double-click's time after the page comes.
    static void waitForTheHeader();
};

// Runs once before every test. It fails the whole run unless the platform is xcb, because the
// exposure, mouse and window-position checks need a real X server. Test mode has to be on before
// the first shell or QSettings is created, and prepareProcess and setIdentity are called once here
// for all the shells the tests make.
void TestStartup::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb")
        QFAIL("This test needs an X display: run it under xvfb-run (tools/dev.sh test does)");
    QStandardPaths::setTestModeEnabled(true); // settings and player files in a test folder
    UIShell::prepareProcess();
    UIShell::setIdentity();
}

void TestStartup::init()
{
    // The default QSettings is cleared before each test function and each data row, so a window
    // position, language or stay-on-top flag written by an earlier case does not carry over.
    QSettings().clear();
}

QQuickItem *TestStartup::stack(UIShell &shell)
{
    // Returns null when the shell has no window, as after a failed start. Otherwise it looks the
    // stack item up by the object name "appStack", which the QML has to keep.
    return shell.window() ? shell.window()->findChild<QQuickItem *>(QStringLiteral("appStack")) : nullptr;
}

QQuickItem *TestStartup::currentPage(QQuickItem *stack)
{
    // A null stack gives null, so callers can write currentPage(stack(shell)) without a check in
    // between.
    return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
}

void TestStartup::clickCentre(QQuickWindow *window, QQuickItem *item)
{
    // A failing QVERIFY returns only from this helper; the calling test still runs on, already
    // marked as failed.
    QVERIFY(item);
    // The item's centre is mapped to scene coordinates, which are the window coordinates QTest
    // expects. For example, a 40×30 button at scene position (380, 10) is clicked at (400, 25).
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

void TestStartup::waitForTheHeader()
{
    // The wait is the platform's own double-click interval rather than a fixed delay, so it stays
    // in step with the header's guard whatever that setting is.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void TestStartup::startsOnHome_data()
{
    // Each row picks the game and the fixed height the window must take on that game's home page.
    QTest::addColumn<bool>("baccarat");
    QTest::addColumn<int>("pageHeight");
    QTest::newRow("roulette") << false << 650;
    QTest::newRow("baccarat") << true << 623;
}

void TestStartup::startsOnHome()
{
    QFETCH(bool, baccarat);
    QFETCH(int, pageHeight);
    UIShellOptions options;
    options.baccarat = baccarat;
    UIShell shell(options);
    // start() returns 0 when the window came up. missingIconsStopBeforeTheWindow shows the 1 it
    // returns on a failed start.
    QCOMPARE(shell.start(), 0);
    QCOMPARE(shell.engine()->isBaccarat(), baccarat);
    QCOMPARE(shell.navigator()->currentPage(), QStringLiteral("/home"));
    UIMainWindow *window = shell.window();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("mainWindow"));
    QCOMPARE(window->width(), 430);
    QVERIFY(window->flags().testFlag(Qt::FramelessWindowHint));
    // The window is waited for until it is exposed before any further checks on it.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(shell.engine()->playedValues().isEmpty());

    // The stack view follows the navigator, and the window the page's height.
    QQuickItem *view = stack(shell);
    QVERIFY(view);
    QCOMPARE(view->property("depth").toInt(), 1);
    // The lambda reads currentItem again on every call, because the current item changes after
    // each push and pop.
    auto current = [view] { return view->property("currentItem").value<QQuickItem *>(); };
    QCOMPARE(current()->property("pageId").toString(), QStringLiteral("/home"));
    // The window height follows the page's implicitHeight. It is checked against that live value
    // and also against the row's fixed number, so a change to either one is caught.
    QCOMPARE(window->height(), int(current()->implicitHeight()));
    QCOMPARE(window->height(), pageHeight);

    shell.navigator()->enterPage(QStringLiteral("/settings"));
    // QTRY because the push can animate. The depth counts the pages on the stack: home plus
    // settings gives 2.
    QTRY_COMPARE(view->property("depth").toInt(), 2);
    QCOMPARE(current()->property("pageId").toString(), QStringLiteral("/settings"));
    shell.navigator()->goBack(true);
    QTRY_COMPARE(view->property("depth").toInt(), 1);

    // Asked to quit, the event loop ends with status 0.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // The single-shot timer fires only once exec() has started the event loop, so quit() ends that
    // loop and exec() returns its status of 0.
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestStartup::everyRouteLoads()
{
    UIShell shell;
    QCOMPARE(shell.start(), 0);
    QQuickItem *view = stack(shell);
    QVERIFY(view);
    // Every key of the route table is visited. A route added to the table therefore needs a page
    // that loads and has a non-empty title.
    const QStringList routes = UIRoutes::routeTable().keys();
    for (const QString &route : routes) {
        // replaceAllPages leaves only this one route on the stack, so each page is checked on its
        // own and not on top of the previous one.
        shell.navigator()->replaceAllPages(route, {}, true);
        QTRY_COMPARE(view->property("currentItem").value<QQuickItem *>()->property("pageId").toString(), route);
        // The route is the failure message, which names the page whose title is empty.
        QVERIFY2(!view->property("currentItem").value<QQuickItem *>()->property("title").toString().isEmpty(),
                 qPrintable(route));
    }
}

void TestStartup::savedPosition_data()
{
    // screenDelta is added to this screen's available width before it is saved. A delta of 200
    // records a desktop 200 pixels wider than the current one.
    QTest::addColumn<int>("screenDelta"); // how the saved screen differs from this one
    QTest::addColumn<QPoint>("saved");
    QTest::addColumn<bool>("kept");

    // Only the first row keeps the saved point. A different saved screen size, a negative x, or an
    // x past the right edge each lead to a horizontally centred window.
    QTest::newRow("same screen") << 0 << QPoint(100, 40) << true;
    QTest::newRow("another screen size") << 200 << QPoint(100, 40) << false;
    QTest::newRow("left of the screen") << 0 << QPoint(-5, 40) << false;
    QTest::newRow("past the right edge") << 0 << QPoint(100000, 40) << false;
}

void TestStartup::savedPosition()
{
    QFETCH(int, screenDelta);
    QFETCH(QPoint, saved);
    QFETCH(bool, kept);

    const QScreen *screen = QGuiApplication::primaryScreen();
    {
        // The block destroys this QSettings object, which writes the values out before the shell
        // starts and reads them.
        QSettings settings;
        settings.beginGroup(QStringLiteral("mainWindow"));
        settings.setValue(QStringLiteral("x"), saved.x());
        settings.setValue(QStringLiteral("y"), saved.y());
        settings.setValue(QStringLiteral("stayOnTop"), true);
        // Only the width carries screenDelta; the saved height is always this screen's.
        settings.setValue(QStringLiteral("desktopAvailableWidth"), screen->availableGeometry().width() + screenDelta);
        settings.setValue(QStringLiteral("desktopAvailableHeight"), screen->availableGeometry().height());
    }
    UIShell shell;
    QCOMPARE(shell.start(), 0);
    UIMainWindow *window = shell.window();
    // stayOnTop is restored in every row, including the rows where the position is thrown away.
    QVERIFY(window->stayOnTop());
    if (kept)
        QCOMPARE(window->position(), saved);
    else
        QCOMPARE(window->x(), screen->size().width() / 2 - window->width() / 2);
}

// The header's buttons and drag strip, clicked as a player would.
void TestStartup::pageHeader()
{
    UIShell shell;
    QCOMPARE(shell.start(), 0);
    UIMainWindow *window = shell.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QQuickItem *view = stack(shell);
    // The lookup runs on the current page at call time, so after a navigation it finds the new
    // page's button with the same object name.
    auto button = [view](const char *name) { return currentPage(view)->findChild<QQuickItem *>(QLatin1String(name)); };
    // The spy counts the quit requests the QML makes, so the test can assert on them while it
    // keeps running.
    QSignalSpy quit(shell.qmlEngine(), &QQmlEngine::quit);

    shell.navigator()->enterPage(QStringLiteral("/settings"), {}, true);
    QTRY_COMPARE(currentPage(view)->property("pageId").toString(), QStringLiteral("/settings"));
    waitForTheHeader();
    clickCentre(window, button("backButton"));
    QTRY_COMPARE(shell.navigator()->currentPage(), QStringLiteral("/home"));
    QTRY_COMPARE(view->property("depth").toInt(), 1);
    // A busy stack means the transition is still running. Waiting for it to end makes the next
    // click land on the home page's header and not on the page that is leaving.
    QTRY_VERIFY(!view->property("busy").toBool()); // the page has slid away
    QCOMPARE(quit.size(), 0);
    // Home has just come back into view, so its header is ignoring clicks again for one interval.
    waitForTheHeader();

    // On the root page the back button quits, as the close button does everywhere.
    clickCentre(window, button("backButton"));
    // The spy's count adds up: 1 after Back on the root page, 2 after Close.
    QTRY_COMPARE(quit.size(), 1);
    clickCentre(window, button("closeButton"));
    QTRY_COMPARE(quit.size(), 2);

    // Dragging the header moves the window by as much.
    QQuickItem *strip = button("dragArea");
    QVERIFY(strip);
    const QPoint start = window->position();
    // The press point is 10 pixels below the top of the strip, at half its width.
    const QPoint grip = strip->mapToScene(QPointF(strip->width() / 2, 10)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window, grip + QPoint(30, 20));
    // The mouse moved by (30, 20) while pressed, and the window is expected to move by exactly
    // that.
    QTRY_COMPARE(window->position(), start + QPoint(30, 20));
    // The cursor has not moved on the screen since: it is over the same spot of the moved window.
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip);
    // The short wait gives the release time to act. The position is then checked again to show the
    // release neither moved the window further nor put it back.
    QTest::qWait(50);
    QCOMPARE(window->position(), start + QPoint(30, 20));
}

void TestStartup::doubleClickOnBackStaysInTheGame_data()
{
    // Both rows send the second click while the settings page is still sliding out.
    QTest::addColumn<int>("secondClickAfter"); // ms after the first

    // The play screen's back button (quit) is where the settings' back button was.
    QTest::newRow("early in the slide") << 100;
    QTest::newRow("late in the slide") << 300;
}

// A double-click on Back goes back once: the second click does not quit the game
// from the page that came in under the pointer.
void TestStartup::doubleClickOnBackStaysInTheGame()
{
    QFETCH(int, secondClickAfter);

    UIShell shell;
    QCOMPARE(shell.start(), 0);
    UIMainWindow *window = shell.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QQuickItem *view = stack(shell);
    QSignalSpy quit(shell.qmlEngine(), &QQmlEngine::quit);

    shell.navigator()->enterPage(QStringLiteral("/settings"), {}, true);
    QTRY_COMPARE(currentPage(view)->property("pageId").toString(), QStringLiteral("/settings"));
    waitForTheHeader();
    QQuickItem *back = currentPage(view)->findChild<QQuickItem *>(QStringLiteral("backButton"));
    QVERIFY(back);
    // The point is worked out once, so the second click goes to the same window spot after the
    // settings page has left it.
    const QPoint where = back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, {}, where);
    // qWait processes events, so the first click's navigation starts during the wait.
    QTest::qWait(secondClickAfter);
    // Where it was: the page has gone, the play screen's back button is there now.
    QTest::mouseClick(window, Qt::LeftButton, {}, where);

    // After the slide ends, the extra 100 ms give a late quit time to arrive before the count is
    // checked to be zero.
    QTRY_VERIFY(!view->property("busy").toBool());
    QTest::qWait(100);
    QCOMPARE(quit.size(), 0);
    // Only one back step was taken: the program is on home and has not quit.
    QCOMPARE(shell.navigator()->currentPage(), QStringLiteral("/home"));
}

// A dialog blocks the page, not the window's close button.
void TestStartup::closeWorksOverADialog()
{
    UIShell shell;
    QCOMPARE(shell.start(), 0);
    UIMainWindow *window = shell.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QQuickItem *page = currentPage(stack(shell));
    QVERIFY(page);
    // The home page's header is still ignoring clicks right after start, so the wait comes first.
    waitForTheHeader();
    QSignalSpy quit(shell.qmlEngine(), &QQmlEngine::quit);

    // The dialog is a child of the home page, found by its object name.
    QObject *dialog = page->findChild<QObject *>(QStringLiteral("notificationDialog"));
    QVERIFY(dialog);
    dialog->setProperty("title", QStringLiteral("Stop-loss"));
    QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
    // The opened property is awaited, so the clicks below happen while the dialog is fully up.
    QTRY_VERIFY(dialog->property("opened").toBool());

    // The rest of the header stays blocked: the back button does not quit.
    clickCentre(window, page->findChild<QQuickItem *>(QStringLiteral("backButton")));
    // A quit that does not happen cannot be waited for with QTRY, so a fixed wait comes before
    // counting zero.
    QTest::qWait(100);
    QCOMPARE(quit.size(), 0);

    clickCentre(window, page->findChild<QQuickItem *>(QStringLiteral("closeButton")));
    QTRY_COMPARE(quit.size(), 1);
}

// What the screens will bind to, read from the declarative side.
void TestStartup::screensReadTheModels()
{
    UIShell shell;
    QCOMPARE(shell.start(), 0);
    // The component uses the shell's QML engine, so UIWrapper, KT and the RUDaderovaModel import
    // resolve as they do for the screens.
    QQmlComponent component(shell.qmlEngine());
    // Each property binds to one path of the facade that the screens use. A renamed member makes
    // create() fail or a value compare fail. raiseChip reads csConfig, changes jetonOrigine and
    // assigns the whole object back, which is how a screen changes one field.
    component.setData(R"(
        import QtQml
        import RUDaderovaModel
        QtObject {
            property int played: UIWrapper.summary.played
            property int flags: UIWrapper.keypad["5"].flags
            property string colour: UIWrapper.keypad["5"].colorName
            property var chip: UIWrapper.financial.csConfig.jeton
            property bool pro: UIWrapper.engineConfig.playPro
            property int notification: UIWrapper.notifications.lastNotification.type
            property int rows: UIWrapper.playedItems.rowCount()
            property string method: UIWrapper.methodColors[4]
            property int tie: KT.B_TIE
            function raiseChip() {
                var config = UIWrapper.financial.csConfig
                config.jetonOrigine = 30
                UIWrapper.financial.csConfig = config
            }
        })",
                      QUrl());
    // The unique_ptr owns the created object and deletes it when the test ends.
    std::unique_ptr<QObject> screen(component.create());
    // When creation fails, the component's error text is the failure message.
    QVERIFY2(screen, qPrintable(component.errorString()));
    QCOMPARE(screen->property("played").toInt(), 0);
    QCOMPARE(screen->property("flags").toInt(), 0);
    QCOMPARE(screen->property("colour").toString(), QStringLiteral("red"));
    QVERIFY(screen->property("chip").toLongLong() > 0);
    QVERIFY(screen->property("pro").toBool());
    QCOMPARE(screen->property("notification").toInt(), 0);
    QCOMPARE(screen->property("rows").toInt(), 0);
    // The colours are compared as QColor, so any spelling of the same colour passes.
    QCOMPARE(QColor(screen->property("method").toString()), QColor(0xFA, 0x8E, 0x03));
    QCOMPARE(screen->property("tie").toInt(), 4000);
    QMetaObject::invokeMethod(screen.get(), "raiseChip");
    // The value is read straight from the engine, which shows that the QML write went through the
    // facade.
    QCOMPARE(shell.engine()->financial().csConfig.jeton, qint64(30)); // a new chip to return to is the chip played

    shell.wrapper()->play(17);
    // QTRY waits for the summary binding to go from 0 to 1 after one number is played.
    QTRY_COMPARE(screen->property("played").toInt(), 1);
}

void TestStartup::missingIconsStopBeforeTheWindow()
{
    UIShellOptions options;
    // The icon resource path points at an icon that does not exist in the resources.
    options.iconResource = QStringLiteral(":/IconLibrary/material-symbols/no-such-icon.svg");
    UIShell shell(options);
    // ignoreMessage also makes the test fail if this exact warning is never emitted.
    QTest::ignoreMessage(QtWarningMsg, "Cannot init icons!");
    QCOMPARE(shell.start(), 1);
    // With no root object and no window, the failure stopped start-up before the QML was loaded.
    QVERIFY(shell.qmlEngine()->rootObjects().isEmpty());
    QVERIFY(!shell.window());
}

// A method made on its page is there, with its numbers, when the program starts
// again, and it still plays them.
void TestStartup::userMethodSurvivesRestart()
{
    // The name has a non-ASCII letter, so saving and reloading must keep the text intact.
    const QString name = QStringLiteral("Au redémarrage");
    {
        UIShell shell;
        QCOMPARE(shell.start(), 0);
        // Methods left from earlier runs are removed first, so the name maps to the one method
        // saved here.
        shell.wrapper()->removeAllUserMethods();
        shell.navigator()->replaceAllPages(QStringLiteral("/settings/methods/user"), {}, true);
        QQuickItem *view = stack(shell);
        QTRY_VERIFY(view->property("currentItem").value<QQuickItem *>());
        QQuickItem *page = view->property("currentItem").value<QQuickItem *>();
        QCOMPARE(page->property("pageId").toString(), QStringLiteral("/settings/methods/user"));
        // The page's fields are set directly, as the player would fill them, before the page's own
        // save runs.
        page->setProperty("name", name);
        page->setProperty("numbers", QVariantList{2, 4, 21});
        QVariant id;
        // save returns the new id as a QVariant; a negative id would mean the save was refused.
        QVERIFY(QMetaObject::invokeMethod(page, "save", Q_RETURN_ARG(QVariant, id)));
        QVERIFY(id.toInt() >= 0);
        QCOMPARE(shell.wrapper()->getMethodId(name), id.toInt());
    }
    // The second shell only has what the first one wrote to disk.
    UIShell shell;
    QCOMPARE(shell.start(), 0);
    UIWrapper *wrapper = shell.wrapper();
    const int id = wrapper->getMethodId(name);
    QVERIFY(id >= 0);
    // The numbers are stored under the key "nums", in the order they were given.
    QCOMPARE(wrapper->getUserMethod(id).toMap().value(QStringLiteral("nums")).toList(), (QVariantList{2, 4, 21}));
    wrapper->setMethodActive(id, true);
    const auto bet = [wrapper](int number) {
        // keypad is keyed by the number as a string, and each value is a QQmlPropertyMap whose
        // "bet" is that number's stake.
        return wrapper->keypad().value(QString::number(number)).value<QQmlPropertyMap *>()->value(QStringLiteral("bet")).toLongLong();
    };
    // Once 21 carries a bet, 2 and 4 must too, and 3 is outside the method and carries none.
    QTRY_VERIFY(bet(21) > 0);
    QVERIFY(bet(2) > 0 && bet(4) > 0);
    QCOMPARE(bet(3), 0);
    // The method is removed so that it does not show up in later tests.
    wrapper->removeAllUserMethods();
}

void TestStartup::damagedFilesAreTold_data()
{
    QTest::addColumn<QString>("file"); // "methods" or "montantes"
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title"); // of the first dialog; empty: none opens
    // keptAs is the suffix of the copy the start leaves beside the file: ".bad" when the whole
    // file is set aside, ".bak" when only some lines are dropped.
    QTest::addColumn<QString>("keptAs");

    // The length of 8 is given explicitly because the bytes contain zero bytes, which would end a
    // plain C string early.
    QTest::newRow("methods saved as UTF-16") << "methods" << QByteArray("\xff\xfe" "A\0:\0" "1\0", 8)
                                             << "Vos méthodes n'ont pas été chargées" << ".bad";
    // The second line has numbers but no name, so only that line is dropped.
    QTest::newRow("a method line refused") << "methods" << QByteArray("Alpha:1,2\n:5\n")
                                           << "Des lignes de vos méthodes ont été écartées" << ".bak";
    QTest::newRow("progressions damaged") << "montantes" << QByteArray("not a progressions file")
                                          << "Vos montantes n'ont pas été chargées" << ".bad";
    // A sound file opens no dialog and leaves no copy.
    QTest::newRow("sound methods") << "methods" << QByteArray("Alpha:1,2\n") << QString() << QString();
}

// A player's file that the start sets aside or leaves lines of is told in the
// window, with where it is kept: the methods do not just seem gone.
void TestStartup::damagedFilesAreTold()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QString, keptAs);

    QString path;
    {
        UIShell shell;
        QCOMPARE(shell.start(), 0);
        // The first shell is used only to get the engine's path for the chosen file, and its block
        // ends before the bytes are written.
        path = file == u"methods" ? KT::KTUserFiles::methodsFile(*shell.engine())
                                  : KT::KTUserFiles::montantesFile(*shell.engine());
    }
    // Copies left by earlier runs are removed, so the QFile::exists check below proves this start
    // made the copy.
    for (const QString &leftover : {path + QStringLiteral(".bad"), path + QStringLiteral(".bak")})
        QFile::remove(leftover);
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    // The language is set to French so the dialog titles match the French strings in the rows.
    QSettings().setValue(QStringLiteral("language"), QStringLiteral("fr"));

    UIShell shell;
    QCOMPARE(shell.start(), 0);
    QVERIFY(QTest::qWaitForWindowExposed(shell.window()));
    // The dialog belongs to the home page, which is current after start.
    QObject *dialog = currentPage(stack(shell))->findChild<QObject *>(QStringLiteral("notificationDialog"));
    QVERIFY(dialog);
    if (title.isEmpty()) {
        // The absence of a dialog cannot be waited for, so the test gives it 200 ms and then
        // checks that it is hidden.
        QTest::qWait(200);
        QVERIFY(!dialog->property("visible").toBool());
    } else {
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), title);
        // The path is compared in native separators, the form the dialog's text uses.
        const QString kept = QDir::toNativeSeparators(path + keptAs);
        QVERIFY2(dialog->property("text").toString().contains(kept), qPrintable(dialog->property("text").toString()));
        QVERIFY(QFile::exists(path + keptAs));
        // The message has the keys: a number typed is not played behind it, and Enter confirms it.
        QTest::keyClick(shell.window(), Qt::Key_5);
        QTest::keyClick(shell.window(), Qt::Key_Return);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTest::keyClick(shell.window(), Qt::Key_7);
        QTest::keyClick(shell.window(), Qt::Key_Return); // the screen has the keys again: 7 is played
        // Only 7 was played: the 5 typed while the message was up went to the dialog.
        QTRY_COMPARE(shell.engine()->playedValues(), QList<int>{7});
    }
    // The methods and all three files are removed, so later rows and tests start without them.
    shell.wrapper()->removeAllUserMethods();
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".bad"));
    QFile::remove(path + QStringLiteral(".bak"));
}

// The calibration is kept with the game's settings from one start to the next.
void TestStartup::calibrationSurvivesRestart()
{
    {
        UIShell shell;
        QCOMPARE(shell.start(), 0);
        KT::KTCalibrationEntry chip{10001, 20, true, 35, 640};
        // setItems is given a list holding only this entry.
        shell.wrapper()->calibrationData()->setItems({chip});
        shell.wrapper()->calibrationData()->setMouseClickDelay(80);
    }
    UIShell shell;
    QCOMPARE(shell.start(), 0);
    KT::KTCalibration *calibration = shell.wrapper()->calibrationData();
    // The entry is looked up by the same id the first shell saved under.
    const KT::KTCalibrationEntry *chip = calibration->entry(10001);
    QVERIFY(chip->active);
    QCOMPARE(chip->value, 20);
    QCOMPARE(QPointF(chip->x, chip->y), QPointF(35, 640));
    QCOMPARE(calibration->mouseClickDelay(), 80);
    // reset clears the calibration so that it does not reach later tests.
    calibration->reset();
}

void TestStartup::signalsQuitCleanly_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM: a log-out, a shut-down") << int(SIGTERM);
    QTest::newRow("SIGINT: Ctrl+C") << int(SIGINT);
    QTest::newRow("SIGHUP: the terminal closed") << int(SIGHUP);
}

// The program ended by a signal quits as its close button makes it quit, and
// what the player changed is in the settings file afterwards.
void TestStartup::signalsQuitCleanly()
{
    QFETCH(int, signal);
    const QString montante = QStringLiteral("Montante en 7 Boules");
    // The temporary folder becomes the child's XDG_CONFIG_HOME, so its settings file is written
    // there and can be read back.
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    // The child runs on the offscreen platform and needs no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // The child's error output goes to the test log, while its standard output stays readable for
    // the "ready" line.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TAVRINO_STARTUP_CHILD), {montante});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // waitForReadyRead can return with part of a line, so the loop goes on until a whole line can
    // be read.
    while (!program.canReadLine())
        QVERIFY2(program.waitForReadyRead(60000), "the program did not get ready");
    // The signal is sent only after the child prints "ready", so it reaches a program that has
    // fully started.
    QCOMPARE(program.readLine(), QByteArray("ready\n"));

    // kill returns 0 when the signal was sent to the child's process id.
    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(60000));
    // A process ended by one of these signals' default actions would show up as a crash exit.
    // NormalExit with code 0 shows the program caught the signal and quit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    // Read from a copy: a store on the file itself might answer from this process's memory.
    QFile saved(QDir(home.path()).filePath(QStringLiteral("RUDaderova/engine.ini")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QTemporaryFile copy(home.filePath(QStringLiteral("copy-XXXXXX.ini")));
    QVERIFY(copy.open());
    copy.write(saved.readAll());
    copy.close();
    // The stored montante must be the name the child was given as its argument.
    QCOMPARE(QSettings(copy.fileName(), QSettings::IniFormat).value(QStringLiteral("financial/plein/montante")).toString(),
             montante);
}

void TestStartup::helpAndVersionNeedNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("printed");
    const QStringList version{QStringLiteral("Tavrino Pro 1.2.3")};
    const QStringList help{QStringLiteral("Usage: "), QStringLiteral("--version"), QStringLiteral("--baccarat"),
                           QStringLiteral("Play baccarat instead of roulette.")};
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << version;
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << version;
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << help;
    // -h after another option still prints the help.
    QTest::newRow("-h after another option") << QStringList{QStringLiteral("--baccarat"), QStringLiteral("-h")} << help;
}

// Asking the program what it is needs no screen: the text is printed and the
// program ends with 0, as on a machine without a display or over ssh.
void TestStartup::helpAndVersionNeedNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, printed);
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these variables removed, no GUI platform can be reached, so the program has to answer
    // without one.
    for (const QString &name : {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")})
        environment.remove(name);
    // A temporary config folder keeps the child from writing into the user's configuration.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TAVRINO_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    QVERIFY(program.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // On a non-zero exit code, the child's error output is the failure message.
    QVERIFY2(program.exitCode() == 0, qPrintable(errors));
    // Each expected piece is searched for anywhere in the output, not as whole lines.
    for (const QString &text : printed)
        QVERIFY2(output.contains(text), qPrintable(output));
}

// QTEST_MAIN creates the application object before the tests run, and initTestCase checks that
// object's platform name.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
