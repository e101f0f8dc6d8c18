#include "ktsavefile.h"

#include <QSaveFile>

namespace KT {

bool writeFileWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // Unbuffered: the toolkit's commit() does not check the last flush of a
    // buffered write, and would put a file cut short by a full disk in place of
    // the previous one. Written directly, a short write fails here.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false; // the new file is removed unused
}

} // namespace KT
