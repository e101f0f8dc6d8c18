/*
 * Tests a page navigator that keeps a stack of page paths and a count of open popups, and a route
 * table that maps those paths to QML URLs. The navigator does not change any view itself; it emits
 * signals asking a stack view to push, pop or replace pages and popups. SignalLog turns each of
 * these signals into one short text line, so that a data-driven test can compare the exact
 * sequence each operation produces. Each row builds a starting stack by entering pages one at a
 * time, opens some popups, runs one command string, and then checks the log, the stack, the
 * current page and the popup count. Further tests cover route lookup, a navigator with no table,
 * and the properties given to popups.
 */
#include "uinavigator.h"
#include "uiroutes.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Joins the map's entries as key=value with commas, in the map's key order. For example, {pageId:
// /settings} gives "pageId=/settings", and an empty map gives an empty string.
QString describe(const QVariantMap &properties)
{
    QStringList parts;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        parts << it.key() + u'=' + it.value().toString();
    return parts.join(u',');
}

// Only the file name is logged, so a URL ending in Settings.qml appears as Settings.qml whatever
// its resource prefix.
QString file(const QUrl &url)
{
    return url.fileName();
}

/// Every signal of the navigator, in order, as one short line each.
class SignalLog : public QObject
{
public:
    explicit SignalLog(UINavigator &navigator)
    {
        // An immediate transition gets a trailing " !", so goBack(true) logs "pop !".
        const auto mark = [](bool immediate) { return immediate ? QStringLiteral(" !") : QString(); };
        connect(&navigator, &UINavigator::currentPageChanged, this,
                [this](const QString &page) { lines << u"current "_s + page; });
        connect(&navigator, &UINavigator::pushPageOnStackView, this,
                [this, mark](const QUrl &url, const QVariantMap &properties, bool immediate) {
                    lines << u"push "_s + file(url) + u' ' + describe(properties) + mark(immediate);
                });
        connect(&navigator, &UINavigator::popPageFromStackView, this,
                [this, mark](bool immediate) { lines << u"pop"_s + mark(immediate); });
        connect(&navigator, &UINavigator::popPageFromStackViewTo, this,
                [this, mark](const QString &page, const QVariantMap &properties, bool immediate) {
                    // trimmed drops the trailing space that an empty property map leaves, so the
                    // line reads "popTo /home".
                    lines << (u"popTo "_s + page + u' ' + describe(properties)).trimmed() + mark(immediate);
                });
        connect(&navigator, &UINavigator::replacePageOnStackView, this,
                [this, mark](const QUrl &url, const QVariantMap &properties, bool immediate) {
                    lines << u"replace "_s + file(url) + u' ' + describe(properties) + mark(immediate);
                });
        connect(&navigator, &UINavigator::replaceAllPagesOnStackView, this,
                [this, mark](const QUrl &url, const QVariantMap &properties, bool immediate) {
                    lines << u"replaceAll "_s + file(url) + u' ' + describe(properties) + mark(immediate);
                });
        connect(&navigator, &UINavigator::replaceAllPagesUpToPageOnStackView, this,
                [this, mark](const QString &keep, const QUrl &url, const QVariantMap &properties, bool immediate) {
                    lines << u"replaceUpTo "_s + keep + u' ' + file(url) + u' ' + describe(properties) + mark(immediate);
                });
        connect(&navigator, &UINavigator::pushPopupOnStackView, this,
                [this](const QUrl &, const QVariantMap &) { lines << QStringLiteral("pushPopup"); });
        connect(&navigator, &UINavigator::popPopupFromStackView, this,
                [this] { lines << QStringLiteral("popPopup"); });
    }

    // Lines are stored in emission order. The connections use this object as their context, so
    // they end when the log is destroyed.
    QStringList lines;
};

// Runs "operation arg arg..." on the navigator.
void call(UINavigator &navigator, const QString &command)
{
    // value() yields an empty string for a missing argument, so "goBack" gives empty first and
    // second words. On an unknown operation QFAIL records the failure and returns from this helper
    // only.
    const QStringList words = command.split(u' ');
    const QString &operation = words.at(0);
    const QString first = words.value(1);
    const QString second = words.value(2);
    if (operation == u"enterPage"_s)
        navigator.enterPage(first);
    else if (operation == u"replacePage"_s)
        navigator.replacePage(first);
    else if (operation == u"replaceAllPages"_s)
        navigator.replaceAllPages(first);
    else if (operation == u"replaceUpToPage"_s)
        navigator.replaceUpToPage(first, second);
    else if (operation == u"goBack"_s)
        navigator.goBack();
    else if (operation == u"goBackImmediate"_s)
        navigator.goBack(true);
    else if (operation == u"goBackToPage"_s)
        navigator.goBackToPage(first);
    else if (operation == u"closePopup"_s)
        navigator.closePopup();
    else
        QFAIL(qPrintable(u"unknown operation "_s + operation));
}

} // namespace

class TestNavigator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operations_data();
    void operations();
    void routeTable();
    void withoutRouteTable();
    void popupProperties();
};

