/*
 * Tests the UI wrappers that sit over a KT::KTEngine: the engine and financial config copies, the
 * played-results list model, the keypad maps, the method colours and the last-notification model.
 * Each test builds its own engine and wraps it. It then checks both the wrapper's getters and the
 * engine's stored record. SignalLog attaches to a wrapper and records which argument-less signals
 * fire, in order. This lets a test compare the signals from a direct write with those from
 * refresh(). Asynchronous engine calls are awaited with waitForFinished() and the QTRY_ macros
 * before any model is read.
 */
#include "uicolourgroups.h"
#include "uiengineconfig.h"
#include "uifinancialconfig.h"
#include "uikeypad.h"
#include "uinotificationmodel.h"
#include "uiplayedlistmodel.h"

#include "ktengine.h"

#include <QAbstractItemModelTester>
#include <QMetaMethod>
#include <QQmlPropertyMap>
#include <QSignalSpy>
#include <QTest>

/// Records, in order, the names of the argument-less signals an object emits.
class SignalLog : public QObject
{
    Q_OBJECT

public:
    // Connects only the signals declared from the source's own meta-object onwards, because the
    // loop starts at methodOffset(). QObject's own signals are therefore not logged. Signals that
    // carry arguments are skipped, so a change signal carrying its value would go unrecorded.
    explicit SignalLog(QObject *source)
    {
        const QMetaObject *meta = source->metaObject();
        // The private slot is found through the meta-object by its normalized signature, so that
        // connect() can take a QMetaMethod on both sides.
        const QMetaMethod hit = metaObject()->method(metaObject()->indexOfSlot("hit()"));
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 0)
                connect(source, method, this, hit);
        }
    }

    // Holds signal names in emission order. Tests clear it between phases so that each comparison
    // covers only one step.
    QStringList names;

private Q_SLOTS:
    // senderSignalIndex() is an index into the sender's meta-object, so the recorded name is the
    // emitting class's signal name, such as "csConfigChanged". A direct call has index -1 and
    // records an empty string.
    void hit() { names << QString::fromLatin1(senderSignalIndex() >= 0
                                                  ? sender()->metaObject()->method(senderSignalIndex()).name()
                                                  : QByteArray()); }
};

class TestPresentation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void playModes_data();
    void playModes();
    void switchesSignalOnWrite();
    void typeConfiguration();
    void financialRefresh();
    void playedList();
    void playedText_data();
    void playedText();
    void keypad_data();
    void keypad();
    void methodColours();
    void lastNotification();
};

// Writes to the three exclusive modes: what the copy and the engine hold, and
// which signals come, from the write and from a refresh of another copy.
void TestPresentation::playModes_data()
{
    // "pro" is given by leaving both quick and split false in the initial record.
    QTest::addColumn<QString>("start");   // "pro", "quick" or "split"
    QTest::addColumn<QString>("write");   // property=value
    QTest::addColumn<QString>("mode");    // afterwards
    // Expected in this order both from the write itself and from refreshing a second copy that
    // still holds the old modes.
    QTest::addColumn<QStringList>("refreshSignals");

    QTest::newRow("split over quick") << "quick" << "playSplit=1" << "split"
                                      << QStringList{"playQuickChanged", "playSplitChanged"};
    QTest::newRow("pro clears split") << "split" << "playPro=1" << "pro"
                                      << QStringList{"playSplitChanged", "playProChanged"};
    // Switching pro off while quick is on moves nothing, so no signal is expected.
    QTest::newRow("pro off changes nothing") << "quick" << "playPro=0" << "quick" << QStringList{};
    QTest::newRow("quick off leaves pro") << "quick" << "playQuick=0" << "pro"
                                          << QStringList{"playQuickChanged", "playProChanged"};
    QTest::newRow("quick from pro") << "pro" << "playQuick=1" << "quick"
                                    << QStringList{"playQuickChanged", "playProChanged"};
}

