/*
 * Checks how the player's own methods are read from and written to text files, and how they are
 * added, renamed and removed in a KTEngine. Lines go through KTMethodLine::parse, then KTUserFiles
 * applies the load rules for names, keys, numbers and limits, and fills a KTUserMethodsReport with
 * what was added, replaced, refused or only counted. saveMethods and backupMethodsFile write the
 * default file and its .bak copy. init makes a fresh temporary directory current before each test,
 * so relative names such as methodes_par_defaut.txt land there. Expected log lines are announced
 * with ignoreMessage before the call that prints them.
 */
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

// A failing QVERIFY here returns from this helper only: the calling test is marked failed but goes
// on. The file is flushed and closed when it leaves scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as an empty array, so a missing file and an empty one compare
// the same.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps engine order and drops built-in methods, such as those added by addFixedMethod, so
// comparisons see only the player's methods.
QList<KTMethodState *> userStates(const KTEngine &engine)
{
    QList<KTMethodState *> result;
    for (KTMethodState *state : engine.methodStates()) {
        if (state->method()->isUserMethod())
            result.append(state);
    }
    return result;
}

// Same order as userStates; the tests compare these lists in order, so position is part of what
// they check.
QStringList userNames(const KTEngine &engine)
{
    QStringList names;
    for (KTMethodState *state : userStates(engine))
        names << state->method()->name();
    return names;
}

} // namespace

// Needed so these types can be QTest data columns and QFETCH targets.
Q_DECLARE_METATYPE(KT::KTMethodProblem)
Q_DECLARE_METATYPE(KT::KTFileProblem)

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
    void importNeverDeletes_data();
    void importNeverDeletes();
    void unknownItems();
    void filesRefusedWhole_data();
    void filesRefusedWhole();
    void utf8MarkAndLimit();
    void backupKeepsThePreviousFile();
    void refusedNames_data();
    void refusedNames();
    void accentedNameKeepsVisibility();
    void upsertAndRemove();

private:
    // Replaced in each init, which destroys the previous QTemporaryDir and with it the last test's
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMethodFiles::init()
{
    // The player's file lives in the working directory until settings exist.
    m_dir = std::make_unique<QTemporaryDir>();
    // Without this, relative paths such as methodes_par_defaut.txt would resolve outside the
    // temporary directory.
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestMethodFiles::methodLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("values");
    // Pieces after the colon that are neither empty nor a whole int.
    QTest::addColumn<QStringList>("junk");

    const QStringList none;
    QTest::newRow("user file line") << "Methode 21:0,1,2,3" << true << "Methode 21" << QList<int>{0, 1, 2, 3} << none;
    QTest::newRow("resource line") << "13.1:0,3,5,6" << true << "13.1" << QList<int>{0, 3, 5, 6} << none;
    // An empty piece is skipped: it is neither a value nor junk.
    QTest::newRow("two commas") << "A:1,,2" << true << "A" << QList<int>{1, 2} << none;
    QTest::newRow("blanks trimmed from the name") << "  My method :1,2,3" << true << "My method" << QList<int>{1, 2, 3}
                                                  << none;
    // Accepted at this level; refusing a method with no numbers is left to the load rules
    // (noNumbers).
    QTest::newRow("nothing after the colon") << "Empty:" << true << "Empty" << QList<int>{} << none;
    // Parsing keeps duplicates; they are removed only when the method is stored, as unknownItems
    // shows.
    QTest::newRow("repeats kept, junk set apart") << "R:5,x,5,17" << true << "R" << QList<int>{5, 5, 17}
                                                  << QStringList{"x"};
    QTest::newRow("item identifiers") << "Dozens:800,802" << true << "Dozens" << QList<int>{800, 802} << none;
    // A number is the whole piece: the toolkit's conversion stops at a NUL byte and says it succeeded.
    QTest::newRow("a NUL byte inside a number") << QStringLiteral("a:1%12,3").arg(QChar(0)) << true << "a"
                                                << QList<int>{3} << QStringList{QStringLiteral("1%12").arg(QChar(0))};
    // The blank before 4 is trimmed, while 12abc is kept whole as junk rather than read as 12.
    QTest::newRow("letters after the digits") << "a:12abc, 4" << true << "a" << QList<int>{4} << QStringList{"12abc"};
    // Too large for an int, so the piece is junk rather than a clipped value.
    QTest::newRow("a number past an int") << "a:99999999999,5" << true << "a" << QList<int>{5}
                                          << QStringList{"99999999999"};
    // More than one colon refuses the whole line, so parse returns no value.
    QTest::newRow("two colons") << "A:B:1,2" << false << "" << QList<int>{} << none;
    QTest::newRow("no colon") << "just text" << false << "" << QList<int>{} << none;
}

