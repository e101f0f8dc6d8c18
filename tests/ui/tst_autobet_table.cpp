// The automatic bet end to end, on the X display: a window of the test's own
// stands for the casino's table. The program is calibrated through click
// capture (clicks sent with XTest on the table's spots), a method is played,
// and the clicks the table receives must be the plan at the derived spots.
#include "x11testwindow.h"

#include "platform/x11mouseservices.h"
#include "uimainwindow.h"
#include "uinavigator.h"
#include "uishell.h"
#include "uiwrapper.h"

#include "ktengine.h"

#include <QJSValue>
#include <QQuickItem>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

// The table, at the screen's top left, away from the program's window.
const QRect tableRect(0, 0, 400, 700);
const QPoint chip1(50, 650), chip2(100, 650);
// Streets 25 pixels apart, numbers 30 apart across them.
const QList<QPoint> references = {{40, 300}, {40, 240}, {190, 300}, {190, 240}, {315, 300}, {315, 240}};
const QPoint number2(40, 270), number4(65, 300); // derived

} // namespace

class TestAutoBetTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void betLandsOnTheTable();

private:
    /// Runs a calibration phase with clicks on the table at spots.
    void calibrate(QObject *config, int phase, const QList<QPoint> &spots);

    X11TestWindow m_table;
    X11MouseServices m_mouse;
};

void TestAutoBetTable::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb")
        QFAIL("This test needs an X display: run it under xvfb-run (tools/dev.sh test does)");
    QStandardPaths::setTestModeEnabled(true);
    UIShell::prepareProcess();
    UIShell::setIdentity();
    QSettings().clear();
    QVERIFY(m_table.open(tableRect));
}

void TestAutoBetTable::calibrate(QObject *config, int index, const QList<QPoint> &spots)
{
    QVariant opened;
    QVERIFY(QMetaObject::invokeMethod(config, "startPhase", Q_RETURN_ARG(QVariant, opened), Q_ARG(QVariant, index)));
    QObject *phase = opened.value<QObject *>();
    QVERIFY(phase);
    const auto captured = [phase] { return phase->property("captured").value<QJSValue>().property("length").toInt(); };
    for (int i = 0; i < spots.size(); ++i) {
        m_mouse.leftClick(spots[i], 60); // held long enough for the capture to see it
        QTRY_COMPARE(captured(), i + 1);
    }
    QVariant confirmed;
    QVERIFY(QMetaObject::invokeMethod(phase, "confirm", Q_RETURN_ARG(QVariant, confirmed)));
    QVERIFY(confirmed.toBool());
}

void TestAutoBetTable::betLandsOnTheTable()
{
    UIShell shell;
    QCOMPARE(shell.start(), 0);
    UIMainWindow *window = shell.window();
    // Right of the table. The table's spots are in the screen's own pixels;
    // the window's place is in the interface's, which QT_SCALE_FACTOR scales.
    const qreal scale = window->devicePixelRatio();
    window->setPosition(QPoint(int((tableRect.right() + 20) / scale), 0));
    const QRect frame(QPoint(int(window->x() * scale), int(window->y() * scale)), window->size() * scale);
    QTRY_VERIFY(!frame.intersects(tableRect));
    shell.navigator()->replaceAllPages(QStringLiteral("/settings"), {}, true);
    QQuickItem *stack = window->findChild<QQuickItem *>(QStringLiteral("appStack"));
    QTRY_VERIFY(stack->property("currentItem").value<QQuickItem *>());
    QQuickItem *settings = stack->property("currentItem").value<QQuickItem *>();
    QVariant section;
    QVERIFY(QMetaObject::invokeMethod(settings, "openSection", Q_RETURN_ARG(QVariant, section),
                                      Q_ARG(QVariant, QStringLiteral("calibrationSection"))));
    QObject *sectionItem = section.value<QObject *>();
    QVERIFY(sectionItem);
    QTRY_VERIFY(sectionItem->property("item").value<QObject *>());
    QObject *config = sectionItem->property("item").value<QObject *>();

    // Chips 1 and 2 in use, then placed; then the six reference numbers.
    const QVariantMap chipOn{{QStringLiteral("active"), true}};
    QVERIFY(QMetaObject::invokeMethod(config, "writeItem", Q_ARG(QVariant, QStringLiteral("jeton_2")),
                                      Q_ARG(QVariant, chipOn)));
    calibrate(config, 0, {chip1, chip2});
    QTRY_VERIFY(!window->mouseCapture()); // off once the phase is closed
    calibrate(config, 1, references);
    m_table.waitForButtons(1000, 300); // the calibration's own clicks

    // A method of the player's that plays 2 and 4, one chip each.
    UIWrapper *wrapper = shell.wrapper();
    const int method = wrapper->upsertUserMethod(
        -1, QVariantMap{{QStringLiteral("name"), QStringLiteral("Deux et quatre")},
                        {QStringLiteral("nums"), QVariantList{2, 4}}});
    QVERIFY(method >= 0);
    wrapper->setMethodActive(method, true);
    QTRY_COMPARE(shell.engine()->itemsToPlay().size(), 2);

    QVERIFY(wrapper->bet());
    const QList<X11TestWindow::ButtonEvent> events = m_table.waitForButtons(6, 5000);
    QList<QPoint> pressed;
    for (const X11TestWindow::ButtonEvent &event : events) {
        QCOMPARE(event.button, 1);
        if (event.press)
            pressed << event.root;
    }
    QCOMPARE(events.size(), 6);
    QCOMPARE(pressed, (QList<QPoint>{chip1, number2, number4}));
    wrapper->removeAllUserMethods();
}

QTEST_MAIN(TestAutoBetTable)
#include "tst_autobet_table.moc"