void TestPresentation::playModes()
{
    QFETCH(QString, start);
    QFETCH(QString, write);
    QFETCH(QString, mode);
    QFETCH(QStringList, refreshSignals);

    KT::KTEngine engine;
    KT::KTEngineConfig initial;
    initial.setPlayQuick(start == u"quick");
    initial.setPlaySplit(start == u"split");
    engine.setEngineConfig(initial);

    UIEngineConfig config(&engine);
    SignalLog log(&config);
    const QStringList parts = write.split(u'=');
    // QObject::setProperty returns false for a name that is not a declared property, which would
    // only add a dynamic property. The check therefore catches a misspelt or read-only property in
    // the data.
    QVERIFY(config.setProperty(parts.at(0).toLatin1().constData(), parts.at(1) == u"1"));
    // The write signals the modes it changed: the screens bound to them follow at once.
    QCOMPARE(log.names, refreshSignals);
    log.names.clear();
    config.refresh();
    QCOMPARE(log.names, QStringList()); // and the engine's record brings nothing new

    // Checks pro first, then quick, then split. With all three false it gives an empty string,
    // which matches no row.
    const auto modeOf = [](bool quick, bool split, bool pro) {
        return pro ? QStringLiteral("pro") : quick ? QStringLiteral("quick") : split ? QStringLiteral("split") : QString();
    };
    QCOMPARE(modeOf(config.playQuick(), config.playSplit(), config.playPro()), mode);
    // In the engine record playQuick and playSplit are fields while playPro() is a method.
    const KT::KTEngineConfig stored = engine.engineConfig();
    QCOMPARE(modeOf(stored.playQuick, stored.playSplit, stored.playPro()), mode);

    // A second copy that still holds the old modes learns the change from the engine.
    KT::KTEngine other;
    // Starts this second engine on the old modes, so its wrapper holds a stale copy.
    other.setEngineConfig(initial);
    UIEngineConfig stale(&other);
    SignalLog staleLog(&stale);
    // Replaces the record behind the wrapper's back. Only refresh() can then report the change.
    other.setEngineConfig(stored);
    stale.refresh();
    QCOMPARE(staleLog.names, refreshSignals);
    QCOMPARE(modeOf(stale.playQuick(), stale.playSplit(), stale.playPro()), mode);
}

void TestPresentation::switchesSignalOnWrite()
{
    KT::KTEngine engine;
    UIEngineConfig config(&engine);
    SignalLog log(&config);
    // A switch signals as soon as it is written, but the count is written to the engine silently.
    config.setSignalBlocDominant(true);
    config.setShortTermCount(30);
    QCOMPARE(log.names, QStringList{"signalBlocDominantChanged"}); // a count waits for refresh()
    QVERIFY(engine.engineConfig().signalBlocDominant);
    QCOMPARE(engine.engineConfig().shortTermCount, 30);

    log.names.clear();
    config.refresh(); // the copy already holds the engine's record
    QCOMPARE(log.names, QStringList());
    QVERIFY(config.signalBlocDominant());

    // Both fields change in the engine alone. refresh() must report them in the order given below.
    KT::KTEngineConfig changed = engine.engineConfig();
    changed.truncateCount = 12;
    changed.signalScores = true;
    engine.setEngineConfig(changed);
    config.refresh();
    QCOMPARE(log.names, (QStringList{"truncateCountChanged", "signalScoresChanged"}));
    QCOMPARE(config.truncateCount(), 12);
}

void TestPresentation::typeConfiguration()
{
    KT::KTEngine engine;
    UIFinancialConfig financial(&engine);
    SignalLog log(&financial);

    // csConfig() returns a value. The edited copy reaches the engine only through setCsConfig().
    UIMethodeTypeConfig cs = financial.csConfig();
    // Setting only the chip to return to also sets jeton to 50, as the next checks show.
    cs.jetonOrigine = 50; // a new chip to return to is also the chip played
    cs.diff0 = true;
    financial.setCsConfig(cs);
    QCOMPARE(log.names, QStringList{"csConfigChanged"});
    QCOMPARE(financial.csConfig().jeton, qint64(50));
    QCOMPARE(engine.financial().csConfig.jeton, qint64(50));
    QVERIFY(engine.financial().csConfig.diff0);

    log.names.clear();
    // Writing back an equal value emits nothing. The log holds a single entry after the next
    // write.
    financial.setCsConfig(financial.csConfig()); // the same value
    cs = financial.csConfig();
    // Setting jeton alone leaves jetonOrigine at 50.
    cs.jeton = 70; // the chip alone: the chip to return to stays
    financial.setCsConfig(cs);
    QCOMPARE(log.names, QStringList{"csConfigChanged"});
    QCOMPARE(engine.financial().csConfig.jeton, qint64(70));
    QCOMPARE(engine.financial().csConfig.jetonOrigine, qint64(50));
}