void TestMethodFiles::methodLines()
{
    QFETCH(QString, line);
    QFETCH(bool, accepted);
    // The result behaves as an optional: has_value is false for refused lines, and only accepted
    // ones have fields to check.
    const auto parsed = KTMethodLine::parse(line);
    QCOMPARE(parsed.has_value(), accepted);
    if (accepted) {
        QTEST(parsed->name, "name");
        QTEST(parsed->values, "values");
        QTEST(parsed->junk, "junk");
    }
}

void TestMethodFiles::figures()
{
    // The rows fit figure(n) being n - 1 in six binary digits, first digit first, with 0 written
    // as 1 and 1 as 2: for 2, 1 is 000001, giving 1,1,1,1,1,2; for 64, 63 is 111111, giving all 2.
    QCOMPARE(MethodPattern::figure(1), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    QCOMPARE(MethodPattern::figure(2), (std::array<int, 6>{1, 1, 1, 1, 1, 2}));
    QCOMPARE(MethodPattern::figure(64), (std::array<int, 6>{2, 2, 2, 2, 2, 2}));
    QCOMPARE(MethodPattern::figure(38), (std::array<int, 6>{2, 1, 1, 2, 1, 2})); // 37 = 100101
    const MethodPattern pattern(QStringLiteral("Figure 02"), MethodPattern::figure(2));
    // figureText joins the six digits of figure(2).
    QCOMPARE(pattern.figureText(), QStringLiteral("111112"));
    QCOMPARE(pattern.type(), KTMethodType::baccara);
}

void TestMethodFiles::figureSteps()
{
    KTMethodState state(std::make_unique<MethodPattern>(QStringLiteral("Figure 02"), MethodPattern::figure(2)), 0,
                        0.0);
    state.rebuild(false, {});
    auto *pattern = static_cast<MethodPattern *>(state.method());
    // Step 0 reads figure[0], a 1, which bets player; a 2 bets banker, as the later checks show.
    QCOMPARE(pattern->items(), QList<KTBetItemID>{KTBetItemID::B_PLAYER});

    StateDriver driver(state);
    QList<int> steps;
    // Betting player, a player result leaves the step at 0, each banker result is a loss and moves
    // one step on, and the tie (0) leaves the step where it was.
    for (int result : {1, 2, 2, 0, 2}) { // player, banker, banker, tie, banker
        driver.play(result);
        steps << pattern->step();
    }
    QCOMPARE(steps, (QList<int>{0, 1, 2, 2, 3}));
    QCOMPARE(pattern->items(), QList<KTBetItemID>{KTBetItemID::B_PLAYER}); // figure[3]

    driver.play({2, 2}); // five losses: the last step bets banker
    // Step 5 reads figure[5], the only 2 in figure(2).
    QCOMPARE(pattern->step(), 5);
    QCOMPARE(pattern->items(), QList<KTBetItemID>{KTBetItemID::B_BANKER});
    driver.play(1); // a sixth loss wraps to the first step
    // The step keeps counting to 6 rather than returning to 0, while the bet comes back to
    // figure[0], player.
    QCOMPARE(pattern->step(), 6);
    QCOMPARE(pattern->items(), QList<KTBetItemID>{KTBetItemID::B_PLAYER});

    // The snapshot shows that a play followed by withdraw restores the state exactly.
    const Observed before(state);
    driver.play(2);
    driver.withdraw();
    QVERIFY(Observed(state) == before);
}

void TestMethodFiles::loadAndSave()
{
    KTEngine engine;
    QVERIFY(!KTUserFiles::loadMethods(engine)); // no file yet: nothing happens
    // An id of -1 asks for a new method rather than an update.
    KTUserFiles::upsertMethod(engine, -1, QStringLiteral("A"), {1, 2, 3});
    KTUserFiles::upsertMethod(engine, -1, QStringLiteral("My method"), {17});
    // Each save prints this debug line; ignoreMessage both expects it and keeps it out of the log,
    // so it must come before the call.
    QTest::ignoreMessage(QtDebugMsg, "saveUserMethods : methodes_par_defaut.txt");
    // Each method is written as its name, a blank, a colon and its numbers joined by commas.
    QVERIFY(KTUserFiles::saveMethods(engine));
    // In the order the player sees them; read back in that order, saved again unchanged.
    QCOMPARE(readFile(QStringLiteral("methodes_par_defaut.txt")), QByteArray("A :1,2,3\nMy method :17\n"));

    KTEngine next;
    // This method is not in the file: the load below drops it because its third argument clears
    // existing user methods first.
    KTUserFiles::upsertMethod(next, -1, QStringLiteral("old"), {4});
    // An empty path loads the default file.
    QVERIFY(KTUserFiles::loadMethods(next, QString(), true, true));
    QCOMPARE(userNames(next), (QStringList{"A", "My method"}));
    QTest::ignoreMessage(QtDebugMsg, "saveUserMethods : methodes_par_defaut.txt");
    QVERIFY(KTUserFiles::saveMethods(next));
    QCOMPARE(readFile(QStringLiteral("methodes_par_defaut.txt")), QByteArray("A :1,2,3\nMy method :17\n"));
    const KTMethodState *a = userStates(next).at(0);
    QCOMPARE(a->method()->numbers(), (QList<int>{1, 2, 3}));
    // For the name A the settings key is /perso/a, the lowered name under /perso/; a rename keeps
    // the key, as upsertAndRemove shows.
    QCOMPARE(a->method()->key(), QStringLiteral("/perso/a"));
    // User methods are staked as straight numbers.
    QVERIFY(a->isPlein());
    QCOMPARE(a->method()->maxDomBlocks(), 3);

    // CRLF line ends read the same.
    writeFile(QStringLiteral("crlf.txt"), "B :4,5\r\nC :6\r\n");
    // The path may be given as a file URL string. Without the last two arguments the file's
    // methods are appended after A and My method, so B lands at index 2 and C last.
    QVERIFY(KTUserFiles::loadMethods(next, QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("crlf.txt"))).toString()));
    QCOMPARE(userStates(next).last()->method()->numbers(), QList<int>{6});
    QCOMPARE(userStates(next).at(2)->method()->numbers(), (QList<int>{4, 5}));

    // A save that cannot be written keeps the previous file.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^saveUserMethods : "));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot write "));
    // The target directory does not exist, so the write fails and saveMethods returns false after
    // printing its debug line and a warning.
    QVERIFY(!KTUserFiles::saveMethods(next, QStringLiteral("missing-dir/methods.txt")));
}

