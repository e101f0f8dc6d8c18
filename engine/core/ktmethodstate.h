#pragma once

#include "ktbalancecurve.h"
#include "ktbitlist.h"
#include "ktenums.h"
#include "ktmethod.h"
#include "ktmethodcontext.h"
#include "ktrecentwins.h"
#include "ktstatehistory.h"
#include "ktstatrules.h"
#include "ktstatsconfig.h"
#include "ktwindowcounts.h"

#include <QList>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace KT {

class KTMethodInterface;

/// A method's record and statistics: one history entry per spin in which it
/// played, and from that the gaps, the block and dominant gaps, the tendance,
/// the score and the signal bits. Owns its method.
///
/// A spin costs the same whatever the length of the history: the gap histogram,
/// the current and largest gaps and the sums that place the balance curves are
/// kept up to date entry by entry, the curves are rebuilt only over the points
/// that the regressions read, and the walks over the newest wins start from a
/// short list of their positions. A withdrawal recomputes all of it from the
/// history.
///
/// Readers must hold the method's mutex (`method()->mutex()`); the operations
/// that change the state take it themselves.
class KTMethodState
{
public:
    /// Bits of `cacheValid`, one per cached derived value.
    enum CacheBit : unsigned {
        RankingScoresCache = 0x1,
        ListFlagsCache = 0x2,
        CurrentEcartCache = 0x4,
        LargestEcartCache = 0x8,
        ShortTermWinsCache = 0x10,
        ChartTendanceCache = 0x20,
        EcartNotifCache = 0x40,
        DetectionFlagsCache = 0x80,
        CompteurMECache = 0x100,
        NbTendanceUpCache = 0x200,
        ChartTendanceCountCache = 0x800,
    };

    /// Engine signal switches as held in `signalMask`.
    enum SignalBit : unsigned {
        SignalDouble0 = 1,
        SignalBlocks = 2,
        SignalEcartMax = 4,
        SignalTendanceBack = 8,
        SignalBlocDominantConfirme = 32,
        SignalCompteurME = 64,
        SignalScores = 128,
    };

    /// Play-mode bits of `visibilityMask`.
    enum VisibilityBit : unsigned {
        VisiblePro = 1,
        VisibleQuick = 2,
        VisibleSplit = 4,
    };

    using TrendSignal = KTTrendSignal;

    KTMethodState(std::unique_ptr<KTMethod> method, int methodId, double scoreOffset);
    ~KTMethodState();

    KTMethodState(const KTMethodState &) = delete;
    KTMethodState &operator=(const KTMethodState &) = delete;

    KTMethod *method() const { return m_method.get(); }

    // --- record ----------------------------------------------------------
    const KTStateHistory &history() const { return m_history; }
    QList<int> ecartHistogram() const { return {m_ecartHistogram.begin(), m_ecartHistogram.end()}; }
    QList<int> dominantEcarts() const { return {m_dominantEcarts.begin(), m_dominantEcarts.end()}; }
    const QList<int> &excessHistogram() const;
    const QList<int> &excessEcarts() const;
    const QList<int> &shortTermEcarts() const;
    const QList<int> &shortTermTendances() const;
    int histogramCap() const { return m_histogramCap; }
    int blockMin() const { return m_blockMin; }
    int blockMax() const { return m_blockMax; }
    int numbersPlayedTotal() const { return m_numbersPlayedTotal; }
    int wins() const { return m_wins; }
    int neutralSpins() const { return m_neutralSpins; }

