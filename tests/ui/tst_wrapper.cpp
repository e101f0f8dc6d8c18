/*
 * Tests the UIWrapper facade against one real engine holding the whole roulette catalogue, built
 * once in initTestCase before the wrapper, which finds it on its own. Before every test, init
 * removes the player's method the previous test added, restarts the engine and waits until the
 * wrapper has caught up. The wrapper refreshes through queued events rather than at once, so tests
 * either call settle or use the QTRY_ macros before reading its models. Tests that change
 * catalogue settings, financial limits or the language put them back, mostly through scope guards,
 * because the engine is shared by every test.
 */
#include "uicolourgroups.h"
#include "uiengineconfig.h"
#include "uifilteredmethodlistmodel.h"
#include "uikeypad.h"
#include "uimethodchartmodel.h"
#include "uimethodlistmodel.h"
#include "uinotificationmodel.h"
#include "uiplayedtext.h"
#include "uiwrapper.h"

#include "ktengine.h"
#include "ktmethod.h"
#include "ktmethodstate.h"
#include "ktuserfiles.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtConcurrent>

namespace {

// Keypad entries are keyed by the decimal string of the number, so 17 is looked up as "17". An
// absent key gives an empty QVariant, which converts to a null pointer.
QQmlPropertyMap *entry(const UIWrapper &wrapper, int id)
{
    return wrapper.keypad().value(QString::number(id)).value<QQmlPropertyMap *>();
}

} // namespace

// The facade on a real engine with the whole roulette catalogue.
class TestWrapper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before every other test function.
    void initTestCase();
    // Runs before each test function and gives it a restarted engine with only the catalogue's
    // methods.
    void init();
    void playBounds();
    void notificationsCoalesce();
    void notificationsReadInTurn();
    void keypadFollowsTheBet();
    void summary();
    void playedText_data();
    void playedText();
    void addPlayedText();
    void addPlayedTextReport_data();
    void addPlayedTextReport();
    void addPlayedTextAtTheLimit();
    void engineConfigValues();
    void methodConfigGroups();
    void colourGroups_data();
    void colourGroups();
    void methodSettings();
    void montanteNames();
    void parametersAndDetails();
    void methodLists();
    void listsFollowTheConfiguration_data();
    void listsFollowTheConfiguration();
    void chartAndFocus();
    void fileMessages_data();
    void fileMessages();

private:
    // Runs the event loop long enough for the wrapper's queued refreshes to be delivered.
    void settle();

    // Declared before m_wrapper, so members are destroyed in reverse order and the wrapper goes
    // before the engine it refers to.
    std::unique_ptr<KT::KTEngine> m_engine;
    std::unique_ptr<UIWrapper> m_wrapper;
    // The id of the player's method the current test created, or -1 when there is none. init
    // removes it so the next test starts without it.
    int m_userMethod = -1;
};

void TestWrapper::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true); // the language setting goes to a test folder
    m_engine = std::make_unique<KT::KTEngine>();
    // Engine work then runs off the test thread, so the futures that restart and playValue return
    // are waited on with waitForFinished.
    m_engine->setConcurrent(true);
    m_engine->reloadMethods();
    QVERIFY(KT::KTUserFiles::loadUserMontantes(*m_engine)); // the built-in ones: no player's file in test mode
    m_wrapper = std::make_unique<UIWrapper>(nullptr); // finds the process's engine
    // The wrapper must have picked up this engine and not some other one, or every later
    // comparison between the two would be meaningless.
    QCOMPARE(m_wrapper->engine(), m_engine.get());
}

void TestWrapper::init()
{
    // Methods added with upsertMethod would otherwise stay in the shared engine and change row
    // counts and colour groups in later tests.
    if (m_userMethod >= 0)
        KT::KTUserFiles::removeMethod(*m_engine, m_userMethod);
    m_userMethod = -1;
    // Restart is waited on first, then settle lets the refreshes it queued reach the wrapper, so
    // no test sees the previous test's spins.
    m_engine->restart(true, true).waitForFinished();
    settle();
}

// Lets the queued refreshes run.
void TestWrapper::settle()
{
    // qWait runs the event loop for 50 ms, and processEvents then handles anything posted near the
    // end of that wait.
    QTest::qWait(50);
    QCoreApplication::processEvents();
}

void TestWrapper::playBounds()
{
    // Values below 0 or above 36 are not roulette results and must be dropped without reaching the
    // engine.
    for (const int value : {-1, 37, 1000})
        m_wrapper->play(value);
    m_wrapper->play(0);
    m_wrapper->play(36);
    // Play is asynchronous, so the history is polled until both valid values are in.
    QTRY_COMPARE(m_engine->playedValues(), (QList<int>{0, 36}));
    settle();
    // Checked again after settle, to show the rejected values were refused and not merely
    // delivered late.
    QCOMPARE(m_engine->playedValues(), (QList<int>{0, 36}));
    QCOMPARE(m_wrapper->summary().played, 2);
}

void TestWrapper::notificationsCoalesce()
{
    // testChanged is the refresh that follows itemsToPlayChanged, and methodConfigChanged the one
    // that follows methodStatesChanged.
    QSignalSpy refreshed(m_wrapper.get(), &UIWrapper::testChanged);
    QSignalSpy states(m_wrapper.get(), &UIWrapper::methodConfigChanged);
    // Ten notifications from another thread before this one runs: one refresh of each kind.
    QtConcurrent::run([this] {
        for (int i = 0; i < 10; ++i) {
            Q_EMIT m_engine->itemsToPlayChanged();
            Q_EMIT m_engine->methodStatesChanged();
        }
    }).waitForFinished();
    // The queued events have not run yet, because the test thread has not returned to its event
    // loop.
    QCOMPARE(refreshed.size(), 0);
    settle();
    // Ten itemsToPlayChanged collapse into one testChanged, and ten methodStatesChanged into one
    // methodConfigChanged.
    QCOMPARE(refreshed.size(), 1);
    QCOMPARE(states.size(), 1);
    // The next notification queues the next refresh.
    Q_EMIT m_engine->itemsToPlayChanged();
    settle();
    QCOMPARE(refreshed.size(), 2);
}

