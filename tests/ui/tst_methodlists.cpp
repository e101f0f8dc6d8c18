#include "uicolourgroups.h"
#include "uifilteredmethodlistmodel.h"
#include "uimethodchartmodel.h"
#include "uimethodlistmodel.h"

#include "ktengine.h"
#include "ktengineconfig.h"
#include "ktmethod.h"
#include "ktmethodflags.h"
#include "ktmethodstate.h"
#include "ktuserfiles.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>

#include <numeric>

namespace {

using Role = UIMethodListModel::Role;

int roleValue(const QAbstractItemModel &model, int row, int role)
{
    return model.data(model.index(row, 0), role).toInt();
}

QString nameAt(const QAbstractItemModel &model, int row)
{
    return model.data(model.index(row, 0), Role::NameRole).toString();
}

QList<int> methodIdsInOrder(const QAbstractItemModel &model)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << roleValue(model, row, Role::MethodIdRole);
    return ids;
}

} // namespace

// The method list, its filtered views and the chart on a real engine with the
// whole roulette catalogue and the player's methods.
class TestMethodLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void modelsStayConsistent();
    void removedMethodsLeaveAtOnce();
    void rowRefreshAndFocus();
    void nameFilter_data();
    void nameFilter();
    void typeFilterSignalsOnChange();
    void signalBlocksFilter();
    void activeIsolateKeepsPlayedMethods();
    void sortByNameAndBack();
    void nameOrderAsShown_data();
    void nameOrderAsShown();

    void chartGaps();
    void chartCurve_data();
    void chartCurve();
    void chartNotificationGaps();
    void chartSplitView();
    void chartFollowsTheEngine();

private:
    void play(const QList<int> &values);
    int addUserMethod(const QString &name, const QList<int> &numbers);
    void settle() { QCoreApplication::processEvents(); }

    std::unique_ptr<KT::KTEngine> m_engine;
    std::unique_ptr<UIMethodListModel> m_list;
    QList<int> m_userMethods;
};

void TestMethodLists::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_engine = std::make_unique<KT::KTEngine>();
    m_engine->setConcurrent(true);
    m_engine->reloadMethods();
    m_list = std::make_unique<UIMethodListModel>(m_engine.get(), methodColors());
}

void TestMethodLists::init()
{
    m_engine->restart(true, true).waitForFinished();
    settle();
}

void TestMethodLists::cleanup()
{
    for (const int id : std::as_const(m_userMethods))
        KT::KTUserFiles::removeMethod(*m_engine, id);
    m_userMethods.clear();
    m_engine->setEngineConfig(KT::KTEngineConfig());
    for (const KT::KTMethodState *state : m_engine->methodStates())
        m_engine->setMethodActive(state->method()->methodId(), false);
    settle();
}

void TestMethodLists::play(const QList<int> &values)
{
    for (const int value : values)
        m_engine->playValue(value).waitForFinished();
    settle();
}

int TestMethodLists::addUserMethod(const QString &name, const QList<int> &numbers)
{
    const int id = KT::KTUserFiles::upsertMethod(*m_engine, -1, name, numbers);
    if (id >= 0)
        m_userMethods << id;
    settle();
    return id;
}

