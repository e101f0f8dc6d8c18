/*
 * Stores a state's entries in blocks of 256 one-byte-value cells. Entries that do not fit go whole
 * into a side hash. The newest 256 tendances are kept in a ring, and a callback works out older
 * ones again. store writes any entry into its block, chooses narrow or wide, and creates a block's
 * numbers-played column only once a count differs from the block's common one. The newest block's
 * address, column and common count are cached, so takeNewestFromList must run after every change
 * to the block list.
 */
#include "ktstatehistory.h"

#include "ktprefetch.h"

#include <cmath>

namespace KT {

bool operator==(const KTStateEntry &a, const KTStateEntry &b)
{
    // Two NaN tendances count as equal, which the == comparison alone would not give.
    const bool sameTendance = (std::isnan(a.tendanceValue) && std::isnan(b.tendanceValue))
                              || a.tendanceValue == b.tendanceValue;
    return a.value == b.value && a.numbersPlayed == b.numbersPlayed && sameTendance && a.ecart == b.ecart
           && a.flags == b.flags;
}

KTStateHistory::KTStateHistory()
    : m_cold(std::make_unique<Cold>())
{
}

KTStateHistory::~KTStateHistory() = default;

void KTStateHistory::takeNewestFromList()
{
    m_newest = m_blocks.empty() ? nullptr : m_blocks.back().get();
    m_newestPlayed = m_newest ? m_newest->played.get() : nullptr;
    m_newestCommon = m_newest ? m_newest->commonPlayed : 0;
}

KTStateEntry KTStateHistory::wideEntry(qsizetype index) const
{
    // An index that is not in the hash gives a default entry.
    return m_wide.value(index);
}

double KTStateHistory::olderTendance(qsizetype index) const
{
    const QHash<qsizetype, double> &pinnedTendances = m_cold->pinnedTendances;
    // Pinned values come before the source, so the tendances kept by pinTendances survive a change
    // of what the source works out.
    if (!pinnedTendances.isEmpty()) {
        const auto pinned = pinnedTendances.constFind(index);
        if (pinned != pinnedTendances.cend())
            return *pinned;
    }
    Q_ASSERT(m_cold->tendanceSource);
    return m_cold->tendanceSource(m_cold->tendanceOwner, index);
}

int KTStateHistory::gapBefore(qsizetype index) const
{
    int gap = 0;
    // Counts the non-neutral entries back to the previous win or to the start. With flags Won, 0,
    // Neutral, 0 at indexes 0 to 3, gapBefore(4) is 2.
    for (qsizetype i = index - 1; i >= 0; --i) {
        const int flags = flagsAt(i);
        if (flags & KTStateEntry::Won)
            break;
        gap += (flags & KTStateEntry::Neutral) ? 0 : 1;
    }
    return gap;
}

void KTStateHistory::setTendanceSource(const void *owner, TendanceSource source)
{
    m_cold->tendanceOwner = owner;
    m_cold->tendanceSource = source;
}

void KTStateHistory::pinTendances()
{
    for (qsizetype i = 0; i < m_size; ++i)
        m_cold->pinnedTendances.insert(i, tendanceAt(i));
}

void KTStateHistory::copyNumbersPlayed(qsizetype from, qsizetype to, int *out) const
{
    while (from < to) {
        const Block &b = block(from);
        const qsizetype i = from & blockMask;
        // Stops at the end of the current block, so each pass reads one block's column or its
        // common count.
        const qsizetype count = std::min(to - from, blockSize - i);
        if (const uint8_t *played = playedColumn(b))
            std::copy(played + i, played + i + count, out);
        else
            std::fill(out, out + count, int(commonPlayed(b)));
        if (!m_wide.isEmpty()) {
            for (qsizetype k = 0; k < count; ++k) {
                // A wide entry's real count lives only in m_wide, so the count read from the block
                // is replaced.
                if (b.cells[i + k].value == wideMarker)
                    out[k] = wideEntry(from + k).numbersPlayed;
            }
        }
        out += count;
        from += count;
    }
}

QList<KTStateEntry> KTStateHistory::toList() const
{
    QList<KTStateEntry> list;
    list.reserve(m_size);
    for (qsizetype i = 0; i < m_size; ++i)
        list.append(at(i));
    return list;
}

void KTStateHistory::store(qsizetype index, const KTStateEntry &entry)
{
    Block &b = block(index);
    const qsizetype i = index & blockMask;
    // An entry is narrow when its value fits above the marker in int8, its count fits a byte and
    // its flags fit eight bits. A value of 200 or a count of 300 makes it wide.
    const bool narrow = entry.value > wideMarker && entry.value <= INT8_MAX && entry.numbersPlayed >= 0
                        && entry.numbersPlayed <= UINT8_MAX && (entry.flags & ~0xFF) == 0;
    m_tendances[size_t(index & tendanceMask)] = entry.tendanceValue;
    b.cells[i].value = narrow ? int8_t(entry.value) : wideMarker;
    // The numbers-played column and common count; the newest block's copies
    // are written back with the block's own.
    uint8_t common = commonPlayed(b);
    uint8_t *column = playedColumn(b);
    // A wide entry's count is read from its whole copy; the block's common one stands in.
    const uint8_t played = narrow ? uint8_t(entry.numbersPlayed) : (i == 0 ? 0 : common);
    // The first entry of a block sets the count that the rest of the block shares until one entry
    // differs.
    if (i == 0) {
        b.commonPlayed = common = played;
        b.played.reset();
        column = nullptr;
    } else if (!column && played != common) {
        b.played.reset(new uint8_t[size_t(blockSize)]);
        column = b.played.get();
        std::fill(column, column + i, common);
    }
    if (column)
        column[i] = played;
    // Keeps the cached copies of the newest block in step with what was just written.
    if (&b == m_newest) {
        m_newestCommon = common;
        m_newestPlayed = column;
    }
    b.cells[i].flags = uint8_t(entry.flags);
    // Drops a wide copy left at this index, so the narrow cells are read again.
    if (!narrow)
        m_wide.insert(index, entry);
    else if (!m_wide.isEmpty())
        m_wide.remove(index);
}

#ifndef QT_NO_DEBUG
void KTStateHistory::checkLeavingTendance() const
{
    if (m_tendancesHeld == tendancesKept) {
        const qsizetype leaving = m_size - tendancesKept;
        const double kept = m_tendances[size_t(leaving & tendanceMask)];
        const double again = olderTendance(leaving);
        Q_ASSERT_X((std::isnan(kept) && std::isnan(again)) || kept == again, "KTStateHistory::append",
                   "an older tendance is worked out differently");
    }
}
#endif

void KTStateHistory::appendEntry(const KTStateEntry &entry)
{
    // A new block is needed whenever the size is a multiple of 256: at entries 0, 256, 512 and so
    // on.
    if (size_t(m_size >> blockBits) == m_blocks.size()) {
        m_blocks.push_back(std::unique_ptr<Block>(new Block));
        takeNewestFromList();
    }
    if (!m_tendances)
        m_tendances.reset(new double[size_t(tendancesKept)]);
#ifndef QT_NO_DEBUG
    checkLeavingTendance();
#endif
    store(m_size, entry);
    ++m_size;
    // The gap is not stored, so this checks that the gap the caller gives matches the one counted
    // back from the flags.
    Q_ASSERT_X(entry.ecart == ecartAt(m_size - 1), "KTStateHistory::append", "the gap is not the one counted back");
    // Held stops at 256, because slot index & 255 overwrites the oldest kept tendance.
    m_tendancesHeld = int(std::min<qsizetype>(m_tendancesHeld + 1, tendancesKept));
}

void KTStateHistory::prefetch(int stage, qsizetype older) const
{
    if (m_size == 0)
        return;
    const bool readsOlder = older >= 0;
    // The clamp keeps the index in range. readsOlder remembers whether no older entry was asked
    // for.
    older = std::clamp<qsizetype>(older, 0, m_size - 1);
    // Asked for reading: these lines stay on the core that plays the state, and
    // asking for them for writing measured no faster.
    if (stage == 1) {
        // Stage 1 touches only the list's block pointer and the ring slot of the next append.
        // Other stages touch the cells.
        if (readsOlder)
            prefetchLines(&m_blocks[size_t(older >> blockBits)], 1);
        if (m_tendances)
            prefetchLines(&m_tendances[size_t(m_size & tendanceMask)], 1);
        return;
    }
    // The entry to come (unless it starts a block), the newest one and the older one.
    const auto entry = [](const Block &b, qsizetype index) { prefetchLines(&b.cells[index & blockMask], 1); };
    // At a block boundary the next entry belongs to a block that does not exist yet.
    if ((m_size & blockMask) != 0)
        entry(*m_newest, m_size);
    entry(*m_newest, m_size - 1);
    if (readsOlder)
        entry(block(older), older);
}

void KTStateHistory::rewriteEntry(qsizetype index, double tendanceValue, int flags)
{
    KTStateEntry entry = at(index);
    entry.tendanceValue = tendanceValue;
    entry.flags = flags;
    store(index, entry);
}

void KTStateHistory::removeLast()
{
    --m_size;
    // The ring keeps the entries before it as they were.
    m_tendancesHeld = std::max(0, m_tendancesHeld - 1);
    if (!m_wide.isEmpty())
        m_wide.remove(m_size);
    if (!m_cold->pinnedTendances.isEmpty())
        m_cold->pinnedTendances.remove(m_size);
    // When the removed entry was its block's first, the block is empty, so it is dropped and the
    // cached newest copies are taken again.
    if ((m_size & blockMask) == 0) {
        m_blocks.pop_back();
        takeNewestFromList();
    }
}

void KTStateHistory::clear()
{
    m_blocks.clear();
    takeNewestFromList();
    m_wide.clear();
    m_cold->pinnedTendances.clear();
    // With nothing held, every tendance read goes to olderTendance until appends refill the ring.
    // The ring's memory and the source are kept.
    m_tendancesHeld = 0;
    m_size = 0;
}

} // namespace KT