    // --- queries ---------------------------------------------------------
    int currentEcart() const;
    int largestEcart() const;
    double ecartMoyen() const;
    double shortTermEcartMoyen() const;
    /// Won and neutral entries in the short-term window.
    int shortTermWinCount() const { return m_window.wins; }
    int shortTermNeutralCount() const { return m_window.neutral; }
    /// Length of the short-term window: the last min(shortTermCount, n) entries
    /// when capped, else n modulo shortTermCount.
    int shortTermWindow() const
    {
        const int n = int(m_history.size());
        if (m_shortTermCapped)
            return std::clamp(m_shortTermCount, 0, n);
        // Uncapped, the window restarts every shortTermCount entries.
        return m_shortTermCount > 0 ? n % m_shortTermCount : 0;
    }
    double winPercent() const;
    // Inline, as the scores of every state read it after each spin.
    double coveragePercent() const
    {
        if (m_history.isEmpty() || m_wheelSize == 0)
            return 0.0;
        return (double(m_numbersPlayedTotal) / double(m_history.size())) / double(m_wheelSize) * 100.0;
    }
    /// g < 0 stands for the current écart.
    bool isInBlock(int g) const
    {
        if (g < 0)
            g = currentEcart();
        return m_blockMin <= g && g <= m_blockMax;
    }
    bool isDominant(int g) const
    {
        if (g < 0)
            g = currentEcart();
        if (!isInBlock(g))
            return false;
        return g < 64 ? (m_dominantMask >> g) & 1 : m_dominantEcarts.contains(g);
    }
    KTTendance tendanceOf(double x) const;
    double tendancePercentOf(double x) const;
    /// Tendance class and percent of the newest entry (none / 0.5 when empty).
    KTTendance tendance() const;
    double tendancePercent() const;
    int confirmedDominantCount(int skip, int wanted) const;
    int recentOutOfBlockWins() const;
    int compteurME() const;
    int nbTendanceUp() const;
    double score() const;
    /// The gap notification is on and the current écart has reached its gap.
    /// Kept up to date by every change of the state, so that it can be read
    /// without the method's mutex (the engine looks at every state after a spin).
    bool notifGapReached() const { return m_notifGapReached.load(std::memory_order_relaxed); }

    /// The flat-stake balance curve of the history; the extended variant prolongs
    /// it flat by the open gap plus one points.
    QList<int> balanceCurve(bool extended) const;
    /// Tendance value of the current history (NaN when too short).
    double computeTendanceValue() const;
    /// The tendance values of the entries from ... to - 1, oldest first: what a
    /// chart of the whole history reads, worked out in one walk instead of
    /// entry by entry.
    void tendanceValues(qsizetype from, qsizetype to, QList<double> &out) const;
    /// Trend signal and last balance of the current history.
    TrendSignal computeTrendSignal() const;

    /// A derived value cached until the next change of the state. Callers hold the
    /// method's mutex; the value is computed once and its bit set in `cacheValid`.
    template<typename Compute>
    int cachedValue(CacheBit bit, Compute &&compute) const
    {
        const size_t slot = cacheSlot(bit);
        if (!(m_cacheValid & bit)) {
            m_cache[slot] = compute();
            m_cacheValid |= bit;
        }
        return m_cache[slot];
    }
    unsigned cacheValid() const { return m_cacheValid; }

    // --- scores for the automatic methods ------------------------------------
    // An automatic method registers the sorts it ranks this state by; the engine
    // has the scores worked out right after each result, on the worker thread
    // that updated the state, and the automatic method reads them back. They
    // are kept like the cached values, until the next change of the state.
    static constexpr int maxRankingSorts = 4;
    /// Registers a sort type (takes the mutex): its slot, the index among the
    /// registered sorts, or -1 when the list is full.
    int addRankingSort(int sortType);
    /// The registered sort types. Callers hold the method's mutex.
    std::span<const int> rankingSorts() const { return {m_ranking.sorts.data(), size_t(m_ranking.sortCount)}; }
    /// Stores the scores of the first count registered sorts, in their order.
    /// Callers hold the method's mutex.
    void setRankingScores(const double *scores, int count) const;
    /// The stored score by sortType, or nothing when it is not stored since the
    /// last change. Callers hold the method's mutex.
    std::optional<double> rankingScore(int sortType) const;
    /// The same without the lock, for the thread that plays the spins, after the
    /// pass that worked the scores out: only that pass writes them, and any change
    /// of the state since (a setting on another thread included) withdraws them.
    std::optional<double> publishedRankingScore(int sortType) const;
    /// The published scores, one per slot, into out (maxRankingSorts of them);
    /// how many (0 when none are published). For the pass that worked them out.
    int publishedRankingScores(double *out) const
    {
        if (m_ranking.sortCount == 0 || !m_ranking.published.load(std::memory_order_acquire))
            return 0;
        std::copy_n(m_ranking.scores.begin(), m_ranking.scoreCount, out);
        return m_ranking.scoreCount;
    }
    /// Counts the changes that a ranking board cannot see: a change other than
    /// a spin of a state with registered sorts, and a state switched on or off
    /// other than by its spin. A board written during a pass serves nothing
    /// once this moved.
    static uint64_t boardChanges() { return s_boardChanges.load(std::memory_order_relaxed); }
    /// Drops every cached value (the engine does this after an import and after
    /// changes of its own to many states; a spin clears the states it changes).
    void clearCache() const { invalidateCache(); }

