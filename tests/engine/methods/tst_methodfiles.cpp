#include "enginefixture.h"
#include "methodline.h"
#include "methodpattern.h"
#include "statefixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace KT;
using namespace KT::Testing;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<KTMethodState *> userStates(const KTEngine &engine)
{
    QList<KTMethodState *> result;
    for (KTMethodState *state : engine.methodStates()) {
        if (state->method()->isUserMethod())
            result.append(state);
    }
    return result;
}

QStringList userNames(const KTEngine &engine)
{
    QStringList names;
    for (KTMethodState *state : userStates(engine))
        names << state->method()->name();
    return names;
}

} // namespace

class TestMethodFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void methodLines_data();
    void methodLines();
    void figures();
    void figureSteps();
    void loadAndSave();
    void importReplacesSameName();
    void unknownItemsAndBadNames();
    void refusedNames_data();
    void refusedNames();
    void accentedNameKeepsVisibility();
    void upsertAndRemove();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMethodFiles::init()
{
    // The player's file lives in the working directory until settings exist.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestMethodFiles::methodLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("values");

    QTest::newRow("user file line") << "Methode 21:0,1,2,3" << true << "Methode 21" << QList<int>{0, 1, 2, 3};
    QTest::newRow("resource line") << "13.1:0,3,5,6" << true << "13.1" << QList<int>{0, 3, 5, 6};
    QTest::newRow("two commas") << "A:1,,2" << true << "A" << QList<int>{1, 2};
    QTest::newRow("blanks trimmed from the name") << "  My method :1,2,3" << true << "My method" << QList<int>{1, 2, 3};
    QTest::newRow("nothing after the colon") << "Empty:" << true << "Empty" << QList<int>{};
    QTest::newRow("repeats kept, junk skipped") << "R:5,x,5,17" << true << "R" << QList<int>{5, 5, 17};
    QTest::newRow("item identifiers") << "Dozens:800,802" << true << "Dozens" << QList<int>{800, 802};
    // A number is the whole piece: the toolkit's conversion stops at a NUL byte and says it succeeded.
    QTest::newRow("a NUL byte inside a number") << QStringLiteral("a:1%12,3").arg(QChar(0)) << true << "a" << QList<int>{3};
    QTest::newRow("letters after the digits") << "a:12abc,4" << true << "a" << QList<int>{4};
    QTest::newRow("a number past an int") << "a:99999999999,5" << true << "a" << QList<int>{5};
    QTest::newRow("two colons") << "A:B:1,2" << false << "" << QList<int>{};
    QTest::newRow("no colon") << "just text" << false << "" << QList<int>{};
}

void TestMethodFiles::methodLines()
{
    QFETCH(QString, line);
    QFETCH(bool, accepted);
    const auto parsed = KTMethodLine::parse(line);
    QCOMPARE(parsed.has_value(), accepted);
    if (accepted) {
        QTEST(parsed->name, "name");
        QTEST(parsed->values, "values");
    }
}