// The profit target, then the stop-loss and "1 - Rouge" at its notification
// gap: each notification confirmed brings the next one forward.
void TestWrapper::notificationsReadInTurn()
{
    // The engine's financial settings are kept so the guard can put them back, with red's
    // notification settings, even when a QVERIFY leaves the test early.
    const KT::KTFinancial money = m_engine->financial();
    const int red = m_wrapper->getMethodId(QStringLiteral("1 - Rouge"));
    QVERIFY(red >= 0);
    const auto restore = qScopeGuard([&] {
        m_engine->setFinancial(money);
        m_wrapper->setMethodActive(red, false);
        m_wrapper->setMethodConfigValue(red, QStringLiteral("useNotif"), false);
        m_wrapper->setMethodConfigValue(red, QStringLiteral("ecartNotif"), -1); // its own gap again
    });
    KT::KTFinancial limits = money;
    // A profit target of 10 is reached by the first red win. The stop-loss at -50 is then crossed
    // by the following losing spins.
    limits.takeProfit = 10;
    limits.stopLoss = -50;
    m_engine->setFinancial(limits);
    m_wrapper->setMethodActive(red, true);
    // The gap is set before useNotif is switched on, so the notification is armed with a gap of 2
    // from the start.
    m_wrapper->setMethodConfigValue(red, QStringLiteral("ecartNotif"), 2);
    m_wrapper->setMethodConfigValue(red, QStringLiteral("useNotif"), true);
    UINotificationModel *model = m_wrapper->notifications();

    m_engine->playValue(1).waitForFinished(); // red wins: the profit target
    // Black until the next stake would cross the stop-loss; red reaches its gap on the way.
    const auto has = [this](KT::KTNotificationType type) {
        const QList<KT::KTNotification> notifications = m_engine->notifications();
        return std::any_of(notifications.cbegin(), notifications.cend(),
                           [type](const KT::KTNotification &n) { return n.type == type; });
    };
    // At most ten spins of 2 keep the loop bounded. The checks after it then require both the
    // stop-loss and the gap notification.
    for (int spin = 0; spin < 10 && !has(KT::KTNotificationType::StopLoss); ++spin)
        m_engine->playValue(2).waitForFinished();
    QVERIFY(has(KT::KTNotificationType::StopLoss));
    QVERIFY(has(KT::KTNotificationType::EcartNotif));
    // The model follows the engine through queued refreshes, so it is polled. The oldest
    // notification, the profit target, must be the one shown first.
    QTRY_COMPARE(model->lastNotification().type, KT::KTNotificationType::TakeProfit);

    QList<KT::KTNotificationType> shown;
    // Capped at five confirmations so a model that never empties cannot loop forever. The loop
    // ends when the model shows the None type.
    for (int confirmed = 0; confirmed < 5 && model->lastNotification().type != KT::KTNotificationType::None;
         ++confirmed) {
        const UINotification notification = model->lastNotification();
        QVERIFY(!notification.read);
        QVERIFY(notification.id > 0);
        shown.append(notification.type);
        if (notification.type == KT::KTNotificationType::EcartNotif) {
            QCOMPARE(notification.title, QStringLiteral("Écart de notification atteint"));
            // Red reached a gap of 2 with its notification set at 2, which gives "écart 2
            // (notification à 2)".
            QCOMPARE(notification.content, QStringLiteral("1 - Rouge : écart 2 (notification à 2)"));
        }
        // Confirming a notification must bring a different one forward, so the same id must not be
        // shown twice.
        m_wrapper->markNotificationRead(notification.id);
        QVERIFY(model->lastNotification().id != notification.id);
    }
    // In the order they came; whether the stop-loss comes before the gap depends on the progression's stakes.
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown.first(), KT::KTNotificationType::TakeProfit);
    QVERIFY(shown.contains(KT::KTNotificationType::StopLoss));
    QVERIFY(shown.contains(KT::KTNotificationType::EcartNotif));
    // Once everything is read the model shows a default-constructed notification.
    QCOMPARE(model->lastNotification(), UINotification());

    // The method's row carries the mark as long as it stays at its gap.
    settle();
    UIMethodListModel *list = m_wrapper->methodList();
    const QModelIndex row = list->index(list->rowOfMethod(red));
    // The bit 0x1000 of the row's flags must be set while red stays at its notification gap.
    QVERIFY(list->data(row, UIMethodListModel::FlagsRole).toInt() & 0x1000);
    // A red win ends red's gap, so after the refresh the same bit must be clear.
    m_engine->playValue(1).waitForFinished();
    settle();
    QCOMPARE(list->data(row, UIMethodListModel::FlagsRole).toInt() & 0x1000, 0);
}

void TestWrapper::keypadFollowsTheBet()
{
    // Passing -1 creates a new method and returns its id. The id is kept in m_userMethod so init
    // removes the method afterwards.
    m_userMethod = KT::KTUserFiles::upsertMethod(*m_engine, -1, QStringLiteral("Deux"), {5, 17});
    QVERIFY(m_userMethod >= 0);
    // Switched on through the engine directly. The keypad only changes once settle has delivered
    // the wrapper's refresh.
    m_engine->setMethodActive(m_userMethod, true);
    settle();
    QVERIFY(entry(*m_wrapper, 5)->value(QStringLiteral("flags")).toInt() & UIKeypad::Selected);
    QVERIFY(entry(*m_wrapper, 17)->value(QStringLiteral("bet")).toLongLong() > 0);
    // Number 6 is not in the method, so it carries neither flags nor a bet.
    QCOMPARE(entry(*m_wrapper, 6)->value(QStringLiteral("flags")).toInt(), 0);
    // toPlay counts the two numbers of the method, 5 and 17.
    QCOMPARE(m_wrapper->summary().toPlay, 2);
    QVERIFY(m_wrapper->summary().jeton > 0);

    // Switched off: both keys go back to nothing, in one keypad change.
    QSignalSpy keypad(m_wrapper.get(), &UIWrapper::keypadChanged);
    m_engine->setMethodActive(m_userMethod, false);
    settle();
    // Both keys change in a single keypadChanged, so the keypad is replaced as a whole and not
    // once per key.
    QCOMPARE(keypad.size(), 1);
    for (const int id : {5, 17}) {
        QCOMPARE(entry(*m_wrapper, id)->value(QStringLiteral("flags")).toInt(), 0);
        QCOMPARE(entry(*m_wrapper, id)->value(QStringLiteral("bet")).toLongLong(), 0);
    }
    QCOMPARE(m_wrapper->summary().toPlay, 0);
    QCOMPARE(m_wrapper->summary().jeton, 0);
}

