// The player's methods and progressions through the facade: the reasons the
// screens show, an import that asks before it replaces and keeps the file it
// changes.
#include "uiwrapper.h"

#include "ktengine.h"
#include "ktmethod.h"
#include "ktmethodstate.h"
#include "ktuserfiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// One engine and one wrapper serve every test. Before each test function, init recreates Alpha and
// Beta from an empty methods file, and cleanup removes all user methods afterwards.
class TestUserMethods : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void nameReasons_data();
    void nameReasons();
    void importAsksBeforeReplacing();
    void importReport();
    void importRefusesFilesWhole();
    void montanteNames_data();
    void montanteNames();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    QStringList userNames() const;

    std::unique_ptr<KT::KTEngine> m_engine;
    std::unique_ptr<UIWrapper> m_wrapper;
    // The folder lives as long as the test object and holds the files written for import.
    QTemporaryDir m_dir;
};

void TestUserMethods::initTestCase()
{
    // Test mode is turned on before the engine is created, so the engine's files go to the test
    // folder.
    QStandardPaths::setTestModeEnabled(true); // settings and files go to a test folder
    m_engine = std::make_unique<KT::KTEngine>();
    m_engine->reloadMethods();
    // The player's montantes are loaded here so that montanteNames can hit a name taken from
    // montantes.dat.
    QVERIFY(KT::KTUserFiles::loadUserMontantes(*m_engine));
    m_wrapper = std::make_unique<UIWrapper>(nullptr); // finds the process's engine
    // This checks that the wrapper picked up the engine made above and not another one.
    QCOMPARE(m_wrapper->engine(), m_engine.get());
}

void TestUserMethods::init()
{
    m_engine->setSettingsEnabled(true, QStringLiteral("tst_usermethods"));
    // Deleting the methods file and its backup leaves exactly Alpha and Beta after the two
    // upserts. importAsksBeforeReplacing reads that file back byte for byte.
    QFile::remove(KT::KTUserFiles::methodsFile(*m_engine));
    QFile::remove(KT::KTUserFiles::methodsFile(*m_engine) + QStringLiteral(".bak"));
    // French is the default language; a row that needs English sets it itself.
    m_wrapper->setLanguage(QStringLiteral("fr"));
    for (const auto &[name, number] : {std::pair{"Alpha", 1}, std::pair{"Beta", 2}}) {
        // An id of -1 creates a new method, and a result of 0 or more means it was saved.
        QVERIFY(m_wrapper->upsertUserMethod(-1, QVariantMap{{QStringLiteral("name"), QString::fromLatin1(name)},
                                                            {QStringLiteral("nums"), QVariantList{number}}})
                >= 0);
    }
}

void TestUserMethods::cleanup()
{
    m_wrapper->removeAllUserMethods();
    m_engine->setSettingsEnabled(false);
}

QString TestUserMethods::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // An empty path means the file could not be opened or was written short.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QStringList TestUserMethods::userNames() const
{
    QStringList names;
    // The names come in the engine's order, and the tests compare that order.
    m_engine->forEachState([&names](KT::KTMethodState &state) {
        if (state.method()->isUserMethod())
            names << state.method()->name();
    });
    return names;
}

void TestUserMethods::nameReasons_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantList>("numbers");
    QTest::addColumn<QString>("reason");
    // An empty reason means the name and numbers are accepted.
    QTest::newRow("fine") << "fr" << "Gamma" << QVariantList{3} << "";
    QTest::newRow("empty") << "fr" << "" << QVariantList{3} << "Donnez un nom à la méthode.";
    QTest::newRow("a built-in method") << "fr" << "1 - Rouge" << QVariantList{3}
                                       << "« 1 - Rouge » est le nom d'une méthode du programme.";
    QTest::newRow("a built-in method, in English") << "en" << "1 - Rouge" << QVariantList{3}
                                                   << "“1 - Rouge” is the name of one of the program's methods.";
    QTest::newRow("another of the player's") << "fr" << "Alpha" << QVariantList{3}
                                             << "Une autre de vos méthodes s'appelle déjà « Alpha »." ;
    // The name differs from Alpha only in letter case, and that is refused because the two would
    // share settings.
    QTest::newRow("the same settings") << "en" << "ALPHA" << QVariantList{3}
                                       << "This name is too close to that of your method “Alpha” (they would "
                                          "share their settings).";
    QTest::newRow("no numbers") << "en" << "Gamma" << QVariantList{} << "Choose at least one number.";
    QTest::newRow("not on the table") << "fr" << "Gamma" << QVariantList{40}
                                      << "Ce numéro n'est pas sur la table : 40.";
}

void TestUserMethods::nameReasons()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QVariantList, numbers);
    QFETCH(QString, reason);
    m_wrapper->setLanguage(language);
    QCOMPARE(m_wrapper->userMethodProblem(-1, name, numbers), reason);
    // The page's reason as the player types is the same, when it is the name's.
    if (!numbers.isEmpty() && numbers.first().toInt() <= 36)
        QCOMPARE(m_wrapper->userMethodNameProblem(name), reason);
    // The save refuses what the screen says.
    QCOMPARE(m_wrapper->upsertUserMethod(-1, QVariantMap{{QStringLiteral("name"), name},
                                                         {QStringLiteral("nums"), numbers}})
                 >= 0,
             reason.isEmpty());
}

