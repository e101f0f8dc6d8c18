#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace KT {

class KTSettingsHost;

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

/// Why a profile was not read or written: the screens word it in their language.
struct Problem {
    enum class Kind {
        none,
        unreadable, ///< the file cannot be opened; systemReason says why
        unwritable, ///< the file cannot be written; systemReason says why
        tooLarge, ///< value: its size in bytes
        tooShort, ///< fewer bytes than the count takes
        badCount, ///< value: a count that is negative or more than the file holds
        lengthCut, ///< entry's name length stops at the end of the file
        badLength, ///< entry's name length takes more than four bytes
        pastEnd, ///< entry's name, or its flag, runs past the end of the file
        badFlag, ///< value: entry's hidden flag, neither 0 nor 1
        bytesLeft, ///< value: how many bytes follow the last entry
    };

    Kind kind = Kind::none;
    /// The file, as a local path (empty from decode, which sees no file).
    QString path;
    /// The entry concerned, from 1.
    int entry = 0;
    qint64 value = 0;
    /// The system's reason for unreadable and unwritable, untranslated.
    QString systemReason;

    bool damaged() const { return kind >= Kind::tooShort; }
};

QByteArray encode(const QList<Entry> &entries);
/// The entries of a profile, or nothing (with the reason in problem) when the
/// data is damaged: a count or a length running past the end, a negative count,
/// a hidden flag other than 0 or 1, or bytes left over.
std::optional<QList<Entry>> decode(const QByteArray &data, Problem *problem = nullptr);

/// Shows in the pro list the methods a profile shows (a file: URL or a path)
/// and hides the others; a profile without entries changes nothing. False, with
/// the reason in problem and nothing changed, when the file cannot be read or is
/// damaged.
bool load(KTSettingsHost &host, const QString &location, Problem *problem = nullptr);
/// Writes which methods the pro list shows. False, with the reason in problem,
/// when the file cannot be written.
bool save(KTSettingsHost &host, const QString &location, Problem *problem = nullptr);

} // namespace KTProfile

} // namespace KT
