#pragma once

#include "ktplayedtext.h"

#include <QByteArrayView>
#include <QString>

namespace KT::Cli {

/// The results read from a history, and the number of lines that were not results.
using History = KTPlayedText;

/// Reads a history as the program reads a pasted game (KTPlayedText): UTF-8
/// text, a byte order mark at the very start ignored; one result or a row of
/// results a line; every line that is not results is counted as skipped.
History parseHistory(QByteArrayView text, bool baccarat);

/// Reads the history of a file, or of standard input when path is empty or "-".
/// False, with a message naming the problem, when it cannot be read.
bool readHistory(const QString &path, bool baccarat, History *history, QString *error);

} // namespace KT::Cli