// Each refused line as (line, problem), for comparing reports.
static QList<QPair<int, int>> refusals(const KTUserMethodsReport &report)
{
    QList<QPair<int, int>> result;
    // Problems are stored as int to match the int pairs built in the data rows.
    for (const KTMethodLineIssue &issue : report.refused)
        result.append({issue.line, int(issue.check.problem)});
    return result;
}

void TestMethodFiles::importReplacesSameName()
{
    KTEngine engine;
    // first is kept to show that replacing a method gives it a new state and id.
    const int first = KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Same"), {1});
    KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Other"), {2});
    engine.setUseNotif(first, true);
    writeFile(QStringLiteral("import.txt"), "Same :7,8\nbad line\n\nx:1:2\nFavoris :3\nBad item :99\n");

    // Asked first: what would be replaced, and nothing changes.
    const KTUserMethodsReport planned = KTUserFiles::planMethods(engine, QStringLiteral("import.txt"));
    QCOMPARE(planned.replaced, QStringList{"Same"});
    QCOMPARE(planned.added, QStringList{"Same"});
    QCOMPARE(userNames(engine), (QStringList{"Same", "Other"}));
    QVERIFY(engine.stateById(first));

    // The whole import is announced by one methodStatesChanged, not one signal per line.
    QSignalSpy states(&engine, &KTEngine::methodStatesChanged);
    KTUserMethodsReport report;
    QVERIFY(KTUserFiles::loadMethods(engine, QStringLiteral("import.txt"), false, true, &report));
    QCOMPARE(report.added, QStringList{"Same"});
    QCOMPARE(report.replaced, QStringList{"Same"});
    // Every other line that is not blank is refused, with its line and reason.
    QCOMPARE(refusals(report), (QList<QPair<int, int>>{{2, int(KTMethodProblem::notAMethodLine)},
                                                        {4, int(KTMethodProblem::notAMethodLine)},
                                                        {5, int(KTMethodProblem::builtInName)},
                                                        {6, int(KTMethodProblem::unknownNumber)}}));
    QCOMPARE(report.refused.at(3).check.detail, QStringLiteral("99"));
    // The replacement is a new method appended at the end, so Same now follows Other and the old
    // id is gone.
    QCOMPARE(userNames(engine), (QStringList{"Other", "Same"}));
    QVERIFY(engine.stateById(first) == nullptr);
    QCOMPARE(userStates(engine).last()->method()->numbers(), (QList<int>{7, 8}));
    QCOMPARE(states.size(), 1);

    // Without replacement the line is refused: the name is taken.
    QVERIFY(KTUserFiles::loadMethods(engine, QStringLiteral("import.txt"), false, false, &report));
    QVERIFY(report.added.isEmpty());
    QCOMPARE(report.refused.first().check.problem, KTMethodProblem::nameTaken);
    QCOMPARE(userNames(engine), (QStringList{"Other", "Same"}));
}