void TestWrapper::summary()
{
    m_userMethod = KT::KTUserFiles::upsertMethod(*m_engine, -1, QStringLiteral("Trois"), {1, 2, 3});
    m_engine->setMethodActive(m_userMethod, true);
    settle();
    // A bet to come is no loss yet: the profit is the capital's move alone.
    QVERIFY(m_wrapper->summary().mise > 0);
    // Before any spin the stake is pending, not lost: the profit stays 0 while mise is already
    // positive.
    QCOMPARE(m_wrapper->summary().profit, 0.0);
    // Two of the five results, 2 and 1, are numbers of the method and the rest miss, so the
    // capital must move away from its origin.
    for (const int value : {7, 2, 30, 1, 12})
        m_engine->playValue(value).waitForFinished();
    settle();
    const UISummary summary = m_wrapper->summary();
    QCOMPARE(summary.played, 5);
    QVERIFY(summary.mise > 0);
    const KT::KTFinancial money = m_engine->financial();
    QVERIFY(money.capital != money.capitalOrigine);
    // The summary's profit is exactly the capital minus the original capital, turned into a
    // double.
    QCOMPARE(summary.profit, double(money.capital - money.capitalOrigine));
    QCOMPARE(summary.sansMise, summary.profit);
    // The two financial series have one point each per entry, so their lengths match and are not
    // empty after five spins.
    QCOMPARE(m_wrapper->financialProfitList().size(), m_wrapper->financialBetList().size());
    QVERIFY(!m_wrapper->financialProfitList().isEmpty());
}

void TestWrapper::playedText_data()
{
    QTest::addColumn<bool>("baccarat");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<QString>("formatted");

    QTest::newRow("empty") << false << "" << QList<int>{} << "";
    // 40 is out of range and the blank line is nothing. A CRLF ending still gives 12, and
    // formatting ends every result with a newline.
    QTest::newRow("mixed lines") << false << "5\n\n40\r\n12" << QList<int>{5, 12} << "5\n12\n";
    // Signs, hex, decimals, 37 and a value too large for an int are all rejected. "007" is read as
    // 7 and formatted back as "7".
    QTest::newRow("not numbers") << false << "-1\n+3\n0x1\n36\n007\n99999999999\n3.0\n37" << QList<int>{36, 7}
                                 << "36\n7\n";
    QTest::newRow("blanks and tabs around a result") << false << " 4\n12 \n\t7\n \t0\t \r\n  \n\t"
                                                     << QList<int>{4, 12, 7, 0} << "4\n12\n7\n0\n";
    // Inside a line, spaces, commas, semicolons and tabs separate results, with blanks around them
    // allowed. Results keep the order of the text.
    QTest::newRow("a row of results, in order") << false << "3 8 12\n1,2,3\n4;5\n 6, 7 ;8\t\n9\t10"
                                                << QList<int>{3, 8, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                                << "3\n8\n12\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";
    // One bad token drops its whole line: "4 37" gives not even 4, and an empty field as in
    // "1,,2", "1,2," or ",1" does the same.
    QTest::newRow("a damaged row gives nothing") << false << "3 x 12\n1,,2\n1,2,\n,1\n4 37\n5 -1\n2.5 3\n20"
                                                 << QList<int>{20} << "20\n";
    // For baccarat, P, B and T read as 1, 2 and 0. A lone CR separates lines. Lowercase letters,
    // unknown letters and letters with no separator, as in "PB", give nothing.
    QTest::newRow("baccarat") << true << "P\rB\n\nT\np\nX\nPB" << QList<int>{1, 2, 0} << "P\nB\nT\n";
    // Tracing the lines gives P, B, then P B T, then T P, then B P. The lines "P x B" and "p b"
    // contribute nothing, which makes nine results.
    QTest::newRow("baccarat: blanks and separators") << true << " P\nB \nP B T\nT,P\nB;\tP\nP x B\np b"
                                                     << QList<int>{1, 2, 1, 2, 0, 0, 1, 2, 1}
                                                     << "P\nB\nP\nB\nT\nT\nP\nB\nP\n";
}

void TestWrapper::playedText()
{
    QFETCH(bool, baccarat);
    QFETCH(QString, text);
    QFETCH(QList<int>, results);
    QFETCH(QString, formatted);
    QCOMPARE(UIPlayedText::parse(text, baccarat), results);
    QCOMPARE(UIPlayedText::format(results, baccarat), formatted);
    // Parsing the formatted text again must give back the same results, so the output is valid
    // input.
    QCOMPARE(UIPlayedText::parse(formatted, baccarat), results); // the round trip
}

void TestWrapper::addPlayedText()
{
    QJSEngine js;
    // A JS array the callback appends each (done, total) pair to, so the test can read the
    // progress reports afterwards.
    js.globalObject().setProperty(QStringLiteral("calls"), js.newArray());
    const QJSValue record = js.evaluate(QStringLiteral("(function (done, total) { calls.push([done, total]); return true; })"));
    // The end of an import is reported after its last progress: the next import's
    // reports are counted once this one's has come.
    QSignalSpy firstReport(m_wrapper.get(), &UIWrapper::playedItemsStringAdded);
    m_wrapper->addPlayedItemsString(QStringLiteral("5\n\n40\r\n12"), record);
    QTRY_COMPARE(m_engine->playedValues(), (QList<int>{5, 12}));
    // Returns the last recorded pair as "done,total", since a JS array converts to text joined by
    // commas, or an empty string if there was no call.
    const auto lastCall = [&js] {
        const QJSValue calls = js.globalObject().property(QStringLiteral("calls"));
        const int length = calls.property(QStringLiteral("length")).toInt();
        return length == 0 ? QString() : calls.property(length - 1).toString();
    };
    // The last call is the end report, and it gives the count of results taken twice: (2, 2) for 5
    // and 12.
    QTRY_COMPARE(lastCall(), QStringLiteral("2,2")); // finished: (count, count)
    QCOMPARE(m_wrapper->getPlayedItemsString(), QStringLiteral("5\n12\n"));
    QTRY_COMPARE(firstReport.size(), 1);

    // A callback that answers false at its first call stops the rest.
    m_engine->restart(true, true).waitForFinished();
    QString many;
    // 3000 lines cycling through 0 to 36, long enough that the import reports progress before it
    // ends.
    for (int i = 0; i < 3000; ++i)
        many += QString::number(i % 37) + u'\n';
    js.globalObject().setProperty(QStringLiteral("stops"), 0);
    // Counts its calls and answers false, asking the import to stop.
    const QJSValue stop = js.evaluate(QStringLiteral("(function (done, total) { stops++; return false; })"));
    QSignalSpy reports(m_wrapper.get(), &UIWrapper::playedItemsStringAdded);
    m_wrapper->addPlayedItemsString(many, stop);
    // At least two calls are awaited, the progress that answered false and the end report, with a
    // generous timeout because the import is long.
    QTRY_VERIFY_WITH_TIMEOUT(js.globalObject().property(QStringLiteral("stops")).toInt() >= 2, 20000); // a progress, the end
    QVERIFY(m_engine->playedValues().size() < 3000);
    // The end says it was stopped, counting what was taken before.
    QTRY_COMPARE(reports.size(), 1);
    // The report is the signal's first argument, a map.
    const QVariantMap stopped = reports.at(0).at(0).toMap();
    QVERIFY(stopped.value(QStringLiteral("stopped")).toBool());
    // A stopped import reports as added exactly what the engine holds, so nothing is counted that
    // was not taken.
    QCOMPARE(stopped.value(QStringLiteral("added")).toInt(), m_engine->playedValues().size());

    // So does one that throws.
    m_engine->restart(true, true).waitForFinished();
    js.globalObject().setProperty(QStringLiteral("ended"), false);
    // Throws on every call where done is below total and sets ended otherwise. The test waits for
    // ended and then requires fewer than 3000 results, so a throwing callback stops the import
    // just as false does.
    const QJSValue fail = js.evaluate(QStringLiteral(
        "(function (done, total) { if (done < total) throw new Error('no'); ended = true; })"));
    m_wrapper->addPlayedItemsString(many, fail);
    QTRY_VERIFY_WITH_TIMEOUT(js.globalObject().property(QStringLiteral("ended")).toBool(), 20000);
    QVERIFY(m_engine->playedValues().size() < 3000);
}

void TestWrapper::addPlayedTextReport_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("skipped");
    // Good lines are 5, 17, 0, 36, 12 and 3, which makes six. Bad ones are x, -1, 37, "7;" with
    // its trailing separator, P (not baccarat) and 2.5, another six.
    QTest::newRow("half of twelve lines are not results")
        << QStringLiteral("5\n17\nx\n0\n36\n-1\n12\n37\n3\n7;\nP\n2.5\n") << 6 << 6;
    // 5, plus 12 and 3 from one row, are added, which makes three. 40 is the one skipped line.
    // Blank and whitespace-only lines count as neither.
    QTest::newRow("a row gives several, blank lines are nothing") << QStringLiteral("5\n\n  \n40\r\n12, 3\n") << 3 << 1;
    QTest::newRow("nothing but damage") << QStringLiteral("a\nb\n") << 0 << 2;
    // Even empty text gets its single end report, with every count at zero.
    QTest::newRow("empty") << QString() << 0 << 0;
}

