// Every file the program writes is written whole or not at all: a save killed
// at any moment leaves the previous file or the new one, and a disk that fills
// up is reported while the previous file stays.

#include "ktprofile.h"
#include "ktsavefile.h"
#include "ktsettings.h"
#include "methodline.h"
#include "montantefile.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

using namespace KT;

namespace {

// One kind of file: two contents, the way the program saves one, and its reader.
struct FileKind {
    QByteArray older, newer;
    std::function<bool(const QString &path, bool newer)> save;
    std::function<bool(const QByteArray &bytes)> reads;
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

FileKind wholeFile(const QByteArray &older, const QByteArray &newer, std::function<bool(const QByteArray &)> reads)
{
    return {older, newer,
            [older, newer](const QString &path, bool second) { return writeFileWhole(path, second ? newer : older); },
            std::move(reads)};
}

QByteArray montantes(int count, int firstStep)
{
    std::vector<std::unique_ptr<MontantePerso>> owned;
    QList<const MontantePerso *> list;
    for (int i = 0; i < count; ++i) {
        auto montante = std::make_unique<MontantePerso>(QStringLiteral("Progression %1").arg(i));
        for (int s = 0; s < 20; ++s)
            montante->steps << firstStep + s;
        list << montante.get();
        owned.push_back(std::move(montante));
    }
    return MontanteFile::encode(list);
}

QByteArray profile(int count, bool hidden)
{
    QList<KTProfile::Entry> entries;
    for (int i = 0; i < count; ++i)
        entries.append({QStringLiteral("Méthode %1").arg(i), (i % 3 == 0) == hidden});
    return KTProfile::encode(entries);
}

QByteArray methods(int count, int shift)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += KTMethodLine::format(QStringLiteral("Méthode %1").arg(i), {(i + shift) % 37, (i + shift + 5) % 37}) + u'\n';
    return text.toUtf8();
}

QByteArray history(int count, int shift)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += QByteArray::number((i * 7 + shift) % 37) + '\n';
    return text;
}

// The settings as the store writes them: every key of one version or of the other.
bool writeSettings(const QString &path, bool second)
{
    QSettings settings(path, KTSettings::iniFormat());
    for (int i = 0; i < 200; ++i)
        settings.setValue(QStringLiteral("methods/method-%1/ecartNotif").arg(i), second ? i + 1 : 1000 - i % 999);
    KTSettings::sync(settings);
    return settings.status() == QSettings::NoError;
}

FileKind kind(const QString &name, const QString &dir)
{
    if (name == QLatin1String("montantes.dat"))
        return wholeFile(montantes(150, 1), montantes(160, 2), [](const QByteArray &bytes) {
            QByteArray copy = bytes;
            QBuffer buffer(&copy);
            buffer.open(QIODevice::ReadOnly);
            return MontanteFile::read(buffer).has_value();
        });
    if (name == QLatin1String("profile"))
        return wholeFile(profile(3000, false), profile(3100, true),
                         [](const QByteArray &bytes) { return KTProfile::decode(bytes).has_value(); });
    if (name == QLatin1String("methods file"))
        return wholeFile(methods(800, 0), methods(900, 3), [](const QByteArray &bytes) {
            int dropped = 0;
            return !KTMethodLine::parseAll(QString::fromUtf8(bytes), &dropped).isEmpty() && dropped == 0;
        });
    if (name == QLatin1String("exported history"))
        return wholeFile(history(10000, 0), history(12000, 1), [](const QByteArray &bytes) { return bytes.endsWith('\n'); });
    // settings: the bytes of each version as the toolkit writes them
    const QString a = dir + QStringLiteral("/a.ini"), b = dir + QStringLiteral("/b.ini");
    writeSettings(a, false);
    writeSettings(b, true);
    return {readAll(a), readAll(b), writeSettings, [](const QByteArray &bytes) { return bytes.contains("ecartNotif"); }};
}

} // namespace

class TestSaves : public QObject
{
    Q_OBJECT

private slots:
    void killedWhileSaving_data();
    void killedWhileSaving();
    void fullDisk_data();
    void fullDisk();

private:
    QTemporaryDir m_dir;
};

