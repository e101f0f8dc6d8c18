#include "uifilelocations.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace UIFileLocations {

QString localPath(const QString &location)
{
    const QUrl url(location);
    return url.isLocalFile() ? url.toLocalFile() : location;
}

QVariantMap locate(const QString &name, const QString &folder)
{
    QString path = QDir::fromNativeSeparators(name.trimmed());
    if (path.isEmpty())
        return {};
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path.replace(0, 1, QDir::homePath());
    path = QDir::cleanPath(QDir(localPath(folder)).absoluteFilePath(localPath(path)));
    const QFileInfo info(path);
    const QString in = info.absolutePath();
    return {{QStringLiteral("url"), QUrl::fromLocalFile(path)},
            {QStringLiteral("exists"), info.exists()},
            {QStringLiteral("isFolder"), info.isDir()},
            {QStringLiteral("folder"), QUrl::fromLocalFile(in)},
            {QStringLiteral("folderExists"), QFileInfo(in).isDir()}};
}

} // namespace UIFileLocations
