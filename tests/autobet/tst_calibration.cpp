// The calibration of the casino's table: chips in a run, the spots derived
// from the reference spots, the delays, and what the settings store keeps.
#include "ktcalibration.h"
#include "ktenums.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using KT::KTBetItemID;
using KT::KTCalibration;
using KT::KTCalibrationEntry;

namespace {

constexpr int chip(int k) { return int(KTBetItemID::JETON_1) + k - 1; }

KTCalibrationEntry spot(int item, double x, double y, bool active = true)
{
    KTCalibrationEntry entry{item};
    entry.x = x;
    entry.y = y;
    entry.active = active;
    return entry;
}

QList<bool> activeChips(const KTCalibration &calibration)
{
    QList<bool> active;
    for (int k = 1; k <= 8; ++k)
        active << calibration.entry(chip(k))->active;
    return active;
}

// The six reference numbers of a table whose numbers are 50 pixels apart
// along it and 30 pixels apart across it.
const QList<KTCalibrationEntry> referenceNumbers = {
    spot(1, 100, 400), spot(3, 100, 340), spot(19, 400, 400),
    spot(21, 400, 340), spot(34, 650, 400), spot(36, 650, 340),
};

} // namespace

class TestCalibration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void chipRuns_data();
    void chipRuns();
    void jetonValues();
    void derivedNumbers_data();
    void derivedNumbers();
    void derivedColumnsDozensSixLinesStreets_data();
    void derivedColumnsDozensSixLinesStreets();
    void specialDelay();
    void positions();
    void settingsRoundTrip();
    void storedValuesOutsideTheScreen_data();
    void storedValuesOutsideTheScreen();
    void delaysOutsideTheScreen_data();
    void delaysOutsideTheScreen();
    void changesReachTheFile();
};

void TestCalibration::defaults()
{
    KTCalibration calibration;
    const QList<KTCalibrationEntry> items = calibration.items();
    QCOMPARE(items.size(), 37 + 12 + 11 + 3 + 3 + 6 + 8 + 1);
    QVERIFY(std::none_of(items.cbegin(), items.cend(), [](const KTCalibrationEntry &e) { return e.active; }));
    QCOMPARE(calibration.entry(chip(5))->value, 2500);
    QCOMPARE(calibration.entry(int(KTBetItemID::X_DBL))->specialDelay, 110);
    QCOMPARE(calibration.mouseClickDelay(), 30);
    QCOMPARE(calibration.jetonValues(), QList<int>(8, 0));
}

void TestCalibration::chipRuns_data()
{
    QTest::addColumn<QList<bool>>("before");
    QTest::addColumn<int>("changed");   // the chip written
    QTest::addColumn<bool>("active");   // its new state
    QTest::addColumn<QList<bool>>("after");

    const QList<bool> none(8, false), all(8, true);
    QTest::newRow("chip 4 on brings 1 to 3")
        << none << 4 << true << QList<bool>{true, true, true, true, false, false, false, false};
    QTest::newRow("chip 2 off takes 3 to 8") << all << 2 << false
                                             << QList<bool>{true, false, false, false, false, false, false, false};
    QTest::newRow("chip 1 off takes them all") << all << 1 << false << none;
    QTest::newRow("chip 8 on brings them all") << none << 8 << true << all;
}

void TestCalibration::chipRuns()
{
    QFETCH(QList<bool>, before);
    QFETCH(int, changed);
    QFETCH(bool, active);
    QFETCH(QList<bool>, after);

    KTCalibration calibration;
    QList<KTCalibrationEntry> start;
    for (int k = 1; k <= 8; ++k) {
        KTCalibrationEntry entry = *calibration.entry(chip(k));
        entry.active = before[k - 1];
        start << entry;
    }
    calibration.setItems(start);
    KTCalibrationEntry entry = *calibration.entry(chip(changed));
    entry.active = active;
    QSignalSpy changedSignal(&calibration, &KT::ICalibration::calibrationChanged);
    calibration.setItems({entry});
    QCOMPARE(changedSignal.size(), 1);
    QCOMPARE(activeChips(calibration), after);
}

