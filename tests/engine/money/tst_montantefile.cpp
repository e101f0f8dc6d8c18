/*
 * Tests how progressions are stored in and restored from the montantes file, and how the engine
 * and registry hold the built-in and player-made progressions. MontanteFile::encode produces
 * bytes, and MontanteFile::read parses them back from a QIODevice, here through an in-memory
 * buffer or a real file. Each test starts in a fresh temporary working directory, because the
 * player's montantes.dat is written and read there by a relative name. Many tests must declare
 * every debug line and warning they expect, so the order and count of ignoreMessage calls matter.
 * A few tests that feed in many broken inputs install a silent message handler instead, then
 * restore the previous one.
 */
#include "enginefixture.h"
#include "ktmontanteregistry.h"
#include "montantefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace KT;
using namespace KT::Testing;

namespace {

std::optional<MontanteFile::Progressions> readBytes(const QByteArray &bytes)
{
    // QBuffer needs a non-const QByteArray pointer, so the const input is copied first.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return MontanteFile::read(buffer);
}

// Returns a progression whose stored fields all hold set values, including a negative
// nbPaliersBack, so a round trip that drops or zeroes a field changes the comparison.
// recupLossDivider 5 is what later fixes the size of deficitRecups.
std::unique_ptr<MontantePerso> sample(const QString &name)
{
    auto perso = std::make_unique<MontantePerso>(name);
    perso->steps = {1, 2, 4};
    perso->nbPaliersBack = -1;
    perso->nbPaliersBackPerte = 2;
    perso->recupEnabled = true;
    perso->recupLossDivider = 5;
    perso->nbToursMontante = 6;
    perso->recupRecompute = true;
    perso->nbWinRecalcul = 2;
    return perso;
}

// Collects names in id order by probing ids 0 to 199. A montante numbered 200 or more would not be
// listed.
QStringList namesOf(const KTEngine &engine, KTMethodType type)
{
    QStringList names;
    for (int id = 0; id < 200; ++id) {
        if (const KTMontante *montante = montanteById(engine, type, id))
            names << montante->name();
    }
    return names;
}

// Each ignoreMessage call absorbs exactly one warning, so count must match the number of refusals
// expected.
void ignoreRefusals(int count)
{
    for (int i = 0; i < count; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^montantes file refused: "));
}

} // namespace

// One slot per behaviour. init runs before each slot and gives it an empty working directory.
class TestMontanteFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip();
    void builtInFile();
    void damagedFiles_data();
    void damagedFiles();
    void stepsOutsideTheirRange();
    void filesCutShort();
    void mutatedFilesNeverCrash();
    void defaultSets();
    void userCopies();
    void loadAndSave();
    void damagedPlayerFileKept();
    void takenNamesRenamedOnLoad();

private:
    // Replacing the pointer in init destroys the previous QTemporaryDir, which by default removes
    // that directory and its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMontanteFile::init()
{
    // The player's file lives in the working directory until settings exist.
    m_dir = std::make_unique<QTemporaryDir>();
    // Saves and loads below use the bare name montantes.dat, so they resolve inside this
    // directory.
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestMontanteFile::roundTrip()
{
    // 130 is above 127, so the name's length can no longer fit in a single length byte.
    const QString longName = QString(130, u'x');
    // Double and trailing spaces must survive exactly as written, as the expected debug line below
    // shows.
    auto a = sample(QStringLiteral("MONTANTE 24  BLOCS 0-1   (-10 ) "));
    auto b = sample(longName);
    // An empty step list must also round-trip.
    b->steps.clear();
    const QByteArray bytes = MontanteFile::encode({a.get(), b.get()});

    // The first byte 0x0d is followed by the 13 characters of the version tag, so the tag takes 14
    // bytes.
    QCOMPARE(bytes.left(14), QByteArray("\x0d[Montante 02]"));
    // The long name's length takes two bytes: 130 = 0x82 0x01.
    const qsizetype at = bytes.indexOf(longName.toLatin1()) - 2;
    // 130 is written low 7 bits first with the high bit set as a continuation flag: 130 & 0x7f =
    // 2, giving 0x82; then 130 >> 7 = 1, giving 0x01.
    QCOMPARE(quint8(bytes[at]), quint8(0x82));
    QCOMPARE(quint8(bytes[at + 1]), quint8(0x01));

    QTest::ignoreMessage(QtDebugMsg, "Loading montante: MONTANTE 24  BLOCS 0-1   (-10 )  version: 2");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Loading montante: x{130} version: 2$"));
    const auto read = readBytes(bytes);
    QVERIFY(read);
    QCOMPARE(read->size(), size_t(2));
    QCOMPARE(read->at(0)->parameters(), a->parameters());
    QCOMPARE(read->at(1)->parameters(), b->parameters());
    QCOMPARE(read->at(0)->deficitRecups.size(), 5); // reset after reading
    // Re-encoding what was read gives the same bytes, so reading loses nothing that encoding
    // writes.
    QCOMPARE(MontanteFile::encode({read->at(0).get(), read->at(1).get()}), bytes);
}

void TestMontanteFile::builtInFile()
{
    // The built-in file comes from the Qt resource system, not from the working directory, and
    // uses the older version 1 layout.
    QFile file(QStringLiteral(":/data/montantes.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto read = MontanteFile::read(file);
    QVERIFY(read);
    QCOMPARE(read->size(), size_t(5));
    const QStringList names{"MONTANTE 10  BLOCS 0-7   (-30 )  ", "MONTANTE 13  BLOCS 0-5   (-26 ) ",
                            "MONTANTE 18  BLOCS 0-2   (-14 )", "MONTANTE 24  BLOCS 0-1   (-10 )",
                            "MONTANTE 13  BLOCS 0-9   (-100 )"};
    const QList<QList<int>> steps{{1, 1, 1, 2, 3, 4, 6, 9}, {1, 1, 2, 3, 5, 8}, {1, 2, 4}, {1, 3},
                                  {1, 1, 2, 3, 5, 7, 11, 18, 28}};
    const QList<int> dividers{8, 6, 8, 8, 10};
    const QList<int> rounds{4, 3, 3, 2, 5};
    for (int i = 0; i < 5; ++i) {
        const MontantePerso &m = *read->at(size_t(i));
        QCOMPARE(m.name(), names[i]);
        QCOMPARE(m.steps, steps[i]);
        // Every version-1 record is expected to carry the same nbPaliersBack, nbPaliersBackPerte
        // and nbWinRecalcul.
        QCOMPARE(m.nbPaliersBack, -9999);
        QCOMPARE(m.nbPaliersBackPerte, 1);
        QCOMPARE(m.recupEnabled, i < 4);
        QCOMPARE(m.recupLossDivider, dividers[i]);
        QCOMPARE(m.nbToursMontante, rounds[i]);
        QVERIFY(!m.recupRecompute); // version 1 has neither field
        QCOMPARE(m.nbWinRecalcul, 3);
    }
}

void TestMontanteFile::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    auto one = sample(QStringLiteral("ok"));
    const QByteArray good = MontanteFile::encode({one.get()});

    QTest::newRow("empty") << QByteArray();
    // A count followed directly by a record, with no version tag in front.
    QTest::newRow("older layout without tag") << QByteArray("\x01\x00\x00\x00", 4) + good.mid(18);
    QTest::newRow("unknown version") << QByteArray(good).replace("[Montante 02]", "[Montante 03]");
    QByteArray negativeCount = good;
    // Bytes 14 to 17 hold the progression count as a little-endian int; all 0xff bytes read as -1.
    negativeCount.replace(14, 4, QByteArray("\xff\xff\xff\xff", 4));
    QTest::newRow("negative count") << negativeCount;
    QByteArray hugeSteps = good;
    // The steps count at byte 18 becomes 0x40000000, which is 1073741824 steps, far more than the
    // file holds.
    hugeSteps.replace(18, 4, QByteArray("\x00\x00\x00\x40", 4));
    QTest::newRow("absurd step count") << hugeSteps;
    // Tag 14 bytes, count 4, steps 4 + 3 x 4, moves 8: the name length is at 42.
    QByteArray endlessLength = good.left(42) + QByteArray(6, '\xff');
    QTest::newRow("endless name length") << endlessLength;
    QByteArray hugeName = good;
    hugeName[42] = char(0xff);
    // The length bytes ff ff ff 07 decode as 127 + 127·128 + 127·128² + 7·128³ = 16777215
    // characters.
    hugeName.insert(43, QByteArray("\xff\xff\x07", 3));
    QTest::newRow("name longer than the file") << hugeName;
    QByteArray manyProgressions = good;
    // The count is made true by appending 1000 more copies of the record, so the refusal comes
    // from the count itself and not from a short file.
    manyProgressions.replace(14, 4, QByteArray("\xe9\x03\x00\x00", 4)); // 1001
    for (int i = 1; i < 1001; ++i)
        manyProgressions += good.mid(18);
    QTest::newRow("more than a thousand progressions") << manyProgressions;
    auto longOne = sample(QStringLiteral("long"));
    longOne->steps = QList<int>(1001, 1);
    QTest::newRow("more than a thousand steps") << MontanteFile::encode({longOne.get()});
}

void TestMontanteFile::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    // Each row must be refused with exactly one warning, and read must return no value.
    ignoreRefusals(1);
    QVERIFY(!readBytes(bytes));
}

void TestMontanteFile::stepsOutsideTheirRange()
{
    // A negative step would stake a negative amount, so that winning costs money.
    auto odd = sample(QStringLiteral("odd"));
    // 7 lies inside the range and stays as it is. The other steps fall below 1 or above maxStep,
    // including the largest int.
    odd->steps = {-5, 0, 7, MontantePerso::maxStep + 1, 2147483647};
    QTest::ignoreMessage(QtWarningMsg, "Progression step -5 is outside 1 to 1000000: 1 used");
    QTest::ignoreMessage(QtWarningMsg, "Progression step 0 is outside 1 to 1000000: 1 used");
    QTest::ignoreMessage(QtWarningMsg, "Progression step 1000001 is outside 1 to 1000000: 1000000 used");
    QTest::ignoreMessage(QtWarningMsg, "Progression step 2147483647 is outside 1 to 1000000: 1000000 used");
    QTest::ignoreMessage(QtDebugMsg, "Loading montante: odd version: 2");
    const auto read = readBytes(MontanteFile::encode({odd.get()}));
    QVERIFY(read);
    // Values below 1 become 1 and values above the maximum become 1000000. Each change is warned
    // about separately.
    QCOMPARE(read->front()->steps, (QList<int>{1, 1, 7, 1000000, 1000000}));

    // The same bounds for steps typed on the progressions page.
    MontantePerso typed;
    QTest::ignoreMessage(QtWarningMsg, "Progression step -3 is outside 1 to 1000000: 1 used");
    // The same clamp applies when steps arrive as a comma-separated string through setParameters.
    typed.setParameters({KTMethodParameter::ofString(QStringLiteral("steps"), QStringLiteral("2,-3,5"))});
    QCOMPARE(typed.steps, (QList<int>{2, 1, 5}));
}

void TestMontanteFile::filesCutShort()
{
    auto a = sample(QStringLiteral("first"));
    auto b = sample(QStringLiteral("second"));
    const QByteArray good = MontanteFile::encode({a.get(), b.get()});
    const qsizetype firstEnd = MontanteFile::encode({a.get()}).size();
    // After each name: a bool, two ints, a bool and an int.
    const qsizetype firstNameEnd = firstEnd - 14;
    const qsizetype secondNameEnd = good.size() - 14;
    // Hundreds of cuts produce refusals and loading lines, and a silent handler keeps them out of
    // the log. The earlier handler is put back after the last read.
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    for (qsizetype cut = 0; cut <= good.size(); ++cut) {
        // What a file cut there gives: nothing without its tag or with a name cut
        // off; otherwise the progressions begun, their missing integers read as 0.
        int expected = -1;
        // A cut before byte 14 leaves the tag incomplete. A cut inside the first record's steps or
        // name, or anywhere after the first record up to the end of the second name, refuses the
        // whole file.
        if (cut >= 14 && cut <= 18)
            expected = 0; // the count cut (read as 0), or nothing after it
        else if (cut >= firstNameEnd && cut <= firstEnd)
            expected = 1;
        else if (cut >= secondNameEnd)
            expected = 2;
        const auto read = readBytes(good.left(cut));
        QVERIFY2(read.has_value() == (expected >= 0), qPrintable(QString::number(cut)));
        if (!read)
            continue;
        QCOMPARE(int(read->size()), expected);
        // At firstNameEnd all 14 trailing bytes are missing, so every one of those fields reads as
        // 0.
        if (expected > 0 && cut == firstNameEnd) {
            const MontantePerso &cutShort = *read->front();
            QCOMPARE(cutShort.name(), QStringLiteral("first"));
            QCOMPARE(cutShort.steps, (QList<int>{1, 2, 4}));
            QVERIFY(!cutShort.recupEnabled);
            QCOMPARE(cutShort.recupLossDivider, 1); // 0 read, then kept within 1 ... 100
            QCOMPARE(cutShort.nbToursMontante, 0);
            QCOMPARE(cutShort.nbWinRecalcul, 0);
        }
        if (expected == 2)
            QCOMPARE(read->back()->nbWinRecalcul, cut == good.size() ? 2 : 0);
    }
    // A count larger than what follows keeps the progressions that are there.
    QByteArray overstated = MontanteFile::encode({a.get()});
    // The count claims 5 progressions while one follows. Unlike a record cut in its name, this is
    // accepted with the one that is present.
    overstated.replace(14, 4, QByteArray("\x05\x00\x00\x00", 4));
    const auto read = readBytes(overstated);
    qInstallMessageHandler(previous);
    QVERIFY(read);
    QCOMPARE(int(read->size()), 1);
}

void TestMontanteFile::mutatedFilesNeverCrash()
{
    auto a = sample(QStringLiteral("first"));
    const QByteArray good = MontanteFile::encode({a.get()});
    // A fixed seed makes the 500 mutations the same on every run.
    QRandomGenerator random(99);
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    int accepted = 0;
    for (int i = 0; i < 500; ++i) {
        QByteArray bytes = good;
        for (int flips = 0; flips < 3; ++flips)
            bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        const auto read = readBytes(bytes);
        accepted += read ? 1 : 0;
        if (read) {
            for (const auto &m : *read)
                QCOMPARE(m->deficitRecups.size(), m->recupLossDivider); // usable as read
        }
    }
    qInstallMessageHandler(previous);
    // At least one mutated file must be accepted, or the per-progression check above would never
    // run.
    QVERIFY(accepted > 0);
}

void TestMontanteFile::defaultSets()
{
    KTEngine engine;
    QCOMPARE(namesOf(engine, KTMethodType::plein),
             (QStringList{"Martingale classique", "Masse égale", "Montante en 7 Boules",
                          "Montante récupération en 3 pertes"}));
    QCOMPARE(namesOf(engine, KTMethodType::cs), (QStringList{"Martingale classique", "Masse égale"}));
    // A plein set has four defaults and numbering is shared across types, so the cs defaults take
    // ids 4 and 5.
    QVERIFY(currentMontante(engine, KTMethodType::cs)->perMethod());
    QVERIFY(montanteById(engine, KTMethodType::cs, 5)->perMethod()); // the flat stake per method
    for (KTMethodType type : {KTMethodType::col, KTMethodType::trans, KTMethodType::sixain, KTMethodType::douz,
                              KTMethodType::carre}) {
        QCOMPARE(namesOf(engine, type), (QStringList{"Martingale classique", "Masse égale"}));
        QCOMPARE(currentMontante(engine, type)->name(), QStringLiteral("Martingale classique"));
    }
    QCOMPARE(currentMontante(engine, KTMethodType::cheval), nullptr);
    // Registration order numbers them: plein 0-3, cs 4-5, col 6-7, trans 8-9 ...
    QCOMPARE(montanteById(engine, KTMethodType::trans, 8)->name(), QStringLiteral("Martingale classique"));
    // The dozen martingale pays 3 for 1 with a target of 1.
    auto *dozens = currentMontante(engine, KTMethodType::douz);
    // Two calls with the same arguments take the next stake from 1 to 2.
    dozens->recordResult(1, false, 1);
    QCOMPARE(dozens->nextStake(1), 1);
    dozens->recordResult(1, false, 1);
    QCOMPARE(dozens->nextStake(1), 2);
}

void TestMontanteFile::userCopies()
{
    KTMontanteRegistry registry;
    // reinitialise(false) sets up the default sets; with true, as further down, plein copies pay
    // 9.
    registry.reinitialise(false);
    auto *user = static_cast<MontantePerso *>(
        registry.addMontante(KTMethodType::plein, sample(QStringLiteral("mine"))));
    QCOMPARE(user->payoutFactor(), 36);
    const std::pair<KTMethodType, int> copies[] = {{KTMethodType::cs, 2},     {KTMethodType::col, 3},
                                                   {KTMethodType::douz, 3},   {KTMethodType::sixain, 6},
                                                   {KTMethodType::trans, 12}};
    int number = user->montanteId();
    for (const auto &[type, payout] : copies) {
        // The copy for the n-th entry of copies has the plein id plus n, which is how ++number
        // reaches each one.
        auto *copy = static_cast<MontantePerso *>(registry.byId(type, ++number));
        QVERIFY(copy);
        QCOMPARE(copy->payoutFactor(), payout);
        QCOMPARE(copy->parameters(), user->parameters());
    }
    QCOMPARE(registry.parameters(user->montanteId()), user->parameters());
    QCOMPARE(registry.state(user->montanteId()).size(), 22);

    // An edit by number reaches the copies under the other bet types, which keep their payouts.
    const QList<KTMethodParameter> edited{KTMethodParameter::ofString(QStringLiteral("name"), QStringLiteral("new")),
                                          KTMethodParameter::ofString(QStringLiteral("steps"), QStringLiteral("5,6"))};
    // Editing an existing id returns that same id, and the change is applied to every copy.
    QCOMPARE(registry.upsertUserMontante(user->montanteId(), edited), user->montanteId());
    QCOMPARE(user->name(), QStringLiteral("new"));
    number = user->montanteId();
    for (const auto &[type, payout] : copies) {
        auto *copy = static_cast<MontantePerso *>(registry.byId(type, ++number));
        QCOMPARE(copy->name(), QStringLiteral("new"));
        QCOMPARE(copy->steps, (QList<int>{5, 6}));
        QCOMPARE(copy->payoutFactor(), payout);
    }
    const QList<KTMethodParameter> renamed{KTMethodParameter::ofString(QStringLiteral("name"), QStringLiteral("new"))};
    // An id that is not a user progression is refused with -1.
    QCOMPARE(registry.upsertUserMontante(999, renamed), -1);
    // -1 asks for a new progression, but the name "new" already exists.
    QCOMPARE(registry.upsertUserMontante(-1, renamed), -1); // a second "new": the name is taken
    const int created = registry.upsertUserMontante(
        -1, {KTMethodParameter::ofString(QStringLiteral("name"), QStringLiteral("other"))});
    QCOMPARE(registry.byId(KTMethodType::plein, created)->name(), QStringLiteral("other"));

    // Removing it removes its copies: none stays current under another type.
    registry.selectById(KTMethodType::col, user->montanteId() + 2);
    QVERIFY(registry.removeUserMontante(user->montanteId()));
    for (KTMethodType type : {KTMethodType::plein, KTMethodType::cs, KTMethodType::col, KTMethodType::douz,
                              KTMethodType::sixain, KTMethodType::trans}) {
        for (const auto &montante : registry.montantes(type))
            QVERIFY(montante->name() != QLatin1String("new") || montante->montanteId() >= created);
    }
    // The col selection falls back to the first default.
    QCOMPARE(registry.current(KTMethodType::col)->name(), QStringLiteral("Martingale classique"));

    KTMontanteRegistry baccarat;
    baccarat.reinitialise(true);
    auto *inBaccarat = static_cast<MontantePerso *>(
        baccarat.addMontante(KTMethodType::plein, sample(QStringLiteral("b"))));
    QCOMPARE(inBaccarat->payoutFactor(), 9); // a tie pays 8 to 1: 9 units back for 1
    QCOMPARE(baccarat.current(KTMethodType::cs)->name(), QStringLiteral("Martingale classique"));
    QCOMPARE(baccarat.montantes(KTMethodType::cs).size(), size_t(4)); // three defaults and the copy
}

void TestMontanteFile::loadAndSave()
{
    KTEngine engine;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Loading montante: "));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Loading montante: "));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Loading montante: "));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Loading montante: "));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Loading montante: "));
    // With no montantes.dat in the fresh directory, the built-in file is loaded; the five
    // ignoreMessage lines above match its five progressions.
    QVERIFY(KTUserFiles::loadUserMontantes(engine)); // no player's file yet: the built-in five
    QCOMPARE(namesOf(engine, KTMethodType::plein).size(), 4 + 5);

    const int mine = upsertUserMontante(engine, -1, sample(QStringLiteral("Ma montante"))->parameters());
    QVERIFY(mine >= 0);
    QTest::ignoreMessage(QtDebugMsg, "saveUserMethods : montantes.dat");
    QVERIFY(KTUserFiles::saveUserMontantes(engine));
    QVERIFY(QFile::exists(QStringLiteral("montantes.dat")));

    KTEngine next;
    for (int i = 0; i < 6; ++i)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Loading montante: "));
    // An empty path means the player's file in the working directory. The third argument is the
    // clearFirst flag described below.
    QVERIFY(KTUserFiles::loadUserMontantes(next, QString(), true));
    const QStringList names = namesOf(next, KTMethodType::plein);
    QCOMPARE(names.size(), 4 + 6);
    // The player's progression is numbered after the defaults and the loaded ones, so it comes
    // last.
    QCOMPARE(names.last(), QStringLiteral("Ma montante"));

    // Loading again with clearFirst replaces the user progressions instead of doubling them.
    for (int i = 0; i < 6; ++i)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Loading montante: "));
    QVERIFY(KTUserFiles::loadUserMontantes(next, QString(), true));
    QCOMPARE(namesOf(next, KTMethodType::plein).size(), 4 + 6);

    // A save that cannot be written keeps the previous file.
    const QByteArray before = [] {
        QFile f(QStringLiteral("montantes.dat"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^saveUserMethods : "));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot write "));
    // The directory does not exist, so the write fails, and the file already in place must stay
    // byte for byte the same.
    QVERIFY(!KTUserFiles::saveUserMontantes(engine, QStringLiteral("no-such-dir/montantes.dat")));
    QFile after(QStringLiteral("montantes.dat"));
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);

    // An import names its file: nothing else is tried.
    QVERIFY(!KTUserFiles::loadUserMontantes(next, QStringLiteral("missing.dat")));
}