// The end of an import says what it did: the results the engine took, the lines
// that were not results, whether it was stopped.
void TestWrapper::addPlayedTextReport()
{
    QFETCH(QString, text);
    QFETCH(int, added);
    QFETCH(int, skipped);
    QSignalSpy reports(m_wrapper.get(), &UIWrapper::playedItemsStringAdded);
    m_wrapper->addPlayedItemsString(text);
    QTRY_COMPARE(reports.size(), 1);
    const QVariantMap report = reports.at(0).at(0).toMap();
    QCOMPARE(report.value(QStringLiteral("added")).toInt(), added);
    QCOMPARE(report.value(QStringLiteral("skipped")).toInt(), skipped);
    // Nothing is refused here, because the engine is far from its play limit.
    QCOMPARE(report.value(QStringLiteral("refused")).toInt(), 0);
    QCOMPARE(report.value(QStringLiteral("stopped")).toBool(), false);
    QCOMPARE(m_engine->playedValues().size(), added);
}

// Results the engine turns down at its play limit are not counted as added.
void TestWrapper::addPlayedTextAtTheLimit()
{
    // Without the catalogue the history fills in a moment (with it, ten thousand
    // spins take minutes in a sanitized build); it comes back afterwards.
    m_engine->removeMethodStates([](const KT::KTMethod &) { return true; });
    // Restarts and reloads the catalogue at the end, even if a check fails, so later tests get the
    // full list back.
    const auto catalogueBack = qScopeGuard([this] {
        m_engine->restart(true, true).waitForFinished();
        m_engine->reloadMethods();
        settle();
    });
    // The history is filled to two below the limit with 7s.
    m_engine->playValues(QList<int>(KT::KTEngine::maxPlayedValues - 2, 7)).waitForFinished();
    settle();
    QSignalSpy reports(m_wrapper.get(), &UIWrapper::playedItemsStringAdded);
    // Five results against room for two: 1 and 2 are added and 3, 4 and 5 are refused.
    m_wrapper->addPlayedItemsString(QStringLiteral("1\n2\n3\n4\n5\n"));
    QTRY_COMPARE(reports.size(), 1);
    const QVariantMap report = reports.at(0).at(0).toMap();
    QCOMPARE(report.value(QStringLiteral("added")).toInt(), 2);
    QCOMPARE(report.value(QStringLiteral("refused")).toInt(), 3);
    // The history ends exactly at the limit, not above it.
    QCOMPARE(m_engine->playedValues().size(), KT::KTEngine::maxPlayedValues);
}