void TestCalibration::jetonValues()
{
    KTCalibration calibration;
    KTCalibrationEntry second = *calibration.entry(chip(2));
    second.active = true; // chip 1 comes with it
    calibration.setItems({second});
    QCOMPARE(calibration.jetonValues(), (QList<int>{10, 50, 0, 0, 0, 0, 0, 0}));
}

void TestCalibration::derivedNumbers_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("2") << 2 << QPoint(100, 370);
    QTest::newRow("4") << 4 << QPoint(150, 400);
    QTest::newRow("0") << 0 << QPoint(50, 370);
    QTest::newRow("18, end of the first half") << 18 << QPoint(350, 340);
    QTest::newRow("20, second half") << 20 << QPoint(400, 370);
    QTest::newRow("36, a reference, placed again") << 36 << QPoint(650, 340);
}

void TestCalibration::derivedNumbers()
{
    QFETCH(int, number);
    QFETCH(QPoint, position);
    KTCalibration calibration;
    calibration.setItems(referenceNumbers.mid(0, 5));
    QCOMPARE(calibration.entry(2)->x, 0.0); // five references are not enough
    calibration.setItems(referenceNumbers.mid(5));
    const KTCalibrationEntry *derived = calibration.entry(number);
    QCOMPARE(QPoint(int(derived->x), int(derived->y)), position);
    QCOMPARE(derived->active, number == 36); // active flags are left as they were
}

void TestCalibration::derivedColumnsDozensSixLinesStreets_data()
{
    QTest::addColumn<QList<KTCalibrationEntry>>("references");
    QTest::addColumn<int>("item");
    QTest::addColumn<QPoint>("position");

    const QList<KTCalibrationEntry> columns = {spot(700, 700, 400), spot(702, 700, 341)};
    QTest::newRow("middle column") << columns << 701 << QPoint(700, 371); // half step truncated: -29
    const QList<KTCalibrationEntry> dozens = {spot(800, 150, 450), spot(802, 550, 450)};
    QTest::newRow("second dozen") << dozens << 801 << QPoint(350, 450);
    const QList<KTCalibrationEntry> sixLines = {spot(600, 100, 420), spot(603, 250, 420), spot(605, 350, 445)};
    QTest::newRow("six-line 2, first step") << sixLines << 601 << QPoint(150, 425);
    QTest::newRow("six-line 5, second step") << sixLines << 604 << QPoint(300, 440);
    const QList<KTCalibrationEntry> streets = {spot(200, 100, 430), spot(206, 400, 430), spot(211, 656, 430)};
    QTest::newRow("street 4, first step") << streets << 203 << QPoint(250, 430);
    QTest::newRow("street 9, second step") << streets << 208 << QPoint(502, 430);
    QTest::newRow("street 12 keeps its x") << streets << 211 << QPoint(656, 430);
}

void TestCalibration::derivedColumnsDozensSixLinesStreets()
{
    QFETCH(QList<KTCalibrationEntry>, references);
    QFETCH(int, item);
    QFETCH(QPoint, position);
    KTCalibration calibration;
    calibration.setItems(references);
    const KTCalibrationEntry *derived = calibration.entry(item);
    QCOMPARE(QPoint(int(derived->x), int(derived->y)), position);
}

void TestCalibration::specialDelay()
{
    KTCalibration calibration;
    calibration.setMouseClickDelay(120);
    QCOMPARE(calibration.mouseClickDelay(), 120);
    QSignalSpy changed(&calibration, &KT::ICalibration::calibrationChanged);
    calibration.setSpecialDelayMode(true);
    QCOMPARE(calibration.mouseClickDelay(), 39);
    calibration.setMouseClickDelay(500); // ignored while the mode is on
    QCOMPARE(calibration.mouseClickDelay(), 39);
    QCOMPARE(changed.size(), 1);
    calibration.setSpecialDelayMode(false);
    QCOMPARE(calibration.mouseClickDelay(), 120);
}

