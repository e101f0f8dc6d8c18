#include "uilogsink.h"

#include <QTemporaryDir>
#include <QTest>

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

} // namespace

class TestLogSink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(m_folder.isValid()); }
    void everyMessageAppendedWhenTheFileExists();
    void absentFileIsNeverCreated();
    void messagesReachTheNextHandler();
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

void TestLogSink::messagesReachTheNextHandler()
{
    forwarded.clear();
    UILogSink sink(m_folder.filePath(QStringLiteral("none.log")), remember);
    send(sink, QtDebugMsg, QStringLiteral("a"));
    send(sink, QtFatalMsg, QStringLiteral("b"));
    QCOMPARE(forwarded, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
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