void TestWrapper::engineConfigValues()
{
    const KT::KTEngineConfig before = m_engine->engineConfig();
    m_wrapper->setEngineConfigValue(QStringLiteral("playQuick"), true); // not a value of this call
    // An unknown key is ignored, so the engine's configuration still equals the copy taken before.
    m_wrapper->setEngineConfigValue(QStringLiteral("nothing"), 3);
    QCOMPARE(m_engine->engineConfig(), before);
    m_wrapper->setEngineConfigValue(QStringLiteral("truncateCount"), 20);
    // The engine sees the new value at once. The wrapper's own copy is checked only after settle.
    QCOMPARE(m_engine->engineConfig().truncateCount, 20);
    settle();
    QCOMPARE(m_wrapper->engineConfig()->truncateCount(), 20); // the copy follows on this thread
    // Put back, because the engine is shared with the tests that follow.
    m_wrapper->setEngineConfigValue(QStringLiteral("truncateCount"), before.truncateCount);
}

void TestWrapper::methodConfigGroups()
{
    QVariantMap config = m_wrapper->methodConfig().toMap();
    QVERIFY(!config.contains(QStringLiteral("allPurple"))); // no method of the player's own
    QVERIFY(config.contains(QStringLiteral("allRed")));
    // The map mirrors the engine's configuration, here its short-term count.
    QCOMPARE(config.value(QStringLiteral("shortTermCount")).toInt(), m_engine->engineConfig().shortTermCount);
    // No profile has been loaded, so the profile entry is empty.
    QCOMPARE(config.value(QStringLiteral("profile")).toString(), QString());

    m_userMethod = KT::KTUserFiles::upsertMethod(*m_engine, -1, QStringLiteral("Quatre"), {4});
    config = m_wrapper->methodConfig().toMap();
    // Read right after the upsert with no settle, the map already has the player's group.
    QVERIFY(config.contains(QStringLiteral("allPurple")));
}

void TestWrapper::colourGroups_data()
{
    // Each row's tag is the group's name. It is used to find the group in colourGroups and to
    // switch the group's methods.
    QTest::addColumn<QString>("key");
    QTest::addColumn<KT::KTMethodSubType>("subType");
    QTest::addColumn<QString>("english");
    QTest::newRow("white") << "allWhite" << KT::KTMethodSubType::whiteplein0 << "Straight numbers";
    QTest::newRow("green") << "allGreen" << KT::KTMethodSubType::green1 << "Green group";
    QTest::newRow("red") << "allRed" << KT::KTMethodSubType::red11 << "Red group";
    QTest::newRow("purple") << "allPurple" << KT::KTMethodSubType::purpleperso4 << "Your methods";
    QTest::newRow("blue") << "allBlue" << KT::KTMethodSubType::bluecs6 << "Even chances";
}

// The groups the settings screens list are the ones the facade's configuration
// reports and its group commands change, named in the screen's language.
void TestWrapper::colourGroups()
{
    QFETCH(QString, key);
    QFETCH(KT::KTMethodSubType, subType);
    QFETCH(QString, english);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // A method of the player's own, so the purple group has a member in every row.
    m_userMethod = KT::KTUserFiles::upsertMethod(*m_engine, -1, QStringLiteral("Six"), {6});

    // Finds the listed group whose name equals the row's tag, keeping the last match, or returns
    // an empty map.
    const auto listed = [&] {
        QVariantMap found;
        for (const QVariant &group : m_wrapper->colourGroups()) {
            if (group.toMap().value(QStringLiteral("name")).toString() == name)
                found = group.toMap();
        }
        return found;
    };
    const QVariantMap group = listed();
    QCOMPARE(group.value(QStringLiteral("key")).toString(), key);
    QCOMPARE(group.value(QStringLiteral("subType")).toInt(), int(subType));
    // The group's colour is the entry of methodColors at its subtype's index.
    QCOMPARE(group.value(QStringLiteral("color")).value<QColor>(), methodColors().at(int(subType)));
    QCOMPARE(m_wrapper->colourGroups().size(), 12); // every family of roulette's methods, once

    // Hiding the group hides its methods and no other, and its switch goes off.
    QHash<int, bool> shown;
    QSet<int> members;
    // Records each method's pro visibility beforehand and collects the methods of this row's
    // subtype.
    m_engine->forEachState([&](KT::KTMethodState &state) {
        const int id = state.method()->methodId();
        shown.insert(id, state.visibilityMask() & KT::KTMethodState::VisiblePro);
        if (state.method()->subType() == subType)
            members << id;
    });
    QVERIFY(!members.isEmpty());
    // Restores each member's earlier pro visibility, even on failure.
    const auto restore = qScopeGuard([&] {
        for (const int id : std::as_const(members))
            m_engine->setMethodVisibility(id, KT::KTMethodState::VisiblePro, shown.value(id));
    });
    m_wrapper->setMethodsVisible(name, false);
    // The group's switch in the configuration goes off with it.
    QCOMPARE(m_wrapper->methodConfig().toMap().value(key), QVariant(false));
    QStringList wrong;
    m_engine->forEachState([&](KT::KTMethodState &state) {
        const int id = state.method()->methodId();
        const bool pro = state.visibilityMask() & KT::KTMethodState::VisiblePro;
        // Members must now be hidden. Every other method must keep the pro visibility it had
        // before.
        if (pro != (!members.contains(id) && shown.value(id)))
            wrong << state.method()->name();
    });
    QCOMPARE(wrong, QStringList());
    m_wrapper->setMethodsVisible(name, true);
    QCOMPARE(m_wrapper->methodConfig().toMap().value(key), QVariant(true));

    QSignalSpy changed(m_wrapper.get(), &UIWrapper::colourGroupsChanged);
    m_wrapper->setLanguage(QStringLiteral("en"));
    // Each change of language emits colourGroupsChanged once, so the screens can relabel the
    // groups.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(listed().value(QStringLiteral("text")).toString(), english);
    m_wrapper->setLanguage(QStringLiteral("fr"));
    QCOMPARE(changed.size(), 2);
    // Back in French, the group's text is no longer the English name.
    QVERIFY(listed().value(QStringLiteral("text")).toString() != english);
}

