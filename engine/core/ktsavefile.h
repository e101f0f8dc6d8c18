#pragma once

#include <QByteArray>
#include <QString>

namespace KT {

/// Writes a file whole or not at all: the bytes go to a new file beside it,
/// flushed to the disk, which then takes the old one's place. A failure (a full
/// disk, a folder that cannot be written) leaves the previous file as it was.
/// False, with the reason in error, when the file was not written.
bool writeFileWhole(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace KT