    // --- per-spin operations ---------------------------------------------
    /// Asks the processor for the memory a spin's evaluation reads, without
    /// waiting for it. A state's data is spread over several heap blocks, and a
    /// pass over thousands of states otherwise waits on each in turn: a pass
    /// calls stage 0 (the state itself) a few states ahead, then stage 1 (the
    /// blocks it points to) and stage 2 (the blocks those point to), each one
    /// state closer, so that every stage reads only pointers already at hand.
    /// The result about to be added, when given (else -1), spares the states it
    /// does not win what only a win reads.
    void prefetch(int stage, int result = -1) const;
    /// The same for what an automatic method reads of a candidate.
    void prefetchRanking() const;
    /// Records one result. replayIndex is -1 in live play, else the index of the
    /// result being replayed (the method then sees results 0 ... replayIndex).
    /// thenLocked, when given, is called on the updated state before its mutex is
    /// let go (one lock for both: taking and letting go of a lock waits for
    /// every write before it to reach memory).
    void addResult(int value, int replayIndex, const KTGameSnapshot &game,
                   void (*thenLocked)(const KTMethodState *) = nullptr);
    /// Withdraws the newest result; game holds the results without it.
    void removeResult(int value, const KTGameSnapshot &game);
    /// Forgets every statistic; the method sees no result.
    void rebuild(bool deactivate, const KTGameSnapshot &game);
    /// Lets the method recompute its items only.
    void refreshItems(const KTGameSnapshot &game);

    // --- settings (a setter that answers says whether the value changed) -----
    int nbBlockDom() const { return m_nbBlockDom; }
    bool setNbBlockDom(int count);
    int customBlockMin() const { return m_customBlockMin; }
    bool setCustomBlockMin(int gap);
    int customBlockMax() const { return m_customBlockMax; }
    bool setCustomBlockMax(int gap);
    bool useCustomBlock() const { return m_useCustomBlock; }
    bool setUseCustomBlock(bool on);
    int ecartNotif() const { return m_ecartNotif; }
    bool setEcartNotif(int gap);
    bool useNotif() const { return m_useNotif; }
    bool setUseNotif(bool on);
    bool addZero() const { return m_addZero; }
    bool setAddZero(bool on);
    /// Needs no lock: the engine's bet collection passes over the inactive
    /// states without taking their locks (written under the lock all the same).
    bool active() const { return m_active.load(std::memory_order_relaxed); }
    bool setActive(bool on);
    double scoreOffset() const { return m_scoreOffset; }
    void setScoreOffset(double offset);
    double scoreThreshold() const { return m_scoreThreshold; }
    void setScoreThreshold(double threshold);
    bool isPlein() const { return m_isPlein; }
    bool setIsPlein(bool on);
    /// Sets isPlein and addZero for a caller that already holds the method's
    /// mutex (an automatic method taking over the flags of the method it copies).
    void adoptPlayFlagsLocked(bool isPlein, bool addZero);
    unsigned visibilityMask() const { return m_ranking.visibility.load(std::memory_order_relaxed); }
    bool setVisibility(unsigned bits, bool on);
    unsigned signalMask() const { return m_signalMask; }
    void setSignalMask(unsigned mask);
    int shortTermCount() const { return m_shortTermCount; }
    void setShortTermCount(int count);
    bool shortTermCapped() const { return m_shortTermCapped; }
    void setShortTermCapped(bool capped);
    int wheelSize() const { return m_wheelSize; }
    int seriesPayout() const { return m_seriesPayout; }
    const KTStatsConfig *config() const { return m_config; }
    /// nullptr selects the shared default.
    void setConfig(const KTStatsConfig *config);

