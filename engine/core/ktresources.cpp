/*
 * Reads a built-in data file as UTF-8 text and either clears or fills the caller's error text.
 */
#include "ktresources.h"

#include <QFile>

namespace KT {

QString readResource(const QString &name, QString *error)
{
    QFile file(QStringLiteral(":/data/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("Error: missing resource ") + name;
        return {};
    }
    if (error)
        error->clear();
    return QString::fromUtf8(file.readAll());
}

} // namespace KT
