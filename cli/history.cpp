#include "history.h"

#include <QFile>

#include <algorithm>
#include <cstdio>

namespace KT::Cli {

namespace {

// A whole decimal number 0-36 written with digits only; -1 for anything else.
int rouletteValue(QByteArrayView line)
{
    if (!std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    int value = 0;
    for (char c : line) {
        value = value * 10 + (c - '0');
        if (value > 36)
            return -1;
    }
    return value;
}

int baccaratValue(QByteArrayView line)
{
    if (line == "P")
        return 1;
    if (line == "B")
        return 2;
    if (line == "T")
        return 0;
    return -1;
}

} // namespace

History parseHistory(QByteArrayView text, bool baccarat)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    History history;
    qsizetype start = 0;
    const auto takeLine = [&](qsizetype end) {
        const QByteArrayView line = text.sliced(start, end - start);
        start = end + 1;
        if (line.isEmpty())
            return;
        const int value = baccarat ? baccaratValue(line) : rouletteValue(line);
        if (value >= 0)
            history.results.append(value);
        else
            ++history.skipped;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r')
            takeLine(i);
    }
    takeLine(text.size());
    return history;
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