static void addKinds()
{
    QTest::addColumn<QString>("kind");
    for (const char *name : {"settings", "profile", "montantes.dat", "methods file", "exported history"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestSaves::killedWhileSaving_data()
{
    addKinds();
}

void TestSaves::killedWhileSaving()
{
    QFETCH(QString, kind);
    const FileKind file = ::kind(kind, m_dir.path());
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    QVERIFY(file.reads(file.older) && file.reads(file.newer));
    const QString path = m_dir.filePath(QStringLiteral("saved-") + QString::number(qHash(kind)));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(file.save(path, true) && file.save(path, false));
    const int saveUs = int(std::max<qint64>(200, timer.nsecsElapsed() / 2000));

    // A child saves the two versions in turn, as fast as it can, and says so
    // after each save; it is killed after 0 to 2 saves, at a random moment of
    // the next one, whatever the speed of the machine. Between kills the file
    // must be one version or the other.
    const int kills = qEnvironmentVariableIntValue("TAVRINO_KILLS") > 0 ? qEnvironmentVariableIntValue("TAVRINO_KILLS")
                                                                          : 1000;
    // Nothing a save writes goes to the temporary folder, where a killed save
    // would leave it for good.
    const QString temporary = m_dir.filePath(QStringLiteral("tmp-") + QString::number(qHash(kind)));
    QVERIFY(QDir().mkpath(temporary));
    QRandomGenerator random(20261213);
    int older = 0, newer = 0, stalled = 0;
    for (int k = 0; k < kills; ++k) {
        int saved[2];
        QVERIFY(pipe(saved) == 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(saved[0]);
            qputenv("TMPDIR", QFile::encodeName(temporary));
            for (bool second = k % 2 == 0;; second = !second) {
                file.save(path, second);
                [[maybe_unused]] const ssize_t said = ::write(saved[1], "s", 1);
            }
        }
        ::close(saved[1]);
        // A save that does not come within seconds is not waited for (the kill
        // then lands wherever the child is).
        char done = 0;
        pollfd said{saved[0], POLLIN, 0};
        for (int wait = int(random.bounded(3)); wait > 0; --wait) {
            if (::poll(&said, 1, 5000) != 1 || ::read(saved[0], &done, 1) != 1) {
                ++stalled;
                break;
            }
        }
        usleep(random.bounded(saveUs + saveUs / 2));
        ::kill(child, SIGKILL);
        ::close(saved[0]);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // The settings' lock of a child killed as it took it is left empty:
        // the next child's save removes it instead of waiting half a minute
        // for it to age (a wait would show as saves waited for in vain).
        const QByteArray bytes = readAll(path);
        QVERIFY2(bytes == file.older || bytes == file.newer,
                 qPrintable(QStringLiteral("a torn %1 after kill %2: %3 bytes").arg(kind).arg(k).arg(bytes.size())));
        QVERIFY(file.reads(bytes));
        (bytes == file.older ? older : newer) += 1;
    }
    qInstallMessageHandler(previous);
    qInfo("%s: %d kills, %d times the older file, %d times the newer, %d saves waited for in vain", qPrintable(kind),
          kills, older, newer, stalled);
    QVERIFY(older > 0 && newer > 0); // kills landed between and inside saves
    QCOMPARE(stalled, 0);
    QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    if (kind == u"settings") {
        // The settings' scratch copies that killed saves left beside the file
        // are named after it, and go at the next start.
        KTSettings::removeLeftoverScratch(path);
        KTSettings::removeUnheldLock(path);
        const QString name = QFileInfo(path).fileName();
        const QStringList left =
            QDir(m_dir.path()).entryList({name, name + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left == QStringList{name}, qPrintable(left.join(u' ')));
    }
}

void TestSaves::fullDisk_data()
{
    addKinds();
}

void TestSaves::fullDisk()
{
    QFETCH(QString, kind);
    const FileKind file = ::kind(kind, m_dir.path());
    const QString path = m_dir.filePath(QStringLiteral("full-") + QString::number(qHash(kind)));
    QVERIFY(file.save(path, false));

    // A child whose files cannot grow past half the older file: the save must
    // fail and say so (exit 0), the older file staying.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
        const rlimit limit{rlim_t(file.older.size() / 2), rlim_t(file.older.size() / 2)};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(file.save(path, true) ? 1 : 0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(readAll(path), file.older);
}

QTEST_GUILESS_MAIN(TestSaves)
#include "tst_saves.moc"