void TestMontanteFile::damagedPlayerFileKept()
{
    // A name announced longer than the file: the load is abandoned.
    const QByteArray damaged("\x0d[Montante 02]\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x02\x00\x00\x00"
                             "\x32Ma mon",
                             37);
    const auto writeDamaged = [&damaged] {
        QFile file(QStringLiteral("montantes.dat"));
        return file.open(QIODevice::WriteOnly) && file.write(damaged) == damaged.size();
    };
    // Files left from an earlier run would change which name the damaged file is moved to.
    QFile::remove(QStringLiteral("montantes.dat.bad"));
    QFile::remove(QStringLiteral("montantes.dat.bad.2"));
    QVERIFY(writeDamaged());

    // The first load moves the damaged file to .bad. The second finds .bad taken and uses .bad.2.
    for (const char *aside : {"montantes.dat.bad", "montantes.dat.bad.2"}) {
        KTEngine engine;
        ignoreRefusals(1);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("montantes.dat cannot be read; kept as %1")
                                                          .arg(QLatin1String(aside))));
        for (int i = 0; i < 5; ++i)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Loading montante: .* version: 1$"));
        QVERIFY(KTUserFiles::loadUserMontantes(engine));
        QCOMPARE(namesOf(engine, KTMethodType::plein).size(), 4 + 5);

        // The player's bytes are kept aside; a save writes a new file beside them.
        QFile kept(QString::fromLatin1(aside));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);
        QTest::ignoreMessage(QtDebugMsg, "saveUserMethods : montantes.dat");
        QVERIFY(KTUserFiles::saveUserMontantes(engine));
        // The save just wrote a good montantes.dat, so the damaged bytes are written again for the
        // next pass.
        QVERIFY(writeDamaged()); // damaged again: the next one is kept under a new name
    }
    // The temporary directory is removed anyway, but this leaves it with no player's file.
    QFile::remove(QStringLiteral("montantes.dat"));
}

