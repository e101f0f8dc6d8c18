/*
 * Loads and saves the binary list of user progressions. read takes the whole device into memory
 * and walks it with a Cursor whose reads are bounded by what is left, building one MontantePerso
 * per record and resetting it before keeping it. Any refusal discards every progression read so
 * far. encode writes the same layout, always under the version-2 tag, so a file it writes reads
 * back with every field.
 */
#include "montantefile.h"

#include <QDebug>
#include <QtEndian>

namespace KT::MontanteFile {

namespace {

// Checked against the device size before readAll, so an oversized file is refused without being
// read into memory.
constexpr qint64 maxFileSize = 16 * 1024 * 1024;
// Each tag is 13 bytes long, the value of the length byte written before it and checked first in
// read.
const QByteArray tagVersion1 = QByteArrayLiteral("[Montante 01]");
const QByteArray tagVersion2 = QByteArrayLiteral("[Montante 02]");

// Reads the bytes of one file; every read checks what is left, so a damaged
// file can make no large allocation and no out-of-range read.
class Cursor
{
public:
    // Only a reference to the bytes is held, so the array must outlive the cursor; read keeps both
    // in the same scope.
    explicit Cursor(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }
    qsizetype left() const { return m_bytes.size() - m_pos; }
    bool failed() const { return m_failed; }

    // A negative or too large count marks the cursor failed, returns nothing and leaves the
    // position unchanged; the flag stays set and is checked by the caller after a group of reads.
    QByteArray take(qsizetype count)
    {
        if (count < 0 || count > left()) {
            m_failed = true;
            return {};
        }
        const QByteArray part = m_bytes.mid(m_pos, count);
        m_pos += count;
        return part;
    }
    // A file cut short reads as if zeros followed: a byte or an integer past the
    // end reads as 0 without failing.
    quint8 byte()
    {
        if (left() < 1) {
            m_pos = m_bytes.size();
            return 0;
        }
        return quint8(m_bytes[m_pos++]);
    }
    qint32 int32()
    {
        if (left() < 4) {
            m_pos = m_bytes.size();
            return 0;
        }
        const qint32 value = qFromLittleEndian<qint32>(m_bytes.constData() + m_pos);
        m_pos += 4;
        return value;
    }
    // An unsigned length in 7-bit groups, low group first. A length that is not
    // there at all fails: the name it announces cannot be read.
    qint64 length7Bit()
    {
        qint64 value = 0;
        // Five groups at most cover 35 bits, and a fifth byte that still has the high bit set
        // fails. Example: 300 is stored as 0xAC 0x02, read as 44 plus 2 shifted left by 7.
        for (int shift = 0; shift < 35; shift += 7) {
            if (left() < 1) {
                m_failed = true;
                return 0;
            }
            const quint8 b = byte();
            value |= qint64(b & 0x7f) << shift;
            if (!(b & 0x80))
                return value;
        }
        m_failed = true;
        return 0;
    }

private:
    const QByteArray &m_bytes;
    qsizetype m_pos = 0;
    bool m_failed = false;
};

void appendInt(QByteArray &out, qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The low seven bits go first, with the high bit set while more follow; a zero length still writes
// one byte.
void appendLength7Bit(QByteArray &out, quint32 length)
{
    do {
        quint8 b = length & 0x7f;
        length >>= 7;
        if (length)
            b |= 0x80;
        out.append(char(b));
    } while (length);
}

std::optional<Progressions> refuse(const char *why)
{
    qWarning().noquote() << QStringLiteral("montantes file refused: %1").arg(QLatin1String(why));
    return std::nullopt;
}

} // namespace

std::optional<Progressions> read(QIODevice &device)
{
    if (device.size() > maxFileSize)
        return refuse("file too large");
    const QByteArray bytes = device.readAll();
    Cursor in(bytes);

    // An empty file reads this byte as 0 and is refused here.
    if (in.byte() != 13)
        return refuse("no version tag");
    const QByteArray tag = in.take(13);
    int version = 0;
    if (tag == tagVersion1)
        version = 1;
    else if (tag == tagVersion2)
        version = 2;
    else
        return refuse("unknown version tag");

    // A file cut off before the count reads it as 0 and gives an empty list rather than a refusal.
    const qint32 count = in.int32();
    if (count < 0)
        return refuse("bad progression count");
    if (count > maxProgressions)
        return refuse("too many progressions");

    Progressions result;
    for (qint32 i = 0; i < count; ++i) {
        // A count larger than what follows: the progressions that are there are kept.
        if (in.left() == 0) {
            qWarning().noquote() << QStringLiteral("montantes file ends after %1 of its %2 progressions")
                                        .arg(result.size())
                                        .arg(count);
            break;
        }
        auto montante = std::make_unique<MontantePerso>();
        // The count is bounded before any step is appended, so a damaged count cannot make the
        // list grow; each step takes four bytes, hence the quarter of what is left.
        const qint32 stepCount = in.int32();
        // Steps running past the end would leave no name to read.
        if (stepCount < 0 || stepCount > in.left() / 4 || stepCount > MontantePerso::maxStepCount)
            return refuse("bad step count");
        for (qint32 s = 0; s < stepCount; ++s)
            montante->steps.append(MontantePerso::boundedStep(in.int32()));
        // The moves are kept as stored; the divider read below is brought into 1 .. 100 by reset.
        montante->nbPaliersBack = in.int32();
        montante->nbPaliersBackPerte = in.int32();
        const qint64 nameLength = in.length7Bit();
        const QByteArray name = in.take(nameLength);
        // Only length7Bit and take set the failure flag; byte and int32 read past the end as 0, so
        // the settings after the name are never refused.
        if (in.failed())
            return refuse("truncated name");
        montante->setName(QString::fromUtf8(name));
        // Both tags carry the recovery settings; only version 2 adds the recomputation ones, so a
        // version-1 file leaves those at the values a new progression starts with.
        if (version >= 1) {
            montante->recupEnabled = in.byte() != 0;
            montante->recupLossDivider = in.int32();
            montante->nbToursMontante = in.int32();
        }
        if (version >= 2) {
            montante->recupRecompute = in.byte() != 0;
            montante->nbWinRecalcul = in.int32();
        }
        // Rebuilds the recovery parts from the divider just read and starts the progression at its
        // first step.
        montante->reset();
        qDebug().noquote() << QStringLiteral("Loading montante: %1 version: %2").arg(montante->name()).arg(version);
        result.push_back(std::move(montante));
    }
    return result;
}

QByteArray encode(const QList<const MontantePerso *> &progressions)
{
    QByteArray out;
    out.append(char(13));
    out.append(tagVersion2);
    appendInt(out, qint32(progressions.size()));
    for (const MontantePerso *montante : progressions) {
        appendInt(out, qint32(montante->steps.size()));
        for (int step : montante->steps)
            appendInt(out, step);
        appendInt(out, montante->nbPaliersBack);
        appendInt(out, montante->nbPaliersBackPerte);
        const QByteArray name = montante->name().toUtf8();
        appendLength7Bit(out, quint32(name.size()));
        out.append(name);
        out.append(char(montante->recupEnabled ? 1 : 0));
        appendInt(out, montante->recupLossDivider);
        appendInt(out, montante->nbToursMontante);
        out.append(char(montante->recupRecompute ? 1 : 0));
        appendInt(out, montante->nbWinRecalcul);
    }
    return out;
}

} // namespace KT::MontanteFile