// Spins, a reset (a method added and removed) and a language change, checked by
// the model tester on the list and on a filtered, score-sorted view of it.
void TestMethodLists::modelsStayConsistent()
{
    UIFilteredMethodListModel pro(m_list.get());
    pro.setVisibleFilterEnabled(KT::KTMethodState::VisiblePro);
    QAbstractItemModelTester listTester(m_list.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester proTester(&pro, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(m_list->rowCount(), int(m_engine->methodStates().size()));
    QVERIFY(pro.rowCount() > 100);
    QVERIFY(pro.rowCount() < m_list->rowCount()); // the hidden number lists are not listed

    QSignalSpy before(m_list.get(), &UIMethodListModel::beforeDataChanged);
    QSignalSpy changed(m_list.get(), &QAbstractItemModel::dataChanged);
    play({17, 4, 32, 0, 15, 19, 4, 21, 2, 25});
    QVERIFY(!before.isEmpty());
    QVERIFY(!changed.isEmpty());
    // A burst of spins gives few refreshes, each for all rows.
    QVERIFY(changed.size() <= 10);
    const QList<QVariant> all = changed.constLast();
    QCOMPARE(all.at(0).toModelIndex().row(), 0);
    QCOMPARE(all.at(1).toModelIndex().row(), m_list->rowCount() - 1);
    for (int row = 0; row + 1 < pro.rowCount(); ++row)
        QVERIFY(roleValue(pro, row, Role::ScoreRole) >= roleValue(pro, row + 1, Role::ScoreRole));

    const int rows = m_list->rowCount();
    const int id = addUserMethod(QStringLiteral("Douze"), {12});
    QVERIFY(id >= 0);
    QCOMPARE(m_list->rowCount(), rows + 1);
    QCOMPARE(m_list->data(m_list->index(m_list->rowOfMethod(id)), Role::ColorRole).value<QColor>(),
             methodColors().at(int(KT::KTMethodSubType::purpleperso4)));

    // English names after a language change.
    const int rouge = [&] {
        for (int row = 0; row < m_list->rowCount(); ++row) {
            if (m_list->stateAt(row)->method()->name() == u"1 - Rouge")
                return row;
        }
        return -1;
    }();
    QVERIFY(rouge >= 0);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/qt/qml/RUDaderovaUi/i18n/qml_en.qm")));
    QCoreApplication::installTranslator(&english);
    QSignalSpy refreshed(m_list.get(), &UIMethodListModel::beforeDataChanged);
    QVERIFY(refreshed.wait(1000));
    QCOMPARE(nameAt(*m_list, rouge), QStringLiteral("1 - Red"));
    QCoreApplication::removeTranslator(&english);
    settle();
    QCOMPARE(nameAt(*m_list, rouge), QStringLiteral("1 - Rouge"));

    // An index beyond the rows is refused; an unknown role gives nothing.
    QCOMPARE(m_list->data(m_list->index(rows + 5), Role::ScoreRole), QVariant());
    QCOMPARE(m_list->data(m_list->index(0), Qt::UserRole + 100), QVariant());
}

// A removal deletes states; the list lets go of them before anything can read them.
void TestMethodLists::removedMethodsLeaveAtOnce()
{
    const int id = addUserMethod(QStringLiteral("Sept"), {7});
    QVERIFY(m_list->rowOfMethod(id) >= 0);
    QSignalSpy reset(m_list.get(), &QAbstractItemModel::modelReset);
    QVERIFY(KT::KTUserFiles::removeMethod(*m_engine, id));
    m_userMethods.removeOne(id);
    // No event processed yet: the rows already match the engine.
    QCOMPARE(reset.size(), 1);
    QCOMPARE(m_list->rowOfMethod(id), -1);
    QCOMPARE(m_list->rowCount(), int(m_engine->methodStates().size()));
    for (int row = 0; row < m_list->rowCount(); ++row)
        QVERIFY(!m_list->data(m_list->index(row), Role::NameRole).toString().isEmpty());
}

void TestMethodLists::rowRefreshAndFocus()
{
    QSignalSpy changed(m_list.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy before(m_list.get(), &UIMethodListModel::beforeDataChanged);
    m_list->methodChanged(999999); // no such method
    QCOMPARE(changed.size(), 0);
    QCOMPARE(before.size(), 0);

    const int id = m_list->stateAt(5)->method()->methodId();
    m_engine->setUseNotif(id, !m_list->data(m_list->index(5), Role::FlagsRole).toInt());
    QCOMPARE(before.size(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 5);
    QCOMPARE(changed.first().at(1).toModelIndex().row(), 5);
    settle();
    changed.clear();

    QVERIFY(!(roleValue(*m_list, 5, Role::FlagsRole) & KT::KTMethodFlags::Focus));
    m_list->setFocusedMethod(id);
    QVERIFY(roleValue(*m_list, 5, Role::FlagsRole) & KT::KTMethodFlags::Focus);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>{Role::FlagsRole});
    m_list->setFocusedMethod(-1);
    QVERIFY(!(roleValue(*m_list, 5, Role::FlagsRole) & KT::KTMethodFlags::Focus));
    m_engine->setUseNotif(id, false);
}

void TestMethodLists::nameFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("prefix, case-sensitive") << "Ham" << QStringList{"Hamilton"};
    QTest::newRow("regular expression") << "^.*ton$" << QStringList{"Hamilton", "petit hamilton"};
    QTest::newRow("expression, case-sensitive") << "^H" << QStringList{"Hamilton"};
    QTest::newRow("nothing") << "Zz" << QStringList{};
}

void TestMethodLists::nameFilter()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, kept);
    addUserMethod(QStringLiteral("Hamilton"), {1, 2});
    addUserMethod(QStringLiteral("petit hamilton"), {3, 4});
    UIFilteredMethodListModel users(m_list.get());
    users.setSubTypeFilter(KT::KTMethodSubType::purpleperso4);
    QCOMPARE(users.rowCount(), 2);
    users.setNameFilter(filter);
    QStringList names;
    for (int row = 0; row < users.rowCount(); ++row)
        names << nameAt(users, row);
    names.sort();
    QCOMPARE(names, kept);
}