void TestWrapper::methodSettings()
{
    const int red = m_wrapper->getMethodId(QStringLiteral("1 - Rouge"));
    QVERIFY(red >= 0);
    QCOMPARE(m_wrapper->getMethodId(QStringLiteral("no such method")), -1);
    KT::KTMethodState *state = m_engine->stateById(red);
    const int gap = state->ecartNotif();
    // Keys must match exactly: a lowercase "ecartnotif" and an unknown key both leave the method
    // unchanged.
    m_wrapper->setMethodConfigValue(red, QStringLiteral("ecartnotif"), gap + 3); // keys are exact
    m_wrapper->setMethodConfigValue(red, QStringLiteral("nothing"), true);
    QCOMPARE(state->ecartNotif(), gap);
    m_wrapper->setMethodConfigValue(red, QStringLiteral("ecartNotif"), gap + 3);
    m_wrapper->setMethodConfigValue(red, QStringLiteral("useCustomBlock"), true);
    QCOMPARE(state->ecartNotif(), gap + 3);
    QVERIFY(state->useCustomBlock());

    // A colour group: only its own methods.
    m_userMethod = KT::KTUserFiles::upsertMethod(*m_engine, -1, QStringLiteral("Cinq"), {5});
    // "purple" names the group of the player's methods, so only they should take the value.
    m_wrapper->setMethodsConfigValue(QStringLiteral("purple"), QStringLiteral("nbBlockDom"), 4);
    QCOMPARE(m_engine->stateById(m_userMethod)->nbBlockDom(), 4);
    // Red keeps its own value unless red is itself of the purple subtype.
    QVERIFY(state->nbBlockDom() != 4 || state->method()->subType() == KT::KTMethodSubType::purpleperso4);
    m_wrapper->setMethodsVisible(QStringLiteral("purple"), false);
    QCOMPARE(m_wrapper->methodConfig().toMap().value(QStringLiteral("allPurple")).toBool(), false);
    m_wrapper->setMethodsVisible(QStringLiteral("purple"), true);
    QCOMPARE(m_wrapper->methodConfig().toMap().value(QStringLiteral("allPurple")).toBool(), true);

    // Red's settings are put back for the tests that follow.
    m_wrapper->setMethodConfigValue(red, QStringLiteral("ecartNotif"), gap);
    m_wrapper->setMethodConfigValue(red, QStringLiteral("useCustomBlock"), false);
}

void TestWrapper::montanteNames()
{
    m_wrapper->setLanguage(QStringLiteral("en"));
    // In English the classic progression for straight numbers is shown by its English name.
    QCOMPARE(m_wrapper->currentMontantes().value(QStringLiteral("plein")).toString(), QStringLiteral("Classic martingale"));
    QVERIFY(m_wrapper->montantes().value(QStringLiteral("cs")).toStringList().contains(QStringLiteral("Flat stake")));

    QSignalSpy changed(m_wrapper.get(), &UIWrapper::currentMontantesChanged);
    // While English is shown, the French stored name is not accepted. An unknown family is not
    // accepted either, and neither call emits.
    m_wrapper->setCurrentMontante(QStringLiteral("plein"), QStringLiteral("Masse égale")); // the stored name
    m_wrapper->setCurrentMontante(QStringLiteral("nothing"), QStringLiteral("Flat stake"));
    QCOMPARE(changed.size(), 0);
    // The name shown in the current language is accepted and changes the choice.
    m_wrapper->setCurrentMontante(QStringLiteral("plein"), QStringLiteral("Flat stake")); // the shown name
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_wrapper->currentMontantes().value(QStringLiteral("plein")).toString(), QStringLiteral("Flat stake"));

    m_wrapper->setLanguage(QStringLiteral("fr"));
    // The same choice shows in French as "Masse égale", so it is kept apart from the language it
    // was made in.
    QCOMPARE(m_wrapper->currentMontantes().value(QStringLiteral("plein")).toString(), QStringLiteral("Masse égale"));
    m_wrapper->setCurrentMontante(QStringLiteral("plein"), QStringLiteral("Martingale classique"));
    QCOMPARE(m_wrapper->currentMontantes().value(QStringLiteral("plein")).toString(), QStringLiteral("Martingale classique"));
}

void TestWrapper::parametersAndDetails()
{
    // The player's progressions, as the screens edit them.
    const QVariantList users = m_wrapper->getUserMontantes();
    // The built-in progressions loaded in initTestCase give at least one entry.
    QVERIFY(!users.isEmpty());
    const int montante = users.constFirst().toMap().value(QStringLiteral("montanteId")).toInt();
    const QVariantList parameters = m_wrapper->getMontanteParameters(montante);
    QVERIFY(!parameters.isEmpty());
    for (const QVariant &parameter : parameters) {
        const QVariantMap map = parameter.toMap();
        const QString type = map.value(QStringLiteral("type")).toString();
        // Each parameter has one of four types.
        QVERIFY2(QStringList({"int", "double", "bool", "string"}).contains(type), qPrintable(type));
        // Only numeric parameters carry a precision.
        QCOMPARE(map.contains(QStringLiteral("precision")), type == u"int" || type == u"double");
    }
    QCOMPARE(m_wrapper->getUserMontante(montante).toMap().value(QStringLiteral("montanteId")).toInt(), montante);

    // The player's methods.
    m_userMethod = KT::KTUserFiles::upsertMethod(*m_engine, -1, QStringLiteral("Six"), {6});
    // Updating through the wrapper renames the method and changes its numbers from {6} to {7, 8}.
    m_wrapper->upsertUserMethod(m_userMethod, QVariantMap{{QStringLiteral("name"), QStringLiteral("Sept")},
                                                          {QStringLiteral("nums"), QVariantList{7, 8}}});
    const QVariantMap method = m_wrapper->getUserMethod(m_userMethod).toMap();
    QCOMPARE(method.value(QStringLiteral("name")).toString(), QStringLiteral("Sept"));
    QCOMPARE(method.value(QStringLiteral("nums")).toList(), (QVariantList{7, 8}));
    // A catalogue method is not one of the player's, so no data is returned for it.
    QVERIFY(!m_wrapper->getUserMethod(m_wrapper->getMethodId(QStringLiteral("1 - Rouge"))).isValid());

    // Details of a method after a few spins: its gaps and wins.
    const int red = m_wrapper->getMethodId(QStringLiteral("1 - Rouge"));
    m_engine->playValues({1, 2, 4, 3}).waitForFinished(); // red, black, black, red
    const QVariantMap details = m_wrapper->getMethodDetails(red);
    for (const char *key : {"active", "ecart", "ecartMax", "ecartMoyen", "lastEcart", "nbWins"})
        QVERIFY2(details.contains(QString::fromLatin1(key)), key);
    // Two of the four spins were red, so red has won at least once.
    QVERIFY(details.value(QStringLiteral("nbWins")).toInt() >= 1);
    // An unknown id gives an empty map.
    QVERIFY(m_wrapper->getMethodDetails(-5).isEmpty());
}

