#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace KT {

class KTEngine;

/// A visibility profile: which methods the pro list shows. Binary,
/// little-endian: an int32 count, then per method its name's length in bytes
/// (base 128, lowest seven bits first, high bit on every byte but the last),
/// the name in Latin-1 and one byte, 1 when the method is hidden.
namespace KTProfile {

struct Entry {
    QString name;
    bool hidden = false;

    friend bool operator==(const Entry &, const Entry &) = default;
};

QByteArray encode(const QList<Entry> &entries);
/// The entries of a profile, or nothing (with the reason in error) when the
/// data is damaged: a count or a length running past the end, a negative count,
/// a hidden flag other than 0 or 1, or bytes left over.
std::optional<QList<Entry>> decode(const QByteArray &data, QString *error = nullptr);

/// Shows in the pro list the methods a profile shows (a file: URL or a path)
/// and hides the others; a profile without entries changes nothing. False, with
/// the reason in error and nothing changed, when the file cannot be read or is
/// damaged.
bool load(KTEngine &engine, const QString &location, QString *error = nullptr);
/// Writes which methods the pro list shows. False, with the reason in error,
/// when the file cannot be written.
bool save(KTEngine &engine, const QString &location, QString *error = nullptr);

} // namespace KTProfile

} // namespace KT