void TestMethodLists::typeFilterSignalsOnChange()
{
    UIFilteredMethodListModel list(m_list.get());
    QSignalSpy typeChanged(&list, &UIFilteredMethodListModel::typeFilterChanged);
    list.setTypeFilterInt(int(KT::KTMethodType::cs));
    QCOMPARE(typeChanged.size(), 1);
    list.setTypeFilter(KT::KTMethodType::cs);
    QCOMPARE(typeChanged.size(), 1);

    int simpleChances = 0;
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const KT::KTMethod *method = m_list->stateAt(row)->method();
        simpleChances += method->type() == KT::KTMethodType::cs && method->subType() != KT::KTMethodSubType::none;
    }
    QVERIFY(simpleChances > 0);
    QCOMPARE(list.rowCount(), simpleChances);
}

// Over a played history with the block signal on: level 2 keeps the methods at
// level 2 or 3 and drops those at level 1 only; the list's highest level follows.
void TestMethodLists::signalBlocksFilter()
{
    KT::KTEngineConfig config = m_engine->engineConfig();
    config.signalBlocks = true;
    m_engine->setEngineConfig(config);
    QFile history(QFINDTESTDATA("../../data/sample-roulette.txt"));
    QVERIFY(history.open(QIODevice::ReadOnly));
    QList<int> values;
    for (const QByteArray &line : history.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            values << line.trimmed().toInt();
    }
    m_engine->playValues(values.mid(0, 400)).waitForFinished();
    settle();

    UIFilteredMethodListModel all(m_list.get());
    const auto level = [&](int row) {
        const int flags = roleValue(all, row, Role::DetectionFlagsRole);
        return flags & KT::KTMethodFlags::SignalBlocks3 ? 3
               : flags & KT::KTMethodFlags::SignalBlocks2 ? 2
               : flags & KT::KTMethodFlags::SignalBlocks1 ? 1
                                                          : 0;
    };
    QMap<int, int> byLevel;
    int highest = 0;
    for (int row = 0; row < all.rowCount(); ++row) {
        ++byLevel[level(row)];
        highest = std::max(highest, level(row));
    }
    QVERIFY2(byLevel.value(1) > 0 && byLevel.value(2) + byLevel.value(3) > 0, "the history gives both levels");

    QSignalSpy maxChanged(&all, &UIFilteredMethodListModel::maxSignalBlocksChanged);
    all.setSignalBlocksFilter(2);
    QCOMPARE(all.rowCount(), byLevel.value(2) + byLevel.value(3));
    for (int row = 0; row < all.rowCount(); ++row)
        QVERIFY(level(row) >= 2);
    QVERIFY(maxChanged.wait(1000)); // queued after the change
    QCOMPARE(all.maxSignalBlocks(), highest);
}