// The five lists over the method list, as the screens use them.
void TestWrapper::methodLists()
{
    UIMethodListModel *all = m_wrapper->methodList();
    // The unfiltered list has one row per method state in the engine.
    QCOMPARE(all->rowCount(), int(m_engine->methodStates().size()));
    // True only if the method on every row of the list has the given visibility bit. It finds the
    // engine the same way the wrapper does.
    const auto shown = [](const UIFilteredMethodListModel *list, unsigned bit) {
        for (int row = 0; row < list->rowCount(); ++row) {
            const int id = list->data(list->index(row, 0), UIMethodListModel::MethodIdRole).toInt();
            const KT::KTMethodState *state = KT::KTEngine::findEngine(nullptr)->stateById(id);
            if (!(state->visibilityMask() & bit))
                return false;
        }
        return true;
    };
    QVERIFY(m_wrapper->filteredMethodList()->rowCount() > 100);
    QVERIFY(shown(m_wrapper->filteredMethodList(), KT::KTMethodState::VisiblePro));
    QCOMPARE(m_wrapper->filteredMethodList()->sortType(), m_engine->methodSortType());
    QVERIFY(m_wrapper->quickMethods()->rowCount() > 0);
    QVERIFY(shown(m_wrapper->quickMethods(), KT::KTMethodState::VisibleQuick));
    QCOMPARE(m_wrapper->quickMethods()->sortType(), 19);
    QCOMPARE(m_wrapper->splitMethods()->sortType(), 18);
    QCOMPARE(m_wrapper->sortedMethodList()->sortType(), 18);
    // The sorted list has at least as many rows as the filtered pro list.
    QVERIFY(m_wrapper->sortedMethodList()->rowCount() >= m_wrapper->filteredMethodList()->rowCount());

    m_userMethod = KT::KTUserFiles::upsertMethod(*m_engine, -1, QStringLiteral("Cinq"), {5});
    settle();
    // init removed earlier tests' methods, so the new one is the only row.
    QCOMPARE(m_wrapper->userMethods()->rowCount(), 1);
    QCOMPARE(m_wrapper->userMethods()->data(m_wrapper->userMethods()->index(0, 0), UIMethodListModel::NameRole),
             QVariant(QStringLiteral("Cinq")));

    // The pro list's order is kept by the engine (and so with the settings).
    m_wrapper->filteredMethodList()->setSortType(0);
    settle();
    QCOMPARE(m_engine->methodSortType(), 0);
    m_wrapper->filteredMethodList()->setSortType(2);
    settle();
    QCOMPARE(m_engine->methodSortType(), 2);
}

void TestWrapper::listsFollowTheConfiguration_data()
{
    QTest::addColumn<QString>("property"); // of UIEngineConfig, switched on
    QTest::addColumn<QString>("list");     // of UIWrapper
    QTest::addColumn<QString>("listProperty");
    QTest::addColumn<QVariant>("off");
    QTest::addColumn<QVariant>("on");
    // Each row switches an engine configuration property on and off and expects a property of one
    // of the wrapper's lists to change between the two given values.
    QTest::newRow("smart quick mode: by score") << "smartQuickMode" << "quickMethods" << "sortType" << QVariant(19) << QVariant(20);
    QTest::newRow("isolate") << "smartQuickModeIsolate" << "quickMethods" << "activeIsolateEnabled" << QVariant(false) << QVariant(true);
    QTest::newRow("block signal") << "signalBlocks" << "filteredMethodList" << "signalBlocksFilter" << QVariant(-1) << QVariant(0);
    QTest::newRow("confirmed dominant") << "signalBlocDominantConfirme" << "filteredMethodList"
                                        << "signalBlocDominantConfirmeFilter" << QVariant(-1) << QVariant(0);
    QTest::newRow("trend back") << "signalTendanceBack" << "filteredMethodList" << "signalTendanceFilter" << QVariant(-1) << QVariant(0);
}

void TestWrapper::listsFollowTheConfiguration()
{
    QFETCH(QString, property);
    QFETCH(QString, list);
    QFETCH(QString, listProperty);
    QFETCH(QVariant, off);
    QFETCH(QVariant, on);
    // The list is found by name through the Qt property system. A name that is not a property
    // gives a null object.
    QObject *model = m_wrapper->property(list.toLatin1().constData()).value<QObject *>();
    QVERIFY(model);
    const QByteArray name = listProperty.toLatin1();
    QCOMPARE(model->property(name.constData()), off);
    // For a name that is not a declared property, QObject::setProperty returns false, so this also
    // checks the name. The list property is read with no settle between, so it follows at once.
    QVERIFY(m_wrapper->engineConfig()->setProperty(property.toLatin1().constData(), true));
    QCOMPARE(model->property(name.constData()), on);
    QVERIFY(m_wrapper->engineConfig()->setProperty(property.toLatin1().constData(), false));
    QCOMPARE(model->property(name.constData()), off);
}