void TestMethodFiles::importNeverDeletes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QList<QPair<int, int>>>("refused");
    using P = KTMethodProblem;
    using Refused = QList<QPair<int, int>>;

    // A line with an empty name once removed every method of the player.
    QTest::newRow("empty name") << QByteArray(":4,5,6\n") << QStringList{} << Refused{{1, int(P::emptyName)}};
    // Blanks are trimmed, so a blank name is empty; the next line is still read.
    QTest::newRow("blank name") << QByteArray("   :4\nGamma:7\n") << QStringList{"Gamma"}
                                << Refused{{1, int(P::emptyName)}};
    // The first of two lines of the same method is kept; the same key counts as the same method.
    QTest::newRow("given twice") << QByteArray("Gamma:1\nDelta:2\nGamma:3\ngamma:4\n")
                                 << QStringList{"Gamma", "Delta"}
                                 << Refused{{3, int(P::givenTwice)}, {4, int(P::givenTwice)}};
    // A piece that is not a number refuses the line instead of being dropped.
    QTest::newRow("not a number") << QByteArray("a:1,x,3\nb:1, 2 ,,\n") << QStringList{"b"}
                                  << Refused{{1, int(P::notANumber)}};
    // A name followed only by blank pieces has no numbers, just like one with nothing after the
    // colon.
    QTest::newRow("no numbers") << QByteArray("Empty:\nBlank: , \n") << QStringList{}
                                << Refused{{1, int(P::noNumbers)}, {2, int(P::noNumbers)}};
    // Names the settings would confuse with the player's "Alpha", or with each other.
    QTest::newRow("settings key of another") << QByteArray("ALPHA:1\nFoo Bar:2\nfoo-bar:3\nFOO/BAR:4\n")
                                             << QStringList{"Foo Bar"}
                                             << Refused{{1, int(P::keyTaken)}, {3, int(P::givenTwice)},
                                                        {4, int(P::givenTwice)}};
    // Tab is a control character; the other two names hold characters outside Latin-1, so none of
    // the three lines is kept.
    QTest::newRow("characters") << QByteArray("Tab\there:1\nEuro \xE2\x82\xAC:2\n\xC5\x92uvre:3\n")
                                << QStringList{}
                                << Refused{{1, int(P::controlCharacter)}, {2, int(P::notLatin1)}, {3, int(P::notLatin1)}};
    // 5000 digits pass the line length limit; the short line after it is still read.
    QTest::newRow("long line") << (QByteArray("Long:") + QByteArray(5000, '1') + "\nShort:1\n")
                               << QStringList{"Short"} << Refused{{1, int(P::lineTooLong)}};
}