void TestMethodFiles::figures()
{
    QCOMPARE(MethodPattern::figure(1), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    QCOMPARE(MethodPattern::figure(2), (std::array<int, 6>{1, 1, 1, 1, 1, 2}));
    QCOMPARE(MethodPattern::figure(64), (std::array<int, 6>{2, 2, 2, 2, 2, 2}));
    QCOMPARE(MethodPattern::figure(38), (std::array<int, 6>{2, 1, 1, 2, 1, 2})); // 37 = 100101
    const MethodPattern pattern(QStringLiteral("Figure 02"), MethodPattern::figure(2));
    QCOMPARE(pattern.figureText(), QStringLiteral("111112"));
    QCOMPARE(pattern.type(), KTMethodType::baccara);
}

void TestMethodFiles::figureSteps()
{
    KTMethodState state(std::make_unique<MethodPattern>(QStringLiteral("Figure 02"), MethodPattern::figure(2)), 0,
                        0.0);
    state.rebuild(false, {});
    auto *pattern = static_cast<MethodPattern *>(state.method());
    QCOMPARE(pattern->items(), QList<KTBetItemID>{KTBetItemID::B_PLAYER});

    StateDriver driver(state);
    QList<int> steps;
    for (int result : {1, 2, 2, 0, 2}) { // player, banker, banker, tie, banker
        driver.play(result);
        steps << pattern->step();
    }
    QCOMPARE(steps, (QList<int>{0, 1, 2, 2, 3}));
    QCOMPARE(pattern->items(), QList<KTBetItemID>{KTBetItemID::B_PLAYER}); // figure[3]

    driver.play({2, 2}); // five losses: the last step bets banker
    QCOMPARE(pattern->step(), 5);
    QCOMPARE(pattern->items(), QList<KTBetItemID>{KTBetItemID::B_BANKER});
    driver.play(1); // a sixth loss wraps to the first step
    QCOMPARE(pattern->step(), 6);
    QCOMPARE(pattern->items(), QList<KTBetItemID>{KTBetItemID::B_PLAYER});

    const Observed before(state);
    driver.play(2);
    driver.withdraw();
    QVERIFY(Observed(state) == before);
}

void TestMethodFiles::loadAndSave()
{
    KTEngine engine;
    QVERIFY(!KTUserFiles::loadMethods(engine)); // no file yet: nothing happens
    KTUserFiles::upsertMethod(engine, -1, QStringLiteral("A"), {1, 2, 3});
    KTUserFiles::upsertMethod(engine, -1, QStringLiteral("My method"), {17});
    QTest::ignoreMessage(QtDebugMsg, "saveUserMethods : methodes_par_defaut.txt");
    QVERIFY(KTUserFiles::saveMethods(engine));
    // In the order the player sees them; read back in that order, saved again unchanged.
    QCOMPARE(readFile(QStringLiteral("methodes_par_defaut.txt")), QByteArray("A :1,2,3\nMy method :17\n"));

    KTEngine next;
    KTUserFiles::upsertMethod(next, -1, QStringLiteral("old"), {4});
    QVERIFY(KTUserFiles::loadMethods(next, QString(), true, true));
    QCOMPARE(userNames(next), (QStringList{"A", "My method"}));
    QTest::ignoreMessage(QtDebugMsg, "saveUserMethods : methodes_par_defaut.txt");
    QVERIFY(KTUserFiles::saveMethods(next));
    QCOMPARE(readFile(QStringLiteral("methodes_par_defaut.txt")), QByteArray("A :1,2,3\nMy method :17\n"));
    const KTMethodState *a = userStates(next).at(0);
    QCOMPARE(a->method()->numbers(), (QList<int>{1, 2, 3}));
    QCOMPARE(a->method()->key(), QStringLiteral("/perso/a"));
    QVERIFY(a->isPlein());
    QCOMPARE(a->method()->maxDomBlocks(), 3);

    // CRLF line ends read the same.
    writeFile(QStringLiteral("crlf.txt"), "B :4,5\r\nC :6\r\n");
    QVERIFY(KTUserFiles::loadMethods(next, QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("crlf.txt"))).toString()));
    QCOMPARE(userStates(next).last()->method()->numbers(), QList<int>{6});
    QCOMPARE(userStates(next).at(2)->method()->numbers(), (QList<int>{4, 5}));

    // A save that cannot be written keeps the previous file.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^saveUserMethods : "));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot write "));
    QVERIFY(!KTUserFiles::saveMethods(next, QStringLiteral("missing-dir/methods.txt")));
}

void TestMethodFiles::importReplacesSameName()
{
    KTEngine engine;
    const int first = KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Same"), {1});
    KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Other"), {2});
    engine.setUseNotif(first, true);
    writeFile(QStringLiteral("import.txt"), "Same :7,8\nbad line\n\nx:1:2\nFavoris :3\nBad item :99\n");
    QSignalSpy states(&engine, &KTEngine::methodStatesChanged);
    KTUserMethodsReport report;
    QTest::ignoreMessage(QtWarningMsg, "Skipped the method Favoris: the name belongs to a built-in method");
    QTest::ignoreMessage(QtWarningMsg, "Failed to load item 99");
    QVERIFY(KTUserFiles::loadMethods(engine, QStringLiteral("import.txt"), false, true, &report));
    // Two lines are not method lines (the blank one is not counted); two are refused.
    QCOMPARE(report.created, 1);
    QCOMPARE(report.dropped, 2);
    QCOMPARE(report.refused, 2);
    QCOMPARE(report.removedByEmptyName, 0);
    QCOMPARE(userNames(engine), (QStringList{"Other", "Same"}));
    QVERIFY(engine.stateById(first) == nullptr);
    QCOMPARE(userStates(engine).last()->method()->numbers(), (QList<int>{7, 8}));
    QCOMPARE(states.size(), 1);

    // Without replacement both stay.
    QTest::ignoreMessage(QtWarningMsg, "Skipped the method Favoris: the name belongs to a built-in method");
    QTest::ignoreMessage(QtWarningMsg, "Failed to load item 99");
    QVERIFY(KTUserFiles::loadMethods(engine, QStringLiteral("import.txt"), false, false));
    QCOMPARE(userNames(engine), (QStringList{"Other", "Same", "Same"}));

    // A line with an empty name removes every player's method read before it.
    writeFile(QStringLiteral("reset.txt"), " :4\nAfter :5\n");
    QVERIFY(KTUserFiles::loadMethods(engine, QStringLiteral("reset.txt"), false, true, &report));
    QCOMPARE(report.removedByEmptyName, 3);
    QCOMPARE(userNames(engine), (QStringList{"", "After"}));
}