    // Markers written by the automatic methods on the states they examine. They
    // are atomic and need no lock: an automatic method writes them on every
    // state while holding its own mutex, and taking another state's mutex there
    // would nest two method mutexes (two automatic methods, opposite orders).
    // A marker is written only when it changes: the line it shares is read by the
    // workers and the automatic methods every spin.
    bool chosenByRatio() const { return m_ranking.chosenByRatio.load(std::memory_order_relaxed); }
    void setChosenByRatio(bool on) { setMarker(m_ranking.chosenByRatio, on); }
    bool chosenByTendance() const { return m_ranking.chosenByTendance.load(std::memory_order_relaxed); }
    void setChosenByTendance(bool on) { setMarker(m_ranking.chosenByTendance, on); }

private:
    struct Playing {
        int count = 0;          // > 0 when the method has something on the table
        int numbersPlayed = 0;  // covered numbers (plus zero when added)
    };

    static void setMarker(std::atomic<bool> &marker, bool on)
    {
        if (marker.load(std::memory_order_relaxed) != on)
            marker.store(on, std::memory_order_relaxed);
    }
    // After any change of the history or of the notification settings. The gap
    // is not read for the many states whose notification stays off.
    void updateNotifGapReached()
    {
        if (m_useNotif || m_notifGapReached.load(std::memory_order_relaxed))
            setMarker(m_notifGapReached, m_useNotif && m_currentEcart >= m_ecartNotif);
    }
    static constexpr size_t cacheSlot(CacheBit bit) { return size_t(std::countr_zero(unsigned(bit))); }
    // A spin's own change: the pass that makes it publishes the scores again.
    void invalidateCacheForSpin() const
    {
        m_cacheValid = 0;
        m_ranking.published.store(false, std::memory_order_relaxed);
    }
    // Any other change: a ranking board that holds this state's scores is told.
    void invalidateCache() const
    {
        invalidateCacheForSpin();
        if (m_ranking.sortCount > 0)
            countBoardChange();
    }
    static void countBoardChange() { s_boardChanges.fetch_add(1, std::memory_order_relaxed); }
    static inline std::atomic<uint64_t> s_boardChanges = 0;

    Playing playing() const;
    KTCurveShape currentShape() const { return {m_history.size(), m_wins, m_closedGapsSum, m_currentEcart}; }
    /// The balance curves of the history as it stands.
    KTBalanceCurves curves() const
    {
        return {m_history, currentShape(), m_numbersPlayedTotal, m_recentWins, m_playedCheckpoints,
                m_shapeCheckpoints, m_seriesPayout, m_config};
    }
    /// The tendance source of m_history.
    static double tendanceOfEntry(const void *state, qsizetype index);
    /// Visits the won entries before index `before`, from the newest backwards,
    /// while visit(index, ecart) is true.
    template<typename Visit>
    void forEachWinBackwards(qsizetype before, Visit &&visit) const
    {
        m_recentWins.forEachBackwards(m_history, m_wins, before, visit);
    }
    /// Adds the entry at `index` (the newest so far) to the running values.
    void countEntry(qsizetype index, const KTStateEntry &entry);
    /// Appends an entry and brings the running values up to date; undo, when
    /// given, gets what the entry changed in the curve ring.
    void recordEntry(const KTStateEntry &entry, KTCurveRingUndo *undo = nullptr);
    void ensureCurveRing() const;
    /// Recomputes every running value from the history.
    void recountFromHistory();
    void countGapInHistogram(int gap);
    /// Moves the short-term counts to the current window.
    void updateWindowCounts();
    bool slideWindowCounts(int newestFlags);
    void findBlock();
    int computeTendanceWalk(bool needBalanceBit) const;
    /// confirmedDominantCount(0, 1), kept between the changes it depends on.
    int confirmedDominant() const;
    /// Marks the lazy lists stale and finds the block and dominant gaps again.
    void computeBlocks();
    /// As computeBlocks, skipping the search when nothing it reads has changed.
    void updateBlocks();
    void ensureShortTermLists() const;
    void ensureExcessLists() const;
    void callMethod(const KTGameSnapshot &game, int visibleCount, auto &&call);
    template<typename Visit>
    void forEachClosedGap(Visit &&visit) const;
    template<typename T>
    bool updateBlockSetting(T &field, T value);
    template<typename T>
    bool updateSetting(T &field, T value);