void TestMethodFiles::importNeverDeletes()
{
    QFETCH(QByteArray, file);
    KTEngine engine;
    addFixedMethod(engine, {KTBetItemID::CS_R}, KTMethodType::cs, QStringLiteral("1 - Rouge"));
    // Alpha is taken by name and, through its key, by ALPHA; the key rows show case ignored and -
    // and / matched like a blank, so foo-bar and FOO/BAR repeat Foo Bar.
    KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Alpha"), {1});
    KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Beta"), {2});
    writeFile(QStringLiteral("import.txt"), file);
    KTUserMethodsReport report;
    QVERIFY(KTUserFiles::loadMethods(engine, QStringLiteral("import.txt"), false, true, &report));
    QTEST(report.added, "added");
    QTEST(refusals(report), "refused");
    // Replacement is allowed, yet none happens: ALPHA clashes only by key, which is refused as
    // keyTaken rather than treated as the same name.
    QVERIFY(report.replaced.isEmpty());
    QFETCH(QStringList, added);
    // Alpha and Beta survive every row; accepted methods follow them in file order.
    QCOMPARE(userNames(engine), QStringList({"Alpha", "Beta"}) + added);
}

void TestMethodFiles::unknownItems()
{
    KTEngine engine;
    // Unknown items and items that are not straight numbers (a dozen, splits, a
    // street: the method settles as straight numbers) refuse the line; repeated
    // numbers are kept once.
    writeFile(QStringLiteral("items.txt"),
              "Bad :1,40,2\nGood :3\nDozen :800\nSplits :100,101,200\nTie :4000\nRepeats :5,5,5,0,0\n");
    KTUserMethodsReport report;
    QVERIFY(KTUserFiles::loadMethods(engine, QStringLiteral("items.txt"), false, true, &report));
    // Bad holds two valid numbers, but one unknown number refuses the whole line.
    QCOMPARE(userNames(engine), (QStringList{"Good", "Repeats"}));
    QStringList details;
    for (const KTMethodLineIssue &issue : report.refused) {
        QCOMPARE(issue.check.problem, KTMethodProblem::unknownNumber);
        details << issue.check.detail;
    }
    // Each detail is the first number the line could not use, as Splits shows with 100.
    QCOMPARE(details, (QStringList{"40", "800", "100", "4000"}));
    // Duplicates are dropped and first-seen order is kept: 5,5,5,0,0 becomes 5,0.
    QCOMPARE(userStates(engine).last()->method()->numbers(), (QList<int>{5, 0}));
    // upsertMethod removes repeats the same way.
    QVERIFY(KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Twice"), {7, 7, 8}) >= 0);
    QCOMPARE(userStates(engine).last()->method()->numbers(), (QList<int>{7, 8}));
}

void TestMethodFiles::filesRefusedWhole_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<KTFileProblem>("problem");

    const QString text = QStringLiteral("Gamma :1,2\nDelta :3\n");
    // The QString's 16-bit units are copied as raw bytes, two per character, in the machine's byte
    // order.
    QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xFF\xFE") + utf16 << KTFileProblem::notText;
    QTest::newRow("UTF-16 without a mark") << utf16 << KTFileProblem::notText;
    // The explicit size keeps the embedded NUL bytes, which would otherwise end the array.
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0:1,2\n", 15) << KTFileProblem::notText;
    // Bytes that are not valid UTF-8 refuse the whole file rather than one line.
    QTest::newRow("Latin-1, not UTF-8") << QByteArray("M\xE9thode :1\n") << KTFileProblem::notText;
    // One byte over maxMethodsFileSize: every byte is a newline, so the size alone decides.
    QTest::newRow("over a megabyte") << QByteArray(int(KTUserFiles::maxMethodsFileSize) + 1, '\n')
                                     << KTFileProblem::tooLarge;
}