void TestPresentation::financialRefresh()
{
    KT::KTEngine engine;
    UIFinancialConfig financial(&engine);
    SignalLog log(&financial);
    // These setters write the engine without emitting. The bankroll signals come only from
    // refresh().
    financial.setCapitalOrigine(250000);
    financial.setStopLoss(-5000);
    QCOMPARE(log.names, QStringList()); // the bankroll signals through refresh()
    QCOMPARE(engine.financial().capitalOrigine, qint64(250000));

    engine.restart(true, true).waitForFinished(); // the capital starts from the new origin
    financial.refresh();
    // Each of the three capital signals fires once, in this order.
    QCOMPARE(log.names, (QStringList{"capitalChanged", "capitalMaxChanged", "capitalMinChanged"}));
    QCOMPARE(financial.capital(), qint64(250000));
    QCOMPARE(financial.stopLoss(), qint64(-5000));
}

void TestPresentation::playedList()
{
    KT::KTEngine engine;
    UIPlayedListModel model(&engine);
    // The tester checks the model's consistency on every change and reports through QTest.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    // An empty model returns an invalid QVariant for an out-of-range index.
    QVERIFY(!model.data(model.index(0, 0), UIPlayedListModel::ValueRole).isValid());

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Values are played oldest first. Row 0 is the newest, so 15 is at row 0, 0 at row 2 and 3 at
    // row 4.
    engine.playValues({3, 7, 0, 32, 15}).waitForFinished();
    // The model resets after the engine finishes, so the test polls the event loop until a reset
    // arrives.
    QTRY_VERIFY(reset.size() >= 1);
    QCOMPARE(model.rowCount(), 5);
    const auto at = [&model](int row, int role) { return model.data(model.index(row, 0), role); };
    QCOMPARE(at(0, UIPlayedListModel::ValueRole).toInt(), 15);
    QCOMPARE(at(0, UIPlayedListModel::ColorNameRole).toString(), QStringLiteral("black"));
    QCOMPARE(at(2, UIPlayedListModel::ValueRole).toInt(), 0);
    QCOMPARE(at(2, UIPlayedListModel::ColorNameRole).toString(), QStringLiteral("green"));
    QCOMPARE(at(4, UIPlayedListModel::ValueRole).toInt(), 3);
    QCOMPARE(at(4, UIPlayedListModel::ColorNameRole).toString(), QStringLiteral("red"));
    QVERIFY(!at(0, Qt::DisplayRole).isValid());
    // The custom roles start at Qt::UserRole + 1, which is 257.
    QCOMPARE(model.roleNames().value(257), QByteArray("value"));
    QCOMPARE(model.roleNames().value(258), QByteArray("colorName"));

    // Cancelling removes the newest result, 15, so 32 moves up to row 0.
    engine.cancelPlay().waitForFinished();
    QTRY_COMPARE(model.rowCount(), 4);
    QCOMPARE(at(0, UIPlayedListModel::ValueRole).toInt(), 32);
}

// The text of each result as the strip shows it, newest first: the screens map
// no value to a letter themselves.
void TestPresentation::playedText_data()
{
    QTest::addColumn<bool>("baccarat");
    QTest::addColumn<QList<int>>("played");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("roulette") << false << QList<int>{3, 7, 0, 32, 15} << QStringList{"15", "32", "0", "7", "3"};
    // Rows read newest first: the played values reverse to 1, 0, 2, 1, which the strip shows as P,
    // T, B, P.
    QTest::newRow("baccarat") << true << QList<int>{1, 2, 0, 1} << QStringList{"P", "T", "B", "P"};
}