void TestCalibration::positions()
{
    KTCalibration calibration;
    calibration.setItems({spot(5, 10, 20)});
    QTest::ignoreMessage(QtWarningMsg, "No calibration for CH1_2");
    const QList<KTCalibrationEntry> list =
        calibration.positions({chip(1), 5, int(KTBetItemID::CH1_2), 5, 7});
    QCOMPARE(list.size(), 4); // the split has no entry; a spot listed twice comes twice
    QCOMPARE(list[0].itemId, chip(1));
    QCOMPARE(list[1].x, 10.0);
    QCOMPARE(list[2].itemId, 5);
    QCOMPARE(list[3].active, false); // never calibrated, still listed
}

void TestCalibration::settingsRoundTrip()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("engine.ini"));
    {
        QSettings store(file, QSettings::IniFormat);
        KTCalibration calibration;
        calibration.attachStore(&store);
        calibration.setItems(referenceNumbers);
        KTCalibrationEntry third = *calibration.entry(chip(3));
        third.active = true;
        third.value = 200;
        calibration.setItems({third});
        calibration.setMouseClickDelay(75);
        calibration.setToggleJetonMode(true);
        calibration.attachStore(nullptr); // detached: written
        QCOMPARE(store.value(QStringLiteral("calibration/10003/val")).toInt(), 200);
        QCOMPARE(store.value(QStringLiteral("calibration/2/y")).toDouble(), 370.0);
        // Hand-edited values: text read as numbers and switches.
        store.setValue(QStringLiteral("calibration/10002/val"), QStringLiteral(" 60"));
        store.setValue(QStringLiteral("calibration/10004/active"), QStringLiteral("1"));
        store.remove(QStringLiteral("calibration/700/x")); // a missing key keeps the default
    }
    QSettings store(file, QSettings::IniFormat);
    KTCalibration calibration;
    calibration.attachStore(&store);
    QCOMPARE(calibration.mouseClickDelay(), 75);
    QVERIFY(calibration.toggleJetonMode());
    QCOMPARE(calibration.jetonValues(), (QList<int>{10, 60, 200, 500, 0, 0, 0, 0}));
    QCOMPARE(calibration.entry(4)->x, 150.0);
    QVERIFY(calibration.entry(36)->active);
    QCOMPARE(calibration.entry(700)->x, 0.0);
    calibration.attachStore(nullptr);
}

// A value in the file that the calibration screen would not give is logged
// and the current one kept: a delay of -1 ms used to be a sleep of 2^64 - 1 ms
// after a repeated spot, the window frozen with half a bet on the table.
void TestCalibration::storedValuesOutsideTheScreen_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("read"); // the calibration's value afterwards
    QTest::addColumn<bool>("kept");   // the current value kept, with a warning

    const struct {
        const char *key;
        double current;
    } fields[] = {{"mouseClickDelay", 30}, {"10002/val", 50}, {"17/x", 0}, {"plannerTimeoutMs", 5000}};
    for (const auto &field : fields) {
        for (const char *bad : {"1e12", "1000000000000", "text", "", "nan", "inf"})
            QTest::addRow("%s %s", field.key, bad) << field.key << bad << field.current << true;
    }
    for (const char *bad : {"-1", "0", "5", "9", "2001"})
        QTest::addRow("mouseClickDelay %s", bad) << "mouseClickDelay" << bad << 30.0 << true;
    QTest::newRow("mouseClickDelay smallest") << "mouseClickDelay" << "10" << 10.0 << false;
    QTest::newRow("mouseClickDelay 600") << "mouseClickDelay" << "600" << 600.0 << false;
    QTest::newRow("mouseClickDelay largest") << "mouseClickDelay" << "2000" << 2000.0 << false;
    QTest::newRow("chip -1") << "10002/val" << "-1" << 50.0 << true;
    QTest::newRow("chip 0") << "10002/val" << "0" << 50.0 << true;
    QTest::newRow("chip past the screen") << "10002/val" << "1000001" << 50.0 << true;
    QTest::newRow("chip smallest") << "10002/val" << "1" << 1.0 << false;
    QTest::newRow("chip largest") << "10002/val" << "1000000" << 1000000.0 << false;
    QTest::newRow("x past a million pixels") << "17/x" << "-1000001" << 0.0 << true;
    QTest::newRow("x left of the main screen") << "17/x" << "-1280" << -1280.0 << false;
    QTest::newRow("x with decimals") << "17/x" << "1919.5" << 1919.5 << false;
    QTest::newRow("planner time too short") << "plannerTimeoutMs" << "50" << 5000.0 << true;
    QTest::newRow("planner time") << "plannerTimeoutMs" << "800" << 800.0 << false;
}