void TestMethodFiles::filesRefusedWhole()
{
    QFETCH(QByteArray, file);
    QFETCH(KTFileProblem, problem);
    KTEngine engine;
    KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Alpha"), {1});
    writeFile(QStringLiteral("import.txt"), file);
    KTUserMethodsReport report;
    // With clearFirst set as the third argument, the load still returns false and Alpha stays:
    // nothing is cleared before the file is accepted.
    QVERIFY(!KTUserFiles::loadMethods(engine, QStringLiteral("import.txt"), true, true, &report));
    QCOMPARE(report.fileProblem, problem);
    QCOMPARE(userNames(engine), QStringList{"Alpha"}); // even with clearFirst

    // The player's own file, damaged, is moved aside: no save writes over it.
    writeFile(QStringLiteral("methodes_par_defaut.txt"), file);
    // The warning ends with the name of the copy the damaged default file is kept under.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read; kept as methodes_par_defaut.txt.bad$"));
    QVERIFY(!KTUserFiles::loadMethods(engine, {}, true, true));
    // The .bad copy holds the damaged bytes unchanged.
    QCOMPARE(readFile(QStringLiteral("methodes_par_defaut.txt.bad")), file);
    QTest::ignoreMessage(QtDebugMsg, "saveUserMethods : methodes_par_defaut.txt");
    // A save after the refusal writes the default file again but leaves the .bad copy as it was.
    QVERIFY(KTUserFiles::saveMethods(engine));
    QCOMPARE(readFile(QStringLiteral("methodes_par_defaut.txt.bad")), file);
}

void TestMethodFiles::utf8MarkAndLimit()
{
    KTEngine engine;
    // A byte order mark, as some editors write UTF-8, is not part of the first name.
    writeFile(QStringLiteral("marked.txt"), "\xEF\xBB\xBFM\xC3\xA9thode :1\n");
    QVERIFY(KTUserFiles::loadMethods(engine, QStringLiteral("marked.txt")));
    // The bytes after the mark are read as UTF-8, giving the accented name.
    QCOMPARE(userNames(engine), QStringList{QStringLiteral("Méthode")});

    // The most a player keeps: the rest is counted, not listed line by line.
    QByteArray many;
    // maxUserMethods + 20 lines, each with a number from 0 to 36, so no line is refused for its
    // number.
    for (int i = 0; i < KTMethodNames::maxUserMethods + 20; ++i)
        many += "M" + QByteArray::number(i) + ":" + QByteArray::number(i % 37) + "\n";
    writeFile(QStringLiteral("many.txt"), many);
    KTUserMethodsReport report;
    QVERIFY(KTUserFiles::loadMethods(engine, QStringLiteral("many.txt"), false, true, &report));
    // Méthode already holds one place. With M as maxUserMethods, M - 1 lines are added and the
    // other M + 20 - (M - 1) = 21 are only counted in tooMany.
    QCOMPARE(report.added.size(), KTMethodNames::maxUserMethods - 1);
    QCOMPARE(report.tooMany, 21);
    // Lines past the limit do not appear as refusals.
    QVERIFY(report.refused.isEmpty());
    QCOMPARE(userStates(engine).size(), KTMethodNames::maxUserMethods);
    KTMethodCheck check;
    // At the limit a new method is refused with -1, and check gives the reason.
    QCOMPARE(KTUserFiles::upsertMethod(engine, -1, QStringLiteral("One more"), {1}, &check), -1);
    QCOMPARE(check.problem, KTMethodProblem::tooMany);
}

