/*
 * Turns a list of method names with hidden flags into profile bytes and back, and moves such lists
 * between a file and the host's method states. decode checks each field and names the first damage
 * in Problem, giving nothing back. load reads the file, refuses anything over 64 MiB, decodes it
 * and sets each state's pro visibility. save collects every state's name and pro flag and writes
 * the encoded bytes. Each of them, only on success, records the path on the host and refreshes the
 * states without recomputing the bet.
 */
#include "ktprofile.h"

#include "ktmethodstate.h"
#include "ktsavefile.h"
#include "ktsettingshost.h"

#include <QFile>
#include <QHash>
#include <QMutexLocker>
#include <QUrl>
#include <QtEndian>

namespace KT::KTProfile {

QByteArray encode(const QList<Entry> &entries)
{
    QByteArray out;
    char count[4];
    // The count goes first as four little-endian bytes, whatever the names hold.
    qToLittleEndian<qint32>(qint32(entries.size()), count);
    out.append(count, 4);
    for (const Entry &entry : entries) {
        const QByteArray name = entry.name.toLatin1();
        // The length counts Latin-1 bytes, not the QString's characters.
        quint32 length = quint32(name.size());
        do {
            // Seven bits per byte, lowest first: a length of 300 gives 0xAC then 0x02. A length of
            // 0 still writes one byte, 0.
            const char byte = char((length & 0x7f) | (length > 0x7f ? 0x80 : 0));
            out.append(byte);
            length >>= 7;
        } while (length != 0);
        out.append(name);
        out.append(char(entry.hidden ? 1 : 0));
    }
    return out;
}

std::optional<QList<Entry>> decode(const QByteArray &data, Problem *problem)
{
    // The problem is filled only when one was given; the entry counts from 1, with 0 meaning the
    // whole data.
    const auto fail = [problem](Problem::Kind kind, int entry = 0, qint64 value = 0) -> std::optional<QList<Entry>> {
        if (problem) {
            problem->kind = kind;
            problem->entry = entry;
            problem->value = value;
        }
        return std::nullopt;
    };
    using Kind = Problem::Kind;
    qsizetype pos = 0;
    if (data.size() < 4)
        return fail(Kind::tooShort);
    const qint32 count = qFromLittleEndian<qint32>(data.constData());
    pos = 4;
    // Every entry takes at least two bytes (length and flag): a count beyond
    // that is damaged, and nothing is reserved for it.
    if (count < 0 || count > (data.size() - pos) / 2)
        return fail(Kind::badCount, 0, count);

    QList<Entry> entries;
    entries.reserve(count);
    for (qint32 k = 0; k < count; ++k) {
        quint64 length = 0;
        int shift = 0;
        for (;;) {
            if (pos >= data.size())
                return fail(Kind::lengthCut, k + 1);
            const auto byte = quint8(data[pos++]);
            length |= quint64(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                break;
            shift += 7;
            // Reached only after a byte with its high bit set; a continuation bit on the byte read
            // at shift 28 fails here.
            if (shift > 28)
                return fail(Kind::badLength, k + 1);
        }
        // The comparison is strict so that one byte stays for the flag: with 5 bytes left, a
        // length of 4 passes and 5 fails.
        if (length >= quint64(data.size() - pos)) // the name and the flag byte must fit
            return fail(Kind::pastEnd, k + 1);
        Entry entry;
        entry.name = QString::fromLatin1(data.constData() + pos, qsizetype(length));
        pos += qsizetype(length);
        const auto hidden = quint8(data[pos++]);
        if (hidden > 1)
            return fail(Kind::badFlag, k + 1, hidden);
        entry.hidden = hidden == 1;
        entries.append(entry);
    }
    // Bytes after the last entry make the whole profile damaged.
    if (pos != data.size())
        return fail(Kind::bytesLeft, 0, data.size() - pos);
    return entries;
}

namespace {

QString localPath(const QString &location)
{
    const QUrl url(location);
    // A file: URL becomes its local path; any other text is used as given.
    return url.isLocalFile() ? url.toLocalFile() : location;
}

} // namespace

bool load(KTSettingsHost &host, const QString &location, Problem *problem)
{
    const QString path = localPath(location);
    // The problem is reset with the path even when loading succeeds.
    if (problem)
        *problem = Problem{.path = path};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem) {
            problem->kind = Problem::Kind::unreadable;
            problem->systemReason = file.errorString();
        }
        return false;
    }
    // A profile names each method once: anything much larger is not a profile.
    constexpr qint64 maxProfileSize = 64 * 1024 * 1024;
    if (file.size() > maxProfileSize) {
        if (problem) {
            problem->kind = Problem::Kind::tooLarge;
            problem->value = file.size();
        }
        return false;
    }
    const std::optional<QList<Entry>> entries = decode(file.readAll(), problem);
    if (!entries)
        return false;
    // A profile without entries leaves every visibility as it was.
    if (!entries->isEmpty()) {
        QHash<QString, bool> hidden;
        for (const Entry &entry : *entries)
            hidden.insert(entry.name, entry.hidden); // a later entry wins
        host.forEachState([&hidden](KTMethodState &state) {
            const auto found = hidden.constFind(state.method()->name());
            // A method that the profile does not name is hidden, as is one named with the flag
            // set.
            state.setVisibility(KTMethodState::VisiblePro, found != hidden.cend() && !found.value());
        });
    }
    host.setProfilePath(path);
    host.refreshStates(false);
    return true;
}

bool save(KTSettingsHost &host, const QString &location, Problem *problem)
{
    const QString path = localPath(location);
    if (problem)
        *problem = Problem{.path = path};
    QList<Entry> entries;
    host.forEachState([&entries](KTMethodState &state) {
        // The name and the visibility mask are read together under the method's mutex.
        QMutexLocker locker(&state.method()->mutex());
        entries.append({state.method()->name(), !(state.visibilityMask() & KTMethodState::VisiblePro)});
    });
    QString why;
    if (!writeFileWhole(path, encode(entries), &why)) {
        if (problem) {
            problem->kind = Problem::Kind::unwritable;
            problem->systemReason = why;
        }
        return false;
    }
    host.setProfilePath(path);
    host.refreshStates(false);
    return true;
}

} // namespace KT::KTProfile