void TestCalibration::storedValuesOutsideTheScreen()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(double, read);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("engine.ini"));
    {
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[calibration]\n%1=%2\n").arg(QString(key).replace(u'/', u'\\'), stored).toUtf8());
    }
    QSettings store(file, QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("calibration/") + key).toString(), stored);
    KTCalibration calibration;
    if (kept)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Setting calibration/%1 = .* kept$").arg(key)));
    calibration.attachStore(&store);
    if (key == u"mouseClickDelay")
        QCOMPARE(calibration.mouseClickDelay(), int(read));
    else if (key == u"plannerTimeoutMs")
        QCOMPARE(calibration.plannerTimeoutMs(), int(read));
    else if (key == u"10002/val")
        QCOMPARE(calibration.entry(chip(2))->value, int(read));
    else
        QCOMPARE(calibration.entry(17)->x, read);
    calibration.attachStore(nullptr);
}

// The same limits for a delay given from the screens.
void TestCalibration::delaysOutsideTheScreen_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("inForce");
    QTest::newRow("negative") << -1 << 30;
    QTest::newRow("zero") << 0 << 30;
    QTest::newRow("too short") << 9 << 30;
    QTest::newRow("too long") << 2001 << 30;
    QTest::newRow("largest int") << std::numeric_limits<int>::max() << 30;
    QTest::newRow("smallest") << 10 << 10;
    QTest::newRow("largest") << 2000 << 2000;
}

void TestCalibration::delaysOutsideTheScreen()
{
    QFETCH(int, given);
    KTCalibration calibration;
    QSignalSpy changed(&calibration, &KT::ICalibration::calibrationChanged);
    calibration.setMouseClickDelay(given);
    QTEST(calibration.mouseClickDelay(), "inForce");
    QCOMPARE(changed.size(), calibration.mouseClickDelay() == 30 ? 0 : 1);
}

// A change reaches the settings file soon, without the store being detached:
// a program killed later keeps it.
void TestCalibration::changesReachTheFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("engine.ini"));
    QSettings store(file, QSettings::IniFormat);
    KTCalibration calibration;
    calibration.attachStore(&store);
    const auto onDisk = [&file] {
        QFile ini(file);
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    };
    calibration.setMouseClickDelay(600);
    QTRY_VERIFY_WITH_TIMEOUT(onDisk().contains("mouseClickDelay=600"), 1000);
    calibration.setToggleJetonMode(true);
    QTRY_VERIFY_WITH_TIMEOUT(onDisk().contains("toggleJetonMode=true"), 1000);
    KTCalibrationEntry chip3 = *calibration.entry(chip(3));
    chip3.active = true;
    chip3.value = 200;
    calibration.setItems({chip3});
    QTRY_VERIFY_WITH_TIMEOUT(onDisk().contains("10003\\val=200"), 1000);
    calibration.attachStore(nullptr);
}

QTEST_GUILESS_MAIN(TestCalibration)
#include "tst_calibration.moc"
