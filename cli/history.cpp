#include "history.h"

#include <QFile>

namespace KT::Cli {

History parseHistory(QByteArrayView text, bool baccarat)
{
    // The decoding drops a byte order mark at the start, as the program's file
    // import does, so that both read the same results from the same bytes.
    return KTPlayedText::parse(QString::fromUtf8(text), baccarat);
}

bool readHistory(const QString &path, bool baccarat, History *history, QString *error)
{
    QFile file;
    const bool standardInput = path.isEmpty() || path == QLatin1String("-");
    const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly)
                                      : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        *error = QStringLiteral("cannot read %1: %2")
                     .arg(standardInput ? QStringLiteral("standard input") : path, file.errorString());
        return false;
    }
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("cannot read %1: %2")
                     .arg(standardInput ? QStringLiteral("standard input") : path, file.errorString());
        return false;
    }
    *history = parseHistory(text, baccarat);
    return true;
}

} // namespace KT::Cli