    /// The entry the next spin's window takes out that its bits do not hold
    /// (-1 when they do), for the prefetch.
    qsizetype windowLeaverToRead() const { return m_window.leaverToRead(m_history.size()); }
    // What the block was last found from; it is found again only when one changes.
    struct BlockInputs {
        int wins = -1;
        int blockPercent = 0;
        bool maxFromDominant = false;
        friend bool operator==(const BlockInputs &, const BlockInputs &) = default;
    };
    // What the automatic methods read of a candidate without its lock, on one
    // cache line (the mask is atomic: a setting may change it meanwhile).
    struct alignas(64) Ranking {
        std::atomic<unsigned> visibility = VisiblePro;
        // Whether `scores` hold this state's scores since its last change.
        std::atomic<bool> published = false;
        int8_t sortCount = 0;
        int8_t scoreCount = 0;
        // The automatic methods' markers (see chosenByRatio).
        std::atomic<bool> chosenByRatio = false;
        std::atomic<bool> chosenByTendance = false;
        std::array<int, maxRankingSorts> sorts{};
        std::array<double, maxRankingSorts> scores{};
        int indexOf(int sortType) const
        {
            for (int i = 0; i < sortCount; ++i) {
                if (sorts[size_t(i)] == sortType)
                    return i;
            }
            return -1;
        }
    };
    static_assert(sizeof(Ranking) == 64);

    // The members in the order of the cache lines a spin touches (64 bytes a
    // line, the state on a line boundary): a pass over thousands of states
    // waits on memory, so what a spin touches is packed into the fewest lines,
    // which prefetch asks for:
    //   lines 0 to 4    what every spin reads and writes, up to the curve ring's header;
    //   lines 5 to 8    the ring's points, of which a spin touches two or three;
    //   line 9          the cache and the block settings;
    //   line 10         the ranking line;
    //   lines 11 to 15  what only a win reads and writes;
    //   then            what a spin leaves alone.
    // checkLayout() holds each line: a member that moves fails the build.
    KTStateHistory m_history;
    std::unique_ptr<KTMethod> m_method;
    KTMethodInterface *m_algorithm; // m_method's algorithm, if it has one
    const KTStatsConfig *m_config = &KTStatsConfig::sharedDefault();
    int m_currentEcart = 0;        // non-neutral entries after the newest win
    int m_largestEcart = 0;        // largest closed gap
    qint64 m_closedGapsSum = 0;    // sum of the closed gaps
    int m_numbersPlayedTotal = 0;
    int m_wins = 0;
    int m_neutralSpins = 0;
    int m_blockMin = 0;
    int m_blockMax = 0;
    int m_shortTermCount = 50;
    int m_wheelSize = 37;
    int m_seriesPayout = 35;
    double m_scoreOffset = 0.0;
    mutable unsigned m_cacheValid = 0;
    unsigned m_signalMask = 0;
    std::atomic<bool> m_active = false;
    bool m_addZero = false;
    bool m_isPlein = false;
    bool m_shortTermCapped = true;
    mutable bool m_excessDirty = true;
    mutable bool m_shortTermDirty = true;
    bool m_useNotif = false;
    std::atomic<bool> m_notifGapReached = false; // see notifGapReached()
    // confirmedDominantCount(0, 1), read twice a spin: it changes only with a win
    // or a new block (-1: to be worked out again).
    mutable int m_confirmedDominant = -1;
    quint64 m_dominantMask = 0; // bit g set when m_dominantEcarts holds g (0 ... 63)
    KTWindowCounts m_window;
    // One bit per result seen since the last rebuild: whether it produced a
    // history entry. A withdrawal only removes an entry that belongs to the
    // withdrawn result, even when an older entry holds the same value.
    KTBitList m_spinRecorded;
    BlockInputs m_blockInputs;
    int m_histogramCap = 30;
    mutable KTCurveRing m_curveRing; // its header ends line 4, its points fill lines 5 to 8