// The played methods keep their places through a spin that changes every score;
// the others are sorted again around them.
void TestMethodLists::activeIsolateKeepsPlayedMethods()
{
    play({5, 12, 30, 8, 23, 10, 5, 24, 16, 33, 1, 20, 14, 31, 9});
    UIFilteredMethodListModel pro(m_list.get());
    pro.setVisibleFilterEnabled(KT::KTMethodState::VisiblePro);
    pro.setActiveIsolateEnabled(true);
    // No cache yet: the order stays as it was until the next change.
    const QList<int> before = methodIdsInOrder(pro);
    const int played = roleValue(pro, 3, Role::MethodIdRole);
    m_engine->setMethodActive(played, true);
    settle();
    QCOMPARE(methodIdsInOrder(pro), before);

    const QList<int> order = methodIdsInOrder(pro);
    QCOMPARE(order.indexOf(played), 3);
    play({0, 36, 18, 2});
    const QList<int> after = methodIdsInOrder(pro);
    QCOMPARE(after.indexOf(played), 3);
    int moved = 0;
    for (int row = 0; row < after.size(); ++row)
        moved += after.at(row) != order.at(row);
    QVERIFY(moved > 0);
    // Without isolation, the order is the score's.
    pro.setActiveIsolateEnabled(false);
    pro.invalidate();
    for (int row = 0; row + 1 < pro.rowCount(); ++row)
        QVERIFY(roleValue(pro, row, Role::ScoreRole) >= roleValue(pro, row + 1, Role::ScoreRole));
}

void TestMethodLists::sortByNameAndBack()
{
    play({3, 26, 0, 32});
    UIFilteredMethodListModel pro(m_list.get());
    pro.setVisibleFilterEnabled(KT::KTMethodState::VisiblePro);
    QSignalSpy sortChanged(&pro, &UIFilteredMethodListModel::sortTypeChanged);
    const int rows = pro.rowCount();
    pro.setSortType(0);
    QCOMPARE(pro.sortRole(), int(Role::NameRole));
    QCOMPARE(pro.sortOrder(), Qt::AscendingOrder);
    QCOMPARE(pro.rowCount(), rows);
    QCOMPARE(nameAt(pro, 0), QStringLiteral("1 - Hawks(R/N)"));
    QCOMPARE(sortChanged.size(), 1);

    // Back to a score: the source announces its rows so that the scores shown follow.
    QSignalSpy announced(m_list.get(), &QAbstractItemModel::dataChanged);
    pro.setSortType(13);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(pro.sortRole(), int(Role::ScoreRole));
    QCOMPARE(pro.sortOrder(), Qt::DescendingOrder);
    const auto *sort = static_cast<const KT::KTMethodSortByScore *>(KT::createMethodSort(13).release());
    const std::unique_ptr<const KT::KTMethodSortByScore> owned(sort);
    for (int row = 0; row < pro.rowCount(); ++row) {
        const KT::KTMethodState *state = m_list->stateAt(pro.mapToSource(pro.index(row, 0)).row());
        QCOMPARE(roleValue(pro, row, Role::ScoreRole), int(sort->scoreOf(state)));
    }
    pro.setSortType(13); // the same: nothing
    QCOMPARE(sortChanged.size(), 2);
}

// The order by name is that of the names shown, in the screen's language, as a
// reader orders them: capitals or not, numbers by their value.
void TestMethodLists::nameOrderAsShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("inOrder"); // names shown, each before the next
    const QStringList users{"Alpha", "beta", "Beta 2", "beta 10", "gamma"};
    QTest::newRow("French") << QString() << users;
    QTest::newRow("English") << QStringLiteral("en") << users;
    QTest::newRow("capitals or not") << QString() << QStringList{"Association", "AUTO 13", "AUTO 24"};
    QTest::newRow("French names") << QString() << QStringList{"Espace", "Suiveuse"};
    QTest::newRow("English names") << QStringLiteral("en") << QStringList{"Follower", "Space"};
    QTest::newRow("numbers by value") << QString() << QStringList{"COMBINE 1", "COMBINE 2", "COMBINE 10", "COMBINE 19"};
}