void TestMethodFiles::backupKeepsThePreviousFile()
{
    KTEngine engine;
    QVERIFY(!KTUserFiles::backupMethodsFile(engine)); // nothing to keep yet
    writeFile(QStringLiteral("methodes_par_defaut.txt"), "Alpha :1\n");
    // The current file is copied to methodes_par_defaut.txt.bak.
    QVERIFY(KTUserFiles::backupMethodsFile(engine));
    writeFile(QStringLiteral("methodes_par_defaut.txt"), "Beta :2\n");
    QVERIFY(KTUserFiles::backupMethodsFile(engine)); // one generation
    QCOMPARE(readFile(QStringLiteral("methodes_par_defaut.txt.bak")), QByteArray("Beta :2\n"));

    // The player's file read at start with lines the rule refuses: the next save
    // would drop them, so the file as it was is kept first.
    const QByteArray old("Gamma :3\nEmpty:\ngamma :4\n");
    // The second line has no numbers and the third repeats Gamma's key, so loading keeps only
    // Gamma.
    writeFile(QStringLiteral("methodes_par_defaut.txt"), old);
    // Every refused line is warned with its number and name.
    QTest::ignoreMessage(QtWarningMsg, "Skipped line 2 (Empty): a method needs at least one number");
    QTest::ignoreMessage(QtWarningMsg, "Skipped line 3 (gamma): the same method is given on line 1");
    QTest::ignoreMessage(QtWarningMsg, "methodes_par_defaut.txt is kept as it was in methodes_par_defaut.txt.bak");
    QVERIFY(KTUserFiles::loadMethods(engine, {}, true, true));
    QCOMPARE(userNames(engine), QStringList{"Gamma"});
    // The backup now holds the file as it was before the load, replacing the Beta copy.
    QCOMPARE(readFile(QStringLiteral("methodes_par_defaut.txt.bak")), old);
}

void TestMethodFiles::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<KTMethodProblem>("problem");
    // What the check names: the refused name, the number as text, or, for key clashes, the name of
    // the method already holding the key; empty where nothing is named.
    QTest::addColumn<QString>("detail");
    using P = KTMethodProblem;
    QTest::newRow("empty") << QString() << QList<int>{1} << P::emptyName << QString();
    QTest::newRow("blank") << QStringLiteral("  ") << QList<int>{1} << P::emptyName << QString();
    // The colon separates name from numbers in the file, so a name may not hold one.
    QTest::newRow("colon") << QStringLiteral("a:b") << QList<int>{1} << P::separator << QStringLiteral("a:b");
    QTest::newRow("line break") << QStringLiteral("two\nlines") << QList<int>{1} << P::controlCharacter
                                << QStringLiteral("two\nlines");
    QTest::newRow("escape") << QStringLiteral("a\x1b[2J") << QList<int>{1} << P::controlCharacter
                            << QStringLiteral("a\x1b[2J");
    // Built-in names cover fixed labels such as Favoris and AUTO Top as well as the names of
    // built-in methods in the engine.
    QTest::newRow("favourites") << QStringLiteral("Favoris") << QList<int>{1} << P::builtInName
                                << QStringLiteral("Favoris");
    QTest::newRow("automatic top") << QStringLiteral("AUTO Top") << QList<int>{1} << P::builtInName
                                   << QStringLiteral("AUTO Top");
    QTest::newRow("a built-in method") << QStringLiteral("1 - Rouge") << QList<int>{1, 2} << P::builtInName
                                       << QStringLiteral("1 - Rouge");
    QTest::newRow("another of the player's") << QStringLiteral("Mine") << QList<int>{1} << P::nameTaken
                                             << QStringLiteral("Mine");
    // MINE differs from Mine only in case, so it is refused by key, and the detail names the
    // holder, Mine.
    QTest::newRow("the same settings key") << QStringLiteral("MINE") << QList<int>{1} << P::keyTaken
                                           << QStringLiteral("Mine");
    // The slash matches the blank of Foo Bar in the key, and case is ignored.
    QTest::newRow("blank and slash give the key") << QStringLiteral("foo/bar") << QList<int>{1} << P::keyTaken
                                                  << QStringLiteral("Foo Bar");
    QTest::newRow("euro sign") << QStringLiteral("Méthode €") << QList<int>{1} << P::notLatin1
                               << QStringLiteral("Méthode €");
    QTest::newRow("ligature") << QStringLiteral("Œuvre") << QList<int>{1} << P::notLatin1 << QStringLiteral("Œuvre");
    QTest::newRow("no numbers") << QStringLiteral("fine") << QList<int>{} << P::noNumbers << QString();
    // 37 is refused, with its value as the detail.
    QTest::newRow("not on the table") << QStringLiteral("fine") << QList<int>{37} << P::unknownNumber
                                      << QStringLiteral("37");
}

