#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// The names the screens show for the built-in catalogue: every method that a
/// list can show (it has a colour group), every built-in progression, of both
/// games, and the orders of the method lists, for the translation tools.
namespace CatalogueNames {

struct Entry {
    const char *context; // "Methods", "Montantes" or "Sorts"
    QString name;
    friend bool operator==(const Entry &, const Entry &) = default;
};

/// Methods, progressions, then sorts; each group sorted, without repeats.
QList<Entry> entries();

/// A C++ source listing the entries as QT_TRANSLATE_NOOP, for lupdate.
QByteArray source(const QList<Entry> &entries);

} // namespace CatalogueNames