void TestMethodLists::nameOrderAsShown()
{
    QFETCH(QString, language);
    QFETCH(QStringList, inOrder);
    for (const char *name : {"beta 10", "Beta 2", "gamma", "Alpha", "beta"})
        QVERIFY(addUserMethod(name, {1, 2}) >= 0);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/qt/qml/RUDaderovaUi/i18n/qml_") + language + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
        QSignalSpy refreshed(m_list.get(), &UIMethodListModel::beforeDataChanged);
        QVERIFY(refreshed.wait(1000));
    }
    UIFilteredMethodListModel all(m_list.get());
    all.setSortType(0);
    QStringList shown;
    for (int row = 0; row < all.rowCount(); ++row)
        shown << nameAt(all, row);
    if (!language.isEmpty()) {
        QCoreApplication::removeTranslator(&translator);
        settle();
    }
    qsizetype last = -1;
    for (const QString &name : std::as_const(inOrder)) {
        const qsizetype at = shown.indexOf(name);
        QVERIFY2(at >= 0, qPrintable(name));
        QVERIFY2(at > last, qPrintable(name + QStringLiteral(" after ") + shown.value(last)));
        last = at;
    }
}

// ---------------------------------------------------------------------------
// Chart

void TestMethodLists::chartGaps()
{
    const int id = addUserMethod(QStringLiteral("Un"), {1});
    play({2, 2, 2, 1, 2, 2}); // one win after 3 losses, 2 losses since
    UIMethodChartModel chart(m_engine.get(), id, false);
    QCOMPARE(chart.ecarts(), (QList<int>{3, 2}));
    QCOMPARE(chart.tendances().size(), 2);
    QCOMPARE(chart.total(), 1);
    QVERIFY(chart.blocks().size() > 3);
    QCOMPARE(chart.blocks().at(3), 1);
    QCOMPARE(chart.blockMax(), 1);
    QCOMPARE(chart.methodName(), QStringLiteral("Un"));
    QCOMPARE(chart.ratio(), 100.0 / 6.0);

    UIMethodChartModel none(m_engine.get(), 999999, false);
    QVERIFY(none.ecarts().isEmpty());
    QVERIFY(none.profitValues().isEmpty());
}

void TestMethodLists::chartCurve_data()
{
    QTest::addColumn<int>("losses");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("average1");
    QTest::addColumn<int>("offset1");
    QTest::addColumn<int>("average2");
    QTest::addColumn<int>("offset2");
    // A method that never wins: the curve has one point more than its spins.
    QTest::newRow("no spin: flat") << 0 << 1 << 0 << 1 << 0 << 1;
    QTest::newRow("50 points") << 49 << 50 << 40 << 10 << 20 << 30;
    QTest::newRow("200 points, cut to 184") << 199 << 184 << 184 << 0 << 170 << 14;
}

void TestMethodLists::chartCurve()
{
    QFETCH(int, losses);
    QFETCH(int, points);
    QFETCH(int, average1);
    QFETCH(int, offset1);
    QFETCH(int, average2);
    QFETCH(int, offset2);
    const int id = addUserMethod(QStringLiteral("Zero seul"), {0});
    m_engine->playValues(QList<int>(losses, 5)).waitForFinished();
    settle();
    UIMethodChartModel chart(m_engine.get(), id, false);
    QCOMPARE(chart.profitValues().size(), points);
    QCOMPARE(chart.profitMoyenne1().size(), average1);
    QCOMPARE(chart.profitMoyenne1Offset(), offset1);
    QCOMPARE(chart.profitMoyenne2().size(), average2);
    QCOMPARE(chart.profitMoyenne2Offset(), offset2);
    if (losses == 0) {
        QCOMPARE(chart.profitMin(), -1);
        QCOMPARE(chart.profitMax(), 1);
        QVERIFY(chart.profitRegLine().isEmpty());
        return;
    }
    // Each spin costs the numbers played: the curve falls by the same step.
    const QList<int> curve = chart.profitValues();
    const int step = curve.at(0) - curve.at(1);
    QVERIFY(step > 0);
    QCOMPARE(chart.profitMax(), -curve.constLast() > 1 ? -curve.constLast() : 1);
    // The newest averages: the means of the last ten and thirty points.
    const auto meanOfLast = [&curve](int count) {
        return int(std::accumulate(curve.end() - count, curve.end(), qint64(0)) / count);
    };
    QCOMPARE(chart.profitMoyenne1().constLast(), meanOfLast(10));
    if (!chart.profitMoyenne2().isEmpty())
        QCOMPARE(chart.profitMoyenne2().constLast(), meanOfLast(30));
    // The regression line over the newest 25 points falls with the curve.
    const QList<int> line = chart.profitRegLine();
    QCOMPARE(line.size(), 4);
    QCOMPARE(line.at(0), losses + 1 - 25);
    QCOMPARE(line.at(2), losses);
    QVERIFY(line.at(1) > line.at(3));
    QVERIFY(std::abs(line.at(3) - curve.at(curve.size() - 2)) <= step);
}