void TestMethodFiles::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, numbers);
    QFETCH(KTMethodProblem, problem);
    QFETCH(QString, detail);
    KTEngine engine;
    // This built-in method is what the a built-in method row runs into.
    addFixedMethod(engine, {KTBetItemID::CS_R}, KTMethodType::cs, QStringLiteral("1 - Rouge"));
    const int existing = KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Mine"), {4});
    const int other = KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Foo Bar"), {5});
    KTMethodCheck check;
    // DotMatchesEverythingOption lets .* pass the line break of the line break row.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Method .* not saved: ", QRegularExpression::DotMatchesEverythingOption));
    QCOMPARE(KTUserFiles::upsertMethod(engine, -1, name, numbers, &check), -1);
    QCOMPARE(check.problem, problem);
    QCOMPARE(check.detail, detail);
    // Every problem has a description.
    QVERIFY(!check.describe().isEmpty());
    // A rename is refused the same way, and changes nothing; a method keeps its own name.
    if (problem != KTMethodProblem::nameTaken && problem != KTMethodProblem::keyTaken) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Method .* not saved: ", QRegularExpression::DotMatchesEverythingOption));
        QCOMPARE(KTUserFiles::upsertMethod(engine, other, name, numbers), -1);
    }
    // Renaming Mine to MINE keeps its id, since the only clash is with itself.
    QCOMPARE(KTUserFiles::upsertMethod(engine, existing, QStringLiteral("MINE"), {4, 6}), existing);
    // MINE keeps Mine's place in the list, and the refused attempts left Foo Bar unchanged.
    QCOMPARE(userNames(engine), (QStringList{"MINE", "Foo Bar"}));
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
    // Loading the profile brings the VisiblePro bit back, so the saved entry was matched to this
    // method despite its accented name.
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
    // New user methods get ids above the built-in one added first.
    QVERIFY(id > builtIn);
    // Adding a method changes the items to play once.
    QCOMPARE(items.size(), 1);
    const QString key = engine.stateById(id)->method()->key();

    // Passing an existing id renames and renumbers the method in place and returns that id.
    QCOMPARE(KTUserFiles::upsertMethod(engine, id, QStringLiteral("Renamed"), {9}), id);
    KTMethod *method = engine.stateById(id)->method();
    QCOMPARE(method->name(), QStringLiteral("Renamed"));
    QCOMPARE(method->key(), key); // the settings key stays
    QCOMPARE(method->items(), QList<KTBetItemID>{KTBetItemID::N9});
    // One methodStateChanged for the update and none for the earlier add.
    QCOMPARE(one.size(), 1);

    QCOMPARE(KTUserFiles::upsertMethod(engine, builtIn, QStringLiteral("x"), {1}), -1); // built-in: untouched
    // removeMethod refuses built-ins and returns false.
    QVERIFY(!KTUserFiles::removeMethod(engine, builtIn));
    QVERIFY(engine.stateById(builtIn));
    QVERIFY(KTUserFiles::removeMethod(engine, id));
    QVERIFY(!engine.stateById(id));

    KTUserFiles::upsertMethod(engine, -1, QStringLiteral("a"), {1});
    KTUserFiles::upsertMethod(engine, -1, QStringLiteral("b"), {2});
    // Removes every user method; the built-in stays, so one state is left.
    KTUserFiles::removeAllMethods(engine);
    QVERIFY(userStates(engine).isEmpty());
    QCOMPARE(engine.methodStates().size(), 1);
}

QTEST_GUILESS_MAIN(TestMethodFiles)
#include "tst_methodfiles.moc"
