// The reference replays of tests/reference/cases.txt must print exactly what
// they printed when their signatures were written (tools/reference.py update).

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTest>

namespace {

// Resolves a path against the source-tree root compiled in as TAVRINO_SOURCE_DIR, so the data
// files are found whatever directory the test runs from.
QString sourcePath(const QString &relative)
{
    return QDir(QStringLiteral(TAVRINO_SOURCE_DIR)).filePath(relative);
}

// Returns the trimmed, non-blank lines of a source-tree file, dropping lines that start with '#';
// a file that cannot be opened yields an empty list rather than an error.
QStringList lines(const QString &relative)
{
    QFile file(sourcePath(relative));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList result;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(u'#'))
            result << trimmed;
    }
    return result;
}

// Lowercase hex SHA-256, the form the signature file stores.
QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

class TestReference : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replay_data();
    void replay();
};

void TestReference::replay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("outSignature");
    QTest::addColumn<QByteArray>("errSignature");

    // Each signature line must read "name outHash errHash"; a line with any other field count is
    // dropped, so a malformed entry later shows up as "no signature" for that case.
    QHash<QString, QStringList> signatures;
    for (const QString &line : lines(QStringLiteral("tests/reference/signatures.txt"))) {
        const QStringList fields = line.split(u' ');
        if (fields.size() == 3)
            signatures.insert(fields[0], fields.mid(1));
    }
    const QStringList cases = lines(QStringLiteral("tests/reference/cases.txt"));
    // Without this check a missing or empty case file would give zero rows and the test would pass
    // with nothing run.
    QVERIFY(!cases.isEmpty());
    for (const QString &line : cases) {
        // A case line is "name args...". With no space, indexOf gives -1, left(-1) returns the
        // whole line and mid(0) passes the whole line again as arguments. Example: "basic --seed
        // 3" becomes the row "basic" running replay, --seed, 3, --trace, -.
        const qsizetype space = line.indexOf(u' ');
        const QString name = line.left(space);
        QVERIFY2(signatures.contains(name), qPrintable(QStringLiteral("no signature for %1").arg(name)));
        const QStringList arguments = QStringList{QStringLiteral("replay")}
                                      + QProcess::splitCommand(line.mid(space + 1))
                                      + QStringList{QStringLiteral("--trace"), QStringLiteral("-")};
        QTest::newRow(qPrintable(name)) << arguments << signatures[name][0].toLatin1()
                                        << signatures[name][1].toLatin1();
    }
}

void TestReference::replay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, outSignature);
    QFETCH(QByteArray, errSignature);

    // The CLI runs from the source root so relative paths in case arguments resolve there;
    // waitForFinished(-1) waits with no timeout.
    QProcess process;
    process.setWorkingDirectory(QStringLiteral(TAVRINO_SOURCE_DIR));
    process.start(QStringLiteral(TAVRINO_CLI), arguments);
    QVERIFY(process.waitForFinished(-1));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Standard error is read before the exit-code check so that it can serve as the failure
    // message.
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(process.exitCode() == 0, err.constData());
    const QByteArray out = process.readAllStandardOutput();
    // A difference is found by saving the outputs of both builds with
    // "tools/reference.py save DIR --cli PATH" and comparing them.
    QVERIFY2(sha256(out) == outSignature, "standard output differs from the reference");
    QVERIFY2(sha256(err) == errSignature, err.constData());
}

QTEST_GUILESS_MAIN(TestReference)
#include "tst_reference.moc"