void TestMontanteFile::takenNamesRenamedOnLoad()
{
    // A file written before names were checked: a player's progression under the
    // program's name, and two of one name in different cases.
    std::vector<std::unique_ptr<MontantePerso>> written;
    written.push_back(sample(QStringLiteral("Martingale classique")));
    written.push_back(sample(QStringLiteral("Dup")));
    written.push_back(sample(QStringLiteral("DUP")));
    QList<const MontantePerso *> list;
    for (const auto &perso : written)
        list << perso.get();
    QFile file(QStringLiteral("clashes.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // encode does not check names, so it can write a file with clashing names.
    file.write(MontanteFile::encode(list));
    file.close();

    KTEngine engine;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Loading montante: "));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Loading montante: "));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Loading montante: "));
    QTest::ignoreMessage(QtWarningMsg, "The progression Martingale classique is read as Martingale classique (2): the name was taken");
    // "Dup" came first and keeps its name. "DUP" differs only in case and still counts as taken,
    // so it gets the (2) suffix.
    QTest::ignoreMessage(QtWarningMsg, "The progression DUP is read as DUP (2): the name was taken");
    QVERIFY(KTUserFiles::loadUserMontantes(engine, QStringLiteral("clashes.dat")));
    const QStringList names = namesOf(engine, KTMethodType::plein);
    // The three loaded progressions are numbered last, in file order, after renaming.
    QCOMPARE(names.mid(names.size() - 3), (QStringList{"Martingale classique (2)", "Dup", "DUP (2)"}));
    // The program's progression is the one its name selects, for every bet type.
    QVERIFY(selectMontanteByName(engine, KTMethodType::plein, QStringLiteral("Martingale classique")));
    // Selecting by the default's name finds the program's progression, not the renamed user copy.
    QVERIFY(!currentMontante(engine, KTMethodType::plein)->isUserDefined());
}

// The tests need no GUI, so a QCoreApplication is enough. The moc include below is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestMontanteFile)
#include "tst_montantefile.moc"
