#pragma once

#include <QString>
#include <QVariantMap>

/// The files the screens name: as the file dialogs give them ("file:" URLs)
/// or as the player types them in the file chooser.
namespace UIFileLocations {

/// The path of a "file:" URL, or the location itself when it is a path.
QString localPath(const QString &location);

/// Where a name typed in a file chooser leads: "url" (a file: URL; a relative
/// name is taken in folder, "~" is the home folder), "exists", "isFolder",
/// "folder" (the URL of the folder it is in) and "folderExists". Empty for a
/// blank name.
QVariantMap locate(const QString &name, const QString &folder);

} // namespace UIFileLocations