void TestMethodLists::chartNotificationGaps()
{
    const int id = addUserMethod(QStringLiteral("Un"), {1});
    m_engine->setEcartNotif(id, 6);
    QList<int> history;
    for (const int gap : {5, 7, 9}) {
        history += QList<int>(gap, 2);
        history << 1;
    }
    m_engine->playValues(history).waitForFinished();
    settle();
    UIMethodChartModel chart(m_engine.get(), id, false);
    QCOMPARE(chart.ecarts(), (QList<int>{5, 7, 9, 0}));
    QCOMPARE(chart.notifEcarts(), (QList<int>{0, 2}));
    QCOMPARE(chart.notifBlocks(), (QList<int>{1, 0, 1}));
    QCOMPARE(chart.notifTotal(), 2);
    QCOMPARE(chart.notifBlockMax(), 1);
}

void TestMethodLists::chartSplitView()
{
    const int id = addUserMethod(QStringLiteral("Un"), {1});
    KT::KTEngineConfig config = m_engine->engineConfig();
    config.shortTermCount = 10;
    m_engine->setEngineConfig(config);
    QList<int> history;
    for (const int gap : {20, 4, 3}) {
        history += QList<int>(gap, 2);
        history << 1;
    }
    history << 2;
    m_engine->playValues(history).waitForFinished();
    settle();
    UIMethodChartModel full(m_engine.get(), id, false);
    UIMethodChartModel split(m_engine.get(), id, true);
    QCOMPARE(full.ecarts(), (QList<int>{20, 4, 3, 1}));
    // The last ten entries: four losses, a win, three losses, a win, a loss.
    QCOMPARE(split.ecarts(), (QList<int>{4, 3, 1}));
    QVERIFY(split.profitValues().isEmpty());
    QCOMPARE(split.nbDetectionsNiv1() + split.nbDetectionsNiv2() + split.nbDetectionsNiv3(), 0);
    QVERIFY(!full.profitValues().isEmpty());
}

// An open chart follows the spins; each property signals only when it changes.
void TestMethodLists::chartFollowsTheEngine()
{
    const int id = addUserMethod(QStringLiteral("Un"), {1});
    UIMethodChartModel chart(m_engine.get(), id, false);
    QSignalSpy ecarts(&chart, &UIMethodChartModel::ecartsChanged);
    QSignalSpy name(&chart, &UIMethodChartModel::methodNameChanged);
    m_engine->playValue(2).waitForFinished();
    QVERIFY(ecarts.wait(1000));
    QCOMPARE(chart.ecarts(), QList<int>{1});
    m_engine->playValues({2, 2, 2}).waitForFinished();
    QTRY_COMPARE(chart.ecarts(), QList<int>{4});
    QCOMPARE(name.size(), 0);
    chart.refresh();
    QCOMPARE(ecarts.size(), 2); // the refresh found nothing new
}

QTEST_GUILESS_MAIN(TestMethodLists)
#include "tst_methodlists.moc"