void TestPresentation::playedText()
{
    QFETCH(bool, baccarat);
    QFETCH(QList<int>, played);
    QFETCH(QStringList, texts);

    KT::KTEngine engine(baccarat ? KT::KTGameType::baccarat : KT::KTGameType::roulette);
    UIPlayedListModel model(&engine);
    // roleNames() maps role to name, so key() looks the role up by name and gives -1 if the model
    // has no "text" role.
    const int textRole = model.roleNames().key("text", -1);
    QVERIFY(textRole >= 0);
    engine.playValues(played).waitForFinished();
    QTRY_COMPARE(model.rowCount(), int(played.size()));
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.data(model.index(row, 0), textRole).toString();
    QCOMPARE(shown, texts);
}

void TestPresentation::keypad_data()
{
    QTest::addColumn<bool>("baccarat");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("lastKey");
    QTest::newRow("roulette") << false << 72 << "802";
    QTest::newRow("baccarat") << true << 3 << "4002";
}

void TestPresentation::keypad()
{
    QFETCH(bool, baccarat);
    QFETCH(int, entries);
    QFETCH(QString, lastKey);

    QObject owner;
    // Keys are item numbers as strings. Each value is a QQmlPropertyMap parented to owner, which
    // deletes it when the test ends.
    const QVariantMap keypad = UIKeypad::build(baccarat, &owner);
    QCOMPARE(keypad.size(), entries);
    // The last key item, printed as a number, is also a key of the map.
    QCOMPARE(QString::number(int(UIKeypad::keyItems(baccarat).constLast())), lastKey);

    auto *entry = keypad.value(lastKey).value<QQmlPropertyMap *>();
    QVERIFY(entry);
    QCOMPARE(entry->value(QStringLiteral("value")).toInt(), lastKey.toInt());
    QCOMPARE(entry->value(QStringLiteral("flags")).toInt(), 0);
    // insert() on an existing key changes its value.
    entry->insert(QStringLiteral("bet"), 40); // values stay writable
    QCOMPARE(entry->value(QStringLiteral("bet")).toInt(), 40);
    // insert() on a new key is refused.
    entry->insert(QStringLiteral("extra"), 1); // keys are frozen
    QVERIFY(!entry->contains(QStringLiteral("extra")));

    if (!baccarat) {
        auto *one = keypad.value(QStringLiteral("1")).value<QQmlPropertyMap *>();
        QCOMPARE(one->value(QStringLiteral("colorName")).toString(), QStringLiteral("red"));
        QCOMPARE(one->value(QStringLiteral("color")).toInt(), int(KT::KTItemColor::red));
        QVERIFY(!entry->contains(QStringLiteral("colorName"))); // only the numbers have a colour
        const QList<KT::KTBetItemID> items = UIKeypad::keyItems(false);
        // Index 37 is the first entry after the numbers, and its id is 1000.
        QCOMPARE(int(items.at(37)), 1000); // the chances follow the numbers
    }
}

void TestPresentation::methodColours()
{
    QCOMPARE(methodColors().size(), 14);
    QCOMPARE(methodColors().at(4), QColor(0xFA, 0x8E, 0x03));
}

void TestPresentation::lastNotification()
{
    KT::KTEngine engine;
    UINotificationModel model(&engine);
    // A default-constructed UINotification is the empty one.
    QCOMPARE(model.lastNotification(), UINotification()); // nothing to say
    QSignalSpy changed(&model, &UINotificationModel::lastNotificationChanged);
    UINotification limit;
    limit.type = KT::KTNotificationType::TakeProfit;
    limit.title = QStringLiteral("Objectif atteint");
    model.setLastNotification(limit);
    // Setting an equal notification again emits nothing, so the spy counts one.
    model.setLastNotification(limit);
    QCOMPARE(changed.size(), 1);
    // The engine has no unread notification: the recomputation gives the empty one.
    QTest::ignoreMessage(QtDebugMsg, "NOTIF CHANGED 0");
    model.onNotificationsChanged();
    QCOMPARE(model.lastNotification(), UINotification());
    // Going back to the empty notification emits a second time.
    QCOMPARE(changed.size(), 2);
}

QTEST_MAIN(TestPresentation)
#include "tst_presentation.moc"