void TestUserMethods::importAsksBeforeReplacing()
{
    const QByteArray before = "Alpha :1\nBeta :2\n";
    QFile saved(KT::KTUserFiles::methodsFile(*m_engine));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), before);
    saved.close();
    const QString file = writeFile(QStringLiteral("replace.txt"), "Alpha :7,8\nGamma :9\n");

    // First the question: which methods would go. Nothing changes yet.
    QVariantMap report = m_wrapper->importUserMethods(file);
    QVERIFY(report.value(QStringLiteral("ok")).toBool());
    QVERIFY(report.value(QStringLiteral("needsConfirmation")).toBool());
    QCOMPARE(report.value(QStringLiteral("replaced")).toStringList(), QStringList{"Alpha"});
    QCOMPARE(userNames(), (QStringList{"Alpha", "Beta"}));
    QVERIFY(!QFile::exists(saved.fileName() + QStringLiteral(".bak")));

    // Confirmed: replaced and added, the file as it was kept beside it.
    report = m_wrapper->importUserMethods(QUrl::fromLocalFile(file).toString(), true);
    QVERIFY(!report.value(QStringLiteral("needsConfirmation")).toBool());
    QCOMPARE(report.value(QStringLiteral("added")).toStringList(), (QStringList{"Alpha", "Gamma"}));
    // The kept Beta comes first, and the replaced Alpha comes after it together with the new
    // Gamma.
    QCOMPARE(userNames(), (QStringList{"Beta", "Alpha", "Gamma"}));
    QFile backup(saved.fileName() + QStringLiteral(".bak"));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), before);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("Beta :2\nAlpha :7,8\nGamma :9\n"));
}

void TestUserMethods::importReport()
{
    // The line that once removed every method, and the pieces once dropped in silence.
    const QString file = writeFile(QStringLiteral("report.txt"), ":4,5,6\na:1,x,3\nGamma :9\nGamma :10\n");
    m_wrapper->setLanguage(QStringLiteral("en"));
    const QVariantMap report = m_wrapper->importUserMethods(file);
    QVERIFY(report.value(QStringLiteral("ok")).toBool());
    QCOMPARE(report.value(QStringLiteral("added")).toStringList(), QStringList{"Gamma"});
    // The good line is still added while the other lines are refused.
    QCOMPARE(userNames(), (QStringList{"Alpha", "Beta", "Gamma"}));
    QStringList refused;
    for (const QVariant &line : report.value(QStringLiteral("refused")).toList()) {
        const QVariantMap issue = line.toMap();
        refused << QStringLiteral("%1 %2: %3")
                       .arg(issue.value(QStringLiteral("line")).toInt())
                       .arg(issue.value(QStringLiteral("text")).toString(), issue.value(QStringLiteral("reason")).toString());
    }
    QCOMPARE(refused, (QStringList{"1 : give the method a name", "2 a: not a number: x",
                                   "4 Gamma: the same method is already given on line 3"}));
}

void TestUserMethods::importRefusesFilesWhole()
{
    const QString text = QStringLiteral("Gamma :1\n");
    const QString utf16 = writeFile(QStringLiteral("unicode.txt"),
                                    QByteArray("\xFF\xFE")
                                        + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
    QVariantMap report = m_wrapper->importUserMethods(utf16);
    QVERIFY(!report.value(QStringLiteral("ok")).toBool());
    // The language is still French from init, so the message is checked in French here and in
    // English after the switch.
    QVERIFY2(report.value(QStringLiteral("error")).toString().startsWith(QStringLiteral("Le fichier unicode.txt n'est pas du texte UTF-8")),
             qPrintable(report.value(QStringLiteral("error")).toString()));
    m_wrapper->setLanguage(QStringLiteral("en"));
    report = m_wrapper->importUserMethods(m_dir.filePath(QStringLiteral("missing.txt")));
    QVERIFY2(report.value(QStringLiteral("error")).toString().startsWith(QStringLiteral("The file missing.txt could not be read")),
             qPrintable(report.value(QStringLiteral("error")).toString()));
    // Neither refused file changed the player's methods.
    QCOMPARE(userNames(), (QStringList{"Alpha", "Beta"}));
}

void TestUserMethods::montanteNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("fine") << "fr" << "Ma suite" << "";
    QTest::newRow("the program's") << "fr" << "Martingale classique"
                                   << "« Martingale classique » est le nom d'une montante du programme.";
    // The reason shows the name with its double space reduced to one, and the upper-case name
    // still matches the program's montante.
    QTest::newRow("the program's, another case") << "en" << "MARTINGALE  classique"
                                                 << "“MARTINGALE classique” is the name of one of the program's "
                                                    "progressions.";
    // This name comes from the montantes.dat loaded in initTestCase.
    QTest::newRow("one of montantes.dat's") << "fr" << "montante 18 blocs 0-2 (-14 )"
                                            << "Une autre montante porte déjà ce nom.";
}

void TestUserMethods::montanteNames()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    m_wrapper->setLanguage(language);
    QCOMPARE(m_wrapper->userMontanteNameProblem(name), reason);
    const QVariantMap model{{QStringLiteral("name"), name}, {QStringLiteral("steps"), QStringLiteral("1,2,3")}};
    const int id = m_wrapper->upsertUserMontante(-1, model);
    QCOMPARE(id >= 0, reason.isEmpty());
    // An accepted montante is removed again, so later rows do not see the name as taken.
    if (id >= 0)
        m_wrapper->removeUserMontante(id);
}

QTEST_MAIN(TestUserMethods)
#include "tst_usermethods.moc"
