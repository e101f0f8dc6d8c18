#pragma once

#include <QString>

namespace KT {

/// The text of the built-in data file ":/data/" + name; on failure an empty
/// text and, in error, "Error: missing resource " + name.
QString readResource(const QString &name, QString *error = nullptr);

} // namespace KT
