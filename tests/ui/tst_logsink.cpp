#include "uilogsink.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void send(UILogSink &sink, QtMsgType type, const QString &text)
{
    sink.write(type, QMessageLogContext(), text);
}

// This process's standard error goes to a file while the object lives.
class StandardErrorCapture
{
public:
    explicit StandardErrorCapture(const QString &path)
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~StandardErrorCapture()
    {
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    StandardErrorCapture(const StandardErrorCapture &) = delete;
    StandardErrorCapture &operator=(const StandardErrorCapture &) = delete;

private:
    int m_saved = -1;
};

} // namespace

class TestLogSink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(m_folder.isValid()); }
    void everyMessageAppendedWhenTheFileExists();
    void absentFileIsNeverCreated();
    void whereEachTypeGoes_data();
    void whereEachTypeGoes();
    void defaultFileIsInTheApplicationDataFolder();

private:
    QTemporaryDir m_folder;
};

void TestLogSink::everyMessageAppendedWhenTheFileExists()
{
    const QString path = m_folder.filePath(QStringLiteral("present.log"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier line\n");
    }
    UILogSink sink(path);
    QVERIFY(sink.fileLogging());
    send(sink, QtDebugMsg, QStringLiteral("RUNNING écart"));
    send(sink, QtInfoMsg, QStringLiteral("info"));
    send(sink, QtCriticalMsg, QStringLiteral("critical"));
    send(sink, QtWarningMsg, QStringLiteral("two\nlines"));

    const QStringList lines = fileLines(path);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(0), QStringLiteral("earlier line")); // appended, never truncated
    QVERIFY(lines.at(1).endsWith(QStringLiteral("RUNNING écart")));
    QVERIFY(lines.at(2).endsWith(QStringLiteral("info")));
    QVERIFY(lines.at(3).endsWith(QStringLiteral("critical")));
}

void TestLogSink::absentFileIsNeverCreated()
{
    const QString path = m_folder.filePath(QStringLiteral("absent.log"));
    UILogSink sink(path);
    send(sink, QtDebugMsg, QStringLiteral("first"));
    QVERIFY(!QFile::exists(path));

    // Created after the first message: logging stays off for the life of the sink.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    send(sink, QtWarningMsg, QStringLiteral("second"));
    QVERIFY(!sink.fileLogging());
    QCOMPARE(fileLines(path), QStringList());
}

namespace {
QStringList forwarded;
void remember(QtMsgType, const QMessageLogContext &, const QString &text)
{
    forwarded << text;
}
} // namespace

void TestLogSink::whereEachTypeGoes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("toStandardError");
    QTest::newRow("debug: the log file only") << int(QtDebugMsg) << false;
    QTest::newRow("info: the log file only") << int(QtInfoMsg) << false;
    QTest::newRow("warning") << int(QtWarningMsg) << true;
    QTest::newRow("critical") << int(QtCriticalMsg) << true;
    QTest::newRow("fatal") << int(QtFatalMsg) << true;
}

// Every message reaches the debug log file; only warnings and worse reach
// standard error, written by the sink itself or by the next handler (the
// toolkit's, which writes whatever it is given there).
void TestLogSink::whereEachTypeGoes()
{
    QFETCH(int, type);
    QFETCH(bool, toStandardError);
    const QString text = QStringLiteral("updateSortCache 12 ms");

    const QString logPath = m_folder.filePath(QStringLiteral("debug.log"));
    const QString errorPath = m_folder.filePath(QStringLiteral("stderr.txt"));
    QVERIFY(QFile(logPath).open(QIODevice::WriteOnly)); // turns the log on
    {
        UILogSink sink(logPath);
        const StandardErrorCapture capture(errorPath);
        send(sink, QtMsgType(type), text);
    }
    const QStringList logged = fileLines(logPath);
    QCOMPARE(logged.size(), 1);
    QVERIFY(logged.at(0).endsWith(text));
    QCOMPARE(fileLines(errorPath).join(u'\n').contains(text), toStandardError);

    forwarded.clear();
    UILogSink chained(m_folder.filePath(QStringLiteral("none.log")), remember);
    send(chained, QtMsgType(type), text);
    QCOMPARE(forwarded, toStandardError ? QStringList{text} : QStringList());
}

void TestLogSink::defaultFileIsInTheApplicationDataFolder()
{
    QCoreApplication::setOrganizationName(QStringLiteral("RUDaderova"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavrino Pro"));
    const QString path = UILogSink::defaultLogFile();
    QVERIFY(QDir::isAbsolutePath(path));
    QVERIFY(path.endsWith(QStringLiteral("/Tavrino Pro/kt_debug.log")));
}

QTEST_GUILESS_MAIN(TestLogSink)
#include "tst_logsink.moc"