void TestWrapper::chartAndFocus()
{
    const int id = m_wrapper->getMethodId(QStringLiteral("1 - Rouge"));
    QVERIFY(id >= 0);
    std::unique_ptr<UIMethodChartModel> chart(m_wrapper->getMethodChart(id));
    // The chart is handed out with JavaScript ownership, so a QML engine would be free to delete
    // it.
    QCOMPARE(QQmlEngine::objectOwnership(chart.get()), QQmlEngine::JavaScriptOwnership);
    QCOMPARE(chart->methodId(), id);
    QVERIFY(!chart->splitView());
    // Before any spin, the list of gaps is just {0}.
    QCOMPARE(chart->ecarts(), QList<int>{0});
    // The open chart follows the spins: red 1, black 2, red 3.
    m_wrapper->play(1);
    m_wrapper->play(2);
    // The open chart updates on its own: after red then black it holds {0, 1}, and the next red
    // adds a 0.
    QTRY_COMPARE(chart->ecarts(), (QList<int>{0, 1}));
    m_wrapper->play(3);
    QTRY_COMPARE(chart->ecarts(), (QList<int>{0, 1, 0}));

    QSignalSpy focus(m_wrapper.get(), &UIWrapper::focusedMethodChanged);
    m_wrapper->setFocusedMethod(id);
    QCOMPARE(m_wrapper->focusedMethod(), id);
    // Setting the focus emits focusedMethodChanged once.
    QCOMPARE(focus.size(), 1);
    UIMethodListModel *all = m_wrapper->methodList();
    // The focused method's row has the bit 0x100 set in its flags.
    QVERIFY(all->data(all->index(all->rowOfMethod(id)), UIMethodListModel::FlagsRole).toInt() & 0x100);
    m_wrapper->setFocusedMethod(-1);
    // Focusing -1 clears the focus and the bit.
    QVERIFY(!(all->data(all->index(all->rowOfMethod(id)), UIMethodListModel::FlagsRole).toInt() & 0x100));
}

void TestWrapper::fileMessages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file"); // in a temporary folder
    QTest::addColumn<QString>("message"); // %1: the file, as the system writes paths

    // Adds one French row and one English row for each case, tagged with the command, the file and
    // the language.
    const auto both = [](const char *command, const char *file, const char *french, const char *english) {
        QTest::addRow("%s %s fr", command, file) << "fr" << command << file << QString::fromUtf8(french);
        QTest::addRow("%s %s en", command, file) << "en" << command << file << QString::fromUtf8(english);
    };
    // A message ending with a space is followed by the system's reason. The check requires text
    // after it.
    both("loadProfile", "absent.profil", "Le profil « %1 » n'a pas pu être lu : ",
         "The profile “%1” could not be read: ");
    both("loadProfile", "negative.profil",
         "Le profil « %1 » est endommagé : le nombre de méthodes (-1) ne correspond pas au fichier.",
         "The profile “%1” is damaged: the number of methods (-1) does not fit the file.");
    both("loadProfile", "flag.profil", "Le profil « %1 » est endommagé : la méthode n° 1 porte l'indicateur 7 au lieu de 0 ou 1.",
         "The profile “%1” is damaged: method no. 1 has the flag 7 instead of 0 or 1.");
    // The folder "nowhere" is never created, so writing into it fails.
    both("saveProfile", "nowhere/mine.profil", "Le profil « %1 » n'a pas pu être enregistré : ",
         "The profile “%1” could not be saved: ");
    both("readPlayedItemsFile", "absent.txt", "Le fichier « %1 » n'a pas pu être lu : ",
         "The file “%1” could not be read: ");
    both("readPlayedItemsFile", "huge.txt",
         "Le fichier « %1 » est trop grand pour être une permanence (40000000 octets).",
         "The file “%1” is too large to be a history (40000000 bytes).");
    both("writePlayedItemsFile", "nowhere/history.txt", "La permanence n'a pas pu être enregistrée dans « %1 » : ",
         "The history could not be saved in “%1”: ");
}

// What the screens show when a profile or a history file fails: a sentence in
// their language naming the file, the system's reason after it.
void TestWrapper::fileMessages()
{
    QFETCH(QString, language);
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QString, message);

    // The folder and everything written into it are removed when it goes out of scope.
    QTemporaryDir dir;
    // Returns true only if the file opened and every byte was written.
    const auto write = [&dir](const char *name, const QByteArray &bytes) {
        QFile out(dir.filePath(QLatin1String(name)));
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    // The two damaged profiles each row names are written here. Files such as absent.profil are
    // never created, so reading them fails.
    QVERIFY(write("negative.profil", QByteArray("\xff\xff\xff\xff", 4)));
    QVERIFY(write("flag.profil", QByteArray("\x01\x00\x00\x00\x02" "D1" "\x07", 8)));
    QFile huge(dir.filePath(QStringLiteral("huge.txt")));
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(40000000)); // sparse: nothing is written
    huge.close();

    // Every file is looked up inside the temporary folder, so no row touches the player's files.
    const QString path = dir.filePath(file);
    m_wrapper->setLanguage(language);
    QString shown;
    // Profile commands take a file URL, while history commands take a plain path.
    if (command == u"loadProfile")
        shown = m_wrapper->loadProfile(QUrl::fromLocalFile(path).toString());
    else if (command == u"saveProfile")
        shown = m_wrapper->saveProfile(QUrl::fromLocalFile(path).toString());
    else if (command == u"readPlayedItemsFile")
        shown = m_wrapper->readPlayedItemsFile(path).value(QStringLiteral("error")).toString();
    else
        shown = m_wrapper->writePlayedItemsFile(path);
    // French is restored before any check, because a failed QVERIFY leaves the function and later
    // tests expect French.
    m_wrapper->setLanguage(QStringLiteral("fr"));
    // The file appears as the system writes paths. startsWith leaves room for the reason after it.
    QVERIFY2(shown.startsWith(message.arg(QDir::toNativeSeparators(path))), qPrintable(shown));
    if (message.endsWith(u' '))
        QVERIFY2(shown.size() > message.arg(path).size(), "the system's reason follows");
    // A failed load or save leaves no profile path recorded in the engine.
    QVERIFY(m_engine->profilePath().isEmpty()); // nothing loaded
}

// Creates the application object and runs every test function of TestWrapper in order.
QTEST_MAIN(TestWrapper)
#include "tst_wrapper.moc"