void TestNavigator::operations_data()
{
    // before is the starting stack, and popups is how many popups are opened on top of it. emitted
    // is the expected log, after is the expected stack, and notFound says whether a "Page not
    // found" warning is expected.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("popups");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("notFound");

    const QString home = QStringLiteral("/home");
    const QString settings = QStringLiteral("/settings");
    const QString user = QStringLiteral("/settings/methods/user");
    const QString blocks = QStringLiteral("/settings/methods/blocks");

    QTest::newRow("enter a new page") << QStringList{home} << 0 << u"enterPage "_s + settings
                                      << QStringList{u"push Settings.qml pageId=/settings"_s, u"current /settings"_s}
                                      << QStringList{home, settings} << false;
    // Entering the page already on top emits nothing and leaves the stack unchanged.
    QTest::newRow("enter the top page") << QStringList{home, settings} << 0 << u"enterPage "_s + settings
                                        << QStringList{} << QStringList{home, settings} << false;
    // Entering a page lower in the stack pops back to it rather than pushing a second copy.
    QTest::newRow("enter a page deeper in the stack")
        << QStringList{home, settings, user} << 0 << u"enterPage "_s + home
        << QStringList{u"popTo /home"_s, u"current /home"_s} << QStringList{home} << false;
    QTest::newRow("enter an unknown page") << QStringList{home} << 0 << u"enterPage /nowhere"_s << QStringList{}
                                           << QStringList{home} << true;
    QTest::newRow("back from the only page") << QStringList{home} << 0 << u"goBack"_s << QStringList{}
                                             << QStringList{home} << false;
    // An open popup blocks goBack, so nothing is emitted and the stack stays as it was.
    QTest::newRow("back with a popup open") << QStringList{home, settings} << 1 << u"goBack"_s << QStringList{}
                                            << QStringList{home, settings} << false;
    QTest::newRow("back") << QStringList{home, settings} << 0 << u"goBack"_s
                          << QStringList{u"pop"_s, u"current /home"_s} << QStringList{home} << false;
    QTest::newRow("back at once") << QStringList{home, settings} << 0 << u"goBackImmediate"_s
                                  << QStringList{u"pop !"_s, u"current /home"_s} << QStringList{home} << false;
    // A target that is not in the stack replaces the top page, turning home,settings into
    // home,user.
    QTest::newRow("back to a page not in the stack")
        << QStringList{home, settings} << 0 << u"goBackToPage "_s + user
        << QStringList{u"replace UserMethod.qml pageId=/settings/methods/user"_s, u"current "_s + user}
        << QStringList{home, user} << false;
    QTest::newRow("back to a page with a popup open")
        << QStringList{home, settings} << 1 << u"goBackToPage "_s + home << QStringList{}
        << QStringList{home, settings} << false;
    QTest::newRow("replace the top page")
        << QStringList{home, settings} << 0 << u"replacePage "_s + blocks
        << QStringList{u"replace MethodBlocksConfig.qml pageId=/settings/methods/blocks"_s, u"current "_s + blocks}
        << QStringList{home, blocks} << false;
    // replaceAllPages with the page already at the bottom pops down to it instead of rebuilding
    // the stack.
    QTest::newRow("replace all by the bottom page")
        << QStringList{home, settings} << 0 << u"replaceAllPages "_s + home
        << QStringList{u"popTo /home"_s, u"current /home"_s} << QStringList{home} << false;
    QTest::newRow("replace all") << QStringList{home, settings} << 0 << u"replaceAllPages "_s + user
                                 << QStringList{u"replaceAll UserMethod.qml pageId=/settings/methods/user"_s,
                                                u"current "_s + user}
                                 << QStringList{user} << false;
    // When the stack already ends with the page to keep followed by the page to add, nothing
    // happens.
    QTest::newRow("up to: already so") << QStringList{home, settings} << 0 << u"replaceUpToPage /home /settings"_s
                                       << QStringList{} << QStringList{home, settings} << false;
    QTest::newRow("up to: only the page to keep")
        << QStringList{home} << 0 << u"replaceUpToPage /home /settings"_s
        << QStringList{u"push Settings.qml pageId=/settings"_s, u"current /settings"_s}
        << QStringList{home, settings} << false;
    QTest::newRow("up to: the page to add is in the stack")
        << QStringList{home, settings, user} << 0 << u"replaceUpToPage /home /settings"_s
        << QStringList{u"popTo /settings"_s, u"current /settings"_s} << QStringList{home, settings} << false;
    // With the page to keep lower in the stack and the new page absent, a single replaceUpTo names
    // the page to keep, turning home,settings,user into home,settings,blocks.
    QTest::newRow("up to: the page to keep is in the stack")
        << QStringList{home, settings, user} << 0 << u"replaceUpToPage /settings "_s + blocks
        << QStringList{u"replaceUpTo /settings MethodBlocksConfig.qml pageId=/settings/methods/blocks"_s,
                       u"current "_s + blocks}
        << QStringList{home, settings, blocks} << false;
    // If the page to keep is not in the stack, the operation falls back to replacing everything
    // with the new page.
    QTest::newRow("up to: the page to keep is absent")
        << QStringList{home, settings} << 0 << u"replaceUpToPage /nowhere "_s + user
        << QStringList{u"replaceAll UserMethod.qml pageId=/settings/methods/user"_s, u"current "_s + user}
        << QStringList{user} << false;
    // An unknown page to add only warns, so neither the signals nor the stack change.
    QTest::newRow("up to: an unknown page to add")
        << QStringList{home} << 0 << u"replaceUpToPage /home /nowhere"_s << QStringList{} << QStringList{home}
        << true;
    QTest::newRow("close without a popup") << QStringList{home} << 0 << u"closePopup"_s << QStringList{}
                                           << QStringList{home} << false;
    // With two popups open, closePopup pops one, leaving one.
    QTest::newRow("close the popup") << QStringList{home} << 2 << u"closePopup"_s << QStringList{u"popPopup"_s}
                                     << QStringList{home} << false;
}

