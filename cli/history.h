#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace KT::Cli {

/// The results read from a history, and the number of lines that were not results.
struct History {
    QList<int> results;
    int skipped = 0;
};

/// Reads one result per line, as a history is pasted into the program: carriage
/// returns and line feeds both end a line and empty lines are dropped. Roulette
/// keeps a whole decimal number 0-36 (digits only); baccarat keeps exactly "P"
/// (1), "B" (2) or "T" (0). Every other line is counted as skipped. A UTF-8 byte
/// order mark at the very start is ignored.
History parseHistory(QByteArrayView text, bool baccarat);

/// Reads the history of a file, or of standard input when path is empty or "-".
/// False, with a message naming the problem, when it cannot be read.
bool readHistory(const QString &path, bool baccarat, History *history, QString *error);

} // namespace KT::Cli
