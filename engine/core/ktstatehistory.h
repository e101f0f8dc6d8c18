#pragma once

#include <QHash>
#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace KT {

/// One spin in which the method had something on the table.
struct KTStateEntry {
    enum Flag : int {
        Won = 1,
        TrendSignal = 2,           // positive trend signal and tendance above the "up" threshold
        WonInBlock = 4,            // won, and the gap closed lies in the block
        WasActive = 8,             // the player was playing the method
        BalancePositive = 16,      // extended balance above zero before the spin
        Neutral = 32,              // a zero that the method does not cover, with zeroNeutral on
        WonOnDominant = 64,        // won, and the gap closed is a dominant gap
        ConfirmedDominant = 128,   // confirmedDominantCount(0, 1) > 0 after the spin
    };

    int32_t value = 0;
    int32_t numbersPlayed = 0;
    double tendanceValue = 0.0; // NaN while the history is too short
    int32_t ecart = 0;          // for a win, the gap it closed; 0 otherwise
    int32_t flags = 0;

    bool won() const { return flags & Won; }
    bool neutral() const { return flags & Neutral; }

    friend bool operator==(const KTStateEntry &a, const KTStateEntry &b);
};
static_assert(sizeof(KTStateEntry) == 24);

/// The entries of a state, oldest first, stored narrow: 2 or 3 bytes an entry in
/// fixed blocks that never move, instead of the 24 of KTStateEntry. An entry
/// whose value or numbers played do not fit the narrow columns is kept
/// whole on the side. Entries are read by value.
///
/// The tendance, 8 bytes and as many as the rest together, is kept only for the
/// newest entries, which the per-spin walks read; an older one is worked out
/// again from the entries before it by the tendance source (the state), which
/// gives the same bits: the regression's sums are exact integers.
class KTStateHistory
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = KTStateEntry;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = KTStateEntry;

        const_iterator() = default;
        const_iterator(const KTStateHistory *history, qsizetype index)
            : m_history(history)
            , m_index(index)
        {
        }
        KTStateEntry operator*() const { return m_history->at(m_index); }
        const_iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_index;
            return before;
        }
        friend bool operator==(const const_iterator &a, const const_iterator &b) { return a.m_index == b.m_index; }

    private:
        const KTStateHistory *m_history = nullptr;
        qsizetype m_index = 0;
    };

    KTStateHistory();
    ~KTStateHistory();
    KTStateHistory(const KTStateHistory &) = delete;
    KTStateHistory &operator=(const KTStateHistory &) = delete;

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    KTStateEntry at(qsizetype index) const
    {
        KTStateEntry entry = storedAt(index);
        entry.tendanceValue = tendanceAt(index);
        return entry;
    }
    /// The entry without its tendance (not set), for the walks that do not
    /// read it: an older tendance is worked out again, a stored column is not.
    KTStateEntry storedAt(qsizetype index) const
    {
        const Block &b = block(index);
        const qsizetype i = index & blockMask;
        if (b.cells[i].value == wideMarker && !m_wide.isEmpty())
            return wideEntry(index);
        KTStateEntry entry;
        entry.value = b.cells[i].value;
        entry.numbersPlayed = playedAt(b, i);
        entry.flags = b.cells[i].flags;
        entry.ecart = (entry.flags & KTStateEntry::Won) ? gapBefore(index) : 0;
        return entry;
    }
    KTStateEntry operator[](qsizetype index) const { return at(index); }
    KTStateEntry first() const { return at(0); }
    KTStateEntry last() const { return at(m_size - 1); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

    // Single columns, for the walks that need no more.
    bool wonAt(qsizetype index) const { return flagsAt(index) & KTStateEntry::Won; }
    int lastFlags() const { return flagsAt(m_size - 1); }
    double lastTendance() const { return tendanceAt(m_size - 1); }
    int flagsAt(qsizetype index) const
    {
        const Block &b = block(index);
        const qsizetype i = index & blockMask;
        return (b.cells[i].value != wideMarker || m_wide.isEmpty()) ? b.cells[i].flags : wideEntry(index).flags;
    }
    int numbersPlayedAt(qsizetype index) const
    {
        const Block &b = block(index);
        const qsizetype i = index & blockMask;
        return (b.cells[i].value != wideMarker || m_wide.isEmpty()) ? playedAt(b, i) : wideEntry(index).numbersPlayed;
    }
    /// For a win, the gap it closed: the entries after the win before it that
    /// were not neutral; 0 otherwise.
    int ecartAt(qsizetype index) const { return wonAt(index) ? gapBefore(index) : 0; }
    double tendanceAt(qsizetype index) const
    {
        if (index >= m_size - m_tendancesHeld)
            return m_tendances[size_t(index & tendanceMask)];
        return olderTendance(index);
    }
    /// numbersPlayed of the entries from ... to - 1, into out.
    void copyNumbersPlayed(qsizetype from, qsizetype to, int *out) const;

    /// A copy of every entry, for callers that keep a list.
    QList<KTStateEntry> toList() const;

    void append(const KTStateEntry &entry)
    {
        // Every spin of every state appends: the usual entry (narrow, within the
        // newest block, its numbers played kept as the block keeps them) is written
        // here, the others out of line.
        const qsizetype i = m_size & blockMask;
        const bool narrow = entry.value > wideMarker && entry.value <= INT8_MAX && entry.numbersPlayed >= 0
                            && entry.numbersPlayed <= UINT8_MAX && (entry.flags & ~0xFF) == 0;
        if (i == 0 || !narrow || !m_wide.isEmpty() || (!m_newestPlayed && entry.numbersPlayed != m_newestCommon)) {
            appendEntry(entry);
            return;
        }
#ifndef QT_NO_DEBUG
        checkLeavingTendance();
#endif
        m_tendances[size_t(m_size & tendanceMask)] = entry.tendanceValue;
        m_newest->cells[i] = {int8_t(entry.value), uint8_t(entry.flags)};
        if (m_newestPlayed)
            m_newestPlayed[i] = uint8_t(entry.numbersPlayed);
        ++m_size;
        Q_ASSERT_X(entry.ecart == ecartAt(m_size - 1), "KTStateHistory::append", "the gap is not the one counted back");
        m_tendancesHeld = int(std::min<qsizetype>(m_tendancesHeld + 1, tendancesKept));
    }
    /// Changes the tendance value and flags of the newest entry.
    void setLastTendanceAndFlags(double tendanceValue, int flags)
    {
        const qsizetype index = m_size - 1;
        Block::Cell &cell = m_newest->cells[index & blockMask];
        if (cell.value == wideMarker || (flags & ~0xFF) != 0) {
            rewriteEntry(index, tendanceValue, flags);
            return;
        }
        m_tendances[size_t(index & tendanceMask)] = tendanceValue;
        cell.flags = uint8_t(flags);
    }
    /// Asks the processor for the memory that the next entry's append and the
    /// reads of entry `older` (none when negative) will touch (see
    /// KTMethodState::prefetch).
    void prefetch(int stage, qsizetype older) const;
    void removeLast();
    void clear();

    /// Works out the tendance of the entry at index from the entries up to it.
    using TendanceSource = double (*)(const void *owner, qsizetype index);
    void setTendanceSource(const void *owner, TendanceSource source);
    /// Keeps every tendance as it stands, for a change of what they are worked
    /// out with (a new statistics config).
    void pinTendances();
    bool hasPinnedTendances() const { return !m_cold->pinnedTendances.isEmpty(); }
    /// The oldest entry whose tendance is kept.
    qsizetype firstKeptTendance() const { return m_size - m_tendancesHeld; }

private:
    static constexpr int blockBits = 8;
    static constexpr qsizetype blockSize = qsizetype(1) << blockBits;
    static constexpr qsizetype blockMask = blockSize - 1;
    static constexpr int8_t wideMarker = INT8_MIN; // in `value`: the entry is kept whole in m_wide
    // Tendances kept: more than the short-term window's default, so that the
    // per-spin walks over it find them all.
    static constexpr qsizetype tendancesKept = 256; // a power of two
    static constexpr qsizetype tendanceMask = tendancesKept - 1;

    // The gap a win closed is not stored: it is counted back from the flags.
    struct Block {
        // An entry's value and flags side by side: a spin reads and writes both,
        // so they take one cache line, not two.
        struct Cell {
            int8_t value;
            uint8_t flags;
        };
        Cell cells[blockSize];
        // The numbers played: most methods cover as many numbers every spin, so a
        // block keeps one count until an entry differs, then one per entry.
        uint8_t commonPlayed = 0;
        std::unique_ptr<uint8_t[]> played;
    };

    // The newest block from the address kept at hand, the others from the list.
    const Block &block(qsizetype index) const
    {
        const size_t k = size_t(index >> blockBits);
        return k + 1 == m_blocks.size() ? *m_newest : *m_blocks[k];
    }
    Block &block(qsizetype index) { return const_cast<Block &>(std::as_const(*this).block(index)); }
    // A block's numbers-played column (null when it has none) and common count;
    // the newest block's from the copies at hand.
    uint8_t *playedColumn(const Block &b) const { return &b == m_newest ? m_newestPlayed : b.played.get(); }
    uint8_t commonPlayed(const Block &b) const { return &b == m_newest ? m_newestCommon : b.commonPlayed; }
    int playedAt(const Block &b, qsizetype i) const
    {
        const uint8_t *column = playedColumn(b);
        return column ? column[i] : commonPlayed(b);
    }
    /// Points m_newest and its copies at the last block.
    void takeNewestFromList();
    // Out of line, so that the column reads stay small enough to inline.
    KTStateEntry wideEntry(qsizetype index) const;
    double olderTendance(qsizetype index) const;
    int gapBefore(qsizetype index) const;
    void store(qsizetype index, const KTStateEntry &entry);
    // append's and setLastTendanceAndFlags' other entries.
    void appendEntry(const KTStateEntry &entry);
    void rewriteEntry(qsizetype index, double tendanceValue, int flags);
#ifndef QT_NO_DEBUG
    // Debug builds (the sanitizer suites) check that the tendance leaving the ring
    // is worked out again to the same bits.
    void checkLeavingTendance() const;
#endif

    // What the rare paths read: older tendances and where they come from.
    struct Cold {
        QHash<qsizetype, double> pinnedTendances;
        const void *tendanceOwner = nullptr;
        TendanceSource tendanceSource = nullptr;
    };

    std::vector<std::unique_ptr<Block>> m_blocks;
    qsizetype m_size = 0;
    QHash<qsizetype, KTStateEntry> m_wide;
    // The newest tendances, a ring indexed by entry: entries size - held ... size - 1.
    std::unique_ptr<double[]> m_tendances;
    // The last block, and copies of its numbers-played column and common count
    // (null and 0 without blocks): a spin appends to that block, and reading them
    // here spares it the list's line and the block's last line, two more lines
    // to wait for in a pass over thousands of states.
    Block *m_newest = nullptr;
    uint8_t *m_newestPlayed = nullptr;
    int m_tendancesHeld = 0;
    uint8_t m_newestCommon = 0;
    std::unique_ptr<Cold> m_cold;
};

} // namespace KT