    mutable std::array<int, 12> m_cache{};
    int m_nbBlockDom = 2;
    bool m_useCustomBlock = false;
    int m_customBlockMin = 0;
    int m_customBlockMax = 0;
    mutable Ranking m_ranking;

    // What a win reads and writes.
    KTRecentWins m_recentWins;
    // The histogram's largest window sums, kept as its cells rise.
    KTStatRules::LargestSums m_largestSums;
    // Inline, as the dominant gaps below: its cells stop at m_histogramCap.
    QVarLengthArray<int, 32> m_ecartHistogram;
    // Inline: found again after most wins, when a list of its own would be one
    // more block of memory to wait for.
    QVarLengthArray<int, 16> m_dominantEcarts;

    // What a spin leaves alone: the checkpoints that the curves' walks back
    // start from, settings read now and then, and the lazily built lists.
    KTPlayedCheckpoints m_playedCheckpoints;
    KTShapeCheckpoints m_shapeCheckpoints;
    int m_ecartNotif = 6;
    double m_scoreThreshold = 4.0;
    mutable QList<int> m_excessHistogram;
    mutable QList<int> m_excessEcarts;
    mutable QList<int> m_shortTermEcarts;
    mutable QList<int> m_shortTermTendances;

    // The lines of the members above, in the comment's order. offsetof on a
    // type that is not standard-layout (the state holds library types) is
    // conditionally supported; the compilers we build with support it for a
    // type without virtual bases, and say so by a warning that is off here.
    static constexpr size_t line(size_t n) { return n * 64; }
    static void checkLayout()
    {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
        static_assert(alignof(KTMethodState) == 64, "the state starts on a line");
        // The parts, each of which the lines count on.
        static_assert(sizeof(KTStateHistory) == 80, "the history fills line 0 and the start of line 1");
        static_assert(sizeof(KTWindowCounts) == 40 && sizeof(KTBitList) == 40 && sizeof(BlockInputs) == 12,
                      "the window counts, the recorded spins and the block inputs fill lines 3 and 4");
        static_assert(sizeof(KTCurveRing) == 32 + 64 * 4 && offsetof(KTCurveRing, points) == 32,
                      "the ring: a 32-byte header, then its points on four lines");
        static_assert(sizeof(KTRecentWins) == 24 && sizeof(KTStatRules::LargestSums) == 48,
                      "the newest wins and the largest sums fill line 11 and the start of line 12");
        // Lines 0 to 4: the header of the ring ends line 4.
        static_assert(offsetof(KTMethodState, m_histogramCap) + sizeof(int) == offsetof(KTMethodState, m_curveRing)
                          && offsetof(KTMethodState, m_curveRing) == line(5) - offsetof(KTCurveRing, points),
                      "what every spin reads and writes fills lines 0 to 4, the ring's header last");
        // Lines 5 to 8: the ring's points.
        static_assert(offsetof(KTMethodState, m_curveRing) + offsetof(KTCurveRing, points) == line(5)
                          && offsetof(KTMethodState, m_curveRing) + sizeof(KTCurveRing) == line(9),
                      "the ring's points fill lines 5 to 8");
        // Line 9: the cache and the block settings.
        static_assert(offsetof(KTMethodState, m_cache) == line(9)
                          && offsetof(KTMethodState, m_customBlockMax) + sizeof(int) <= line(10),
                      "the cache and the block settings fill line 9");
        // Line 10: the ranking line.
        static_assert(offsetof(KTMethodState, m_ranking) == line(10), "the ranking line is line 10");
        // Lines 11 to 15: what a win reads and writes.
        static_assert(offsetof(KTMethodState, m_recentWins) == line(11)
                          && offsetof(KTMethodState, m_dominantEcarts) + sizeof(m_dominantEcarts) <= line(16),
                      "what a win reads and writes fills lines 11 to 15");
#pragma GCC diagnostic pop
    }
};

} // namespace KT