void TestNavigator::operations()
{
    QFETCH(QStringList, before);
    QFETCH(int, popups);
    QFETCH(QString, command);
    QFETCH(QStringList, emitted);
    QFETCH(QStringList, after);
    QFETCH(bool, notFound);

    UINavigator navigator;
    navigator.setRouteTable(UIRoutes::routeTable());
    // Building the stack through enterPage also runs the push path. The comparison that follows
    // makes sure the setup itself worked before the command is judged.
    for (const QString &page : std::as_const(before))
        navigator.enterPage(page);
    QCOMPARE(navigator.pageStack(), before);
    for (int i = 0; i < popups; ++i)
        navigator.openPopup(QStringLiteral("popup"));

    // The log is attached only after setup, so it records just the command's signals.
    SignalLog log(navigator);
    if (notFound)
        QTest::ignoreMessage(QtWarningMsg, "Page not found");
    call(navigator, command);

    QCOMPARE(log.lines, emitted);
    QCOMPARE(navigator.pageStack(), after);
    // Every row's expected stack is non-empty, so constLast is always valid here.
    QCOMPARE(navigator.currentPage(), after.constLast());
    // Only closePopup changes the count, and qMax keeps it at 0 when none is open: 0 stays 0, and
    // 2 becomes 1.
    QCOMPARE(navigator.popupCount(), command == u"closePopup"_s ? qMax(0, popups - 1) : popups);
}

void TestNavigator::routeTable()
{
    const UIRoutes::RouteTable &table = UIRoutes::routeTable();
    // The table holds eight routes.
    QCOMPARE(table.size(), 8);
    UINavigator navigator;
    navigator.setRouteTable(table);
    QCOMPARE(navigator.pageUrl(QStringLiteral("/home")),
             QUrl(QStringLiteral("qrc:/qt/qml/RUDaderovaUi/Roulette/PlayScreen.qml")));
    QCOMPARE(navigator.pageUrl(QStringLiteral("/settings/montantes/user")),
             QUrl(QStringLiteral("qrc:/qt/qml/RUDaderovaUi/Common/UserMontantePage.qml")));
    QVERIFY(navigator.pageUrl(QStringLiteral("/Home")).isEmpty()); // paths are case-sensitive
    // An unknown path yields an empty URL rather than some default page.
    QVERIFY(navigator.pageUrl(QStringLiteral("/nowhere")).isEmpty());
}

void TestNavigator::withoutRouteTable()
{
    UINavigator navigator;
    SignalLog log(navigator);
    // Without a route table every path is unknown, so entering one only warns: no signal is
    // emitted and the stack stays empty.
    QTest::ignoreMessage(QtWarningMsg, "Page not found");
    navigator.enterPage(QStringLiteral("/home"));
    QVERIFY(log.lines.isEmpty());
    QVERIFY(navigator.pageStack().isEmpty());
}

void TestNavigator::popupProperties()
{
    UINavigator navigator;
    navigator.setRouteTable(UIRoutes::routeTable());
    QSignalSpy pushed(&navigator, &UINavigator::pushPopupOnStackView);
    // The pushed property map holds the caller's entries plus popupId and popupUuid, and a popup
    // opened with no properties still gets a uuid.
    navigator.openPopup(QStringLiteral("confirm"), {{QStringLiteral("text"), QStringLiteral("Sure?")}});
    navigator.openPopup(QStringLiteral("confirm"));
    QCOMPARE(pushed.size(), 2);
    const QVariantMap first = pushed.at(0).at(1).toMap();
    QCOMPARE(first.value(QStringLiteral("popupId")).toString(), QStringLiteral("confirm"));
    QCOMPARE(first.value(QStringLiteral("text")).toString(), QStringLiteral("Sure?"));
    // Each popup has its own identity, even with the same id.
    QVERIFY(!QUuid::fromString(first.value(QStringLiteral("popupUuid")).toString()).isNull());
    QVERIFY(first.value(QStringLiteral("popupUuid")) != pushed.at(1).at(1).toMap().value(QStringLiteral("popupUuid")));
    QVERIFY(pushed.at(0).at(0).toUrl().isEmpty()); // no popup has a route yet
}

QTEST_GUILESS_MAIN(TestNavigator)
#include "tst_navigator.moc"