void TestMethodFiles::unknownItemsAndBadNames()
{
    KTEngine engine;
    // Unknown items and items that are not straight numbers (a dozen, splits, a
    // street: the method settles as straight numbers) refuse the line; repeated
    // numbers are kept once.
    writeFile(QStringLiteral("items.txt"),
              "Bad :1,40,2\nGood :3\nDozen :800\nSplits :100,101,200\nTie :4000\nRepeats :5,5,5,0,0\n");
    QTest::ignoreMessage(QtWarningMsg, "Failed to load item 40");
    QTest::ignoreMessage(QtWarningMsg, "Failed to load item 800");
    QTest::ignoreMessage(QtWarningMsg, "Failed to load item 100");
    QTest::ignoreMessage(QtWarningMsg, "Failed to load item 4000"); // baccarat's tie, no roulette item
    QVERIFY(KTUserFiles::loadMethods(engine, QStringLiteral("items.txt")));
    QCOMPARE(userNames(engine), (QStringList{"Good", "Repeats"}));
    QCOMPARE(userStates(engine).last()->method()->numbers(), (QList<int>{5, 0}));
    QCOMPARE(KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Twice"), {7, 7, 8}) >= 0, true);
    QCOMPARE(userStates(engine).last()->method()->numbers(), (QList<int>{7, 8}));

}

void TestMethodFiles::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("reason");
    QTest::newRow("colon") << QStringLiteral("a:b") << QList<int>{1} << QStringLiteral("cannot hold ':'");
    QTest::newRow("line break") << QStringLiteral("two\nlines") << QList<int>{1} << QStringLiteral("cannot hold ':'");
    QTest::newRow("favourites") << QStringLiteral("Favoris") << QList<int>{1} << QStringLiteral("built-in method");
    QTest::newRow("automatic top") << QStringLiteral("AUTO Top") << QList<int>{1} << QStringLiteral("built-in method");
    QTest::newRow("euro sign") << QStringLiteral("Méthode €") << QList<int>{1} << QStringLiteral("Latin-1");
    QTest::newRow("ligature") << QStringLiteral("Œuvre") << QList<int>{1} << QStringLiteral("Latin-1");
    QTest::newRow("not a number") << QStringLiteral("fine") << QList<int>{37} << QStringLiteral("Failed to load item 37");
}

void TestMethodFiles::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, reason);
    KTEngine engine;
    const int existing = KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Mine"), {4});
    QString error;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
    QCOMPARE(KTUserFiles::upsertMethod(engine, -1, name, numbers, &error), -1);
    QVERIFY2(error.contains(reason), qPrintable(error));
    // A rename is refused the same way, and changes nothing.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
    QCOMPARE(KTUserFiles::upsertMethod(engine, existing, name, numbers), -1);
    QCOMPARE(userNames(engine), QStringList{QStringLiteral("Mine")});
}

void TestMethodFiles::accentedNameKeepsVisibility()
{
    // A Latin-1 name goes through a profile unchanged.
    KTEngine engine;
    const int id = KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Méthode à moi"), {4});
    QVERIFY(id >= 0);
    const QString profile = m_dir->filePath(QStringLiteral("profile.dat"));
    QVERIFY(KTProfile::save(engine, profile));
    engine.setMethodVisibility(id, KTMethodState::VisiblePro, false);
    QVERIFY(KTProfile::load(engine, profile));
    QVERIFY(engine.stateById(id)->visibilityMask() & KTMethodState::VisiblePro);
}

void TestMethodFiles::upsertAndRemove()
{
    KTEngine engine;
    const int builtIn = addFixedMethod(engine, {KTBetItemID::DZ1}, KTMethodType::douz);
    QSignalSpy one(&engine, &KTEngine::methodStateChanged);
    QSignalSpy items(&engine, &KTEngine::itemsToPlayChanged);

    const int id = KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Mine"), {5, 6});
    QVERIFY(id > builtIn);
    QCOMPARE(items.size(), 1);
    const QString key = engine.stateById(id)->method()->key();

    QCOMPARE(KTUserFiles::upsertMethod(engine, id, QStringLiteral("Renamed"), {9}), id);
    KTMethod *method = engine.stateById(id)->method();
    QCOMPARE(method->name(), QStringLiteral("Renamed"));
    QCOMPARE(method->key(), key); // the settings key stays
    QCOMPARE(method->items(), QList<KTBetItemID>{KTBetItemID::N9});
    QCOMPARE(one.size(), 1);

    QCOMPARE(KTUserFiles::upsertMethod(engine, builtIn, QStringLiteral("x"), {1}), -1); // built-in: untouched
    QVERIFY(!KTUserFiles::removeMethod(engine, builtIn));
    QVERIFY(engine.stateById(builtIn));
    QVERIFY(KTUserFiles::removeMethod(engine, id));
    QVERIFY(!engine.stateById(id));

    KTUserFiles::upsertMethod(engine, -1, QStringLiteral("a"), {1});
    KTUserFiles::upsertMethod(engine, -1, QStringLiteral("b"), {2});
    KTUserFiles::removeAllMethods(engine);
    QVERIFY(userStates(engine).isEmpty());
    QCOMPARE(engine.methodStates().size(), 1);
}

QTEST_GUILESS_MAIN(TestMethodFiles)
#include "tst_methodfiles.moc"
