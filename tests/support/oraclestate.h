#pragma once

// The straightforward statistics of a method state, kept as the reference that
// the engine's incremental KTMethodState is checked against: every query walks
// the whole history, every spin rebuilds the histogram and the balance curves.

#include "ktenums.h"
#include "ktmethod.h"
#include "ktmethodcontext.h"
#include "ktmethodstate.h"
#include "ktstatrules.h"

#include <QList>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace KT::Testing {

/// The oracle records the engine's own entries.
using OracleEntry = KTStateEntry;

/// The block and dominant gaps as the rule reads, every window summed on its own
/// (what KTStatRules::findBlock must give).
KTStatRules::Block literalBlock(std::span<const int> histogram, int recorded, const KTStatRules::BlockRule &rule);


/// A method's record and statistics: one history entry per spin in which it
/// played, and from that the gaps, the block and dominant gaps, the tendance,
/// the score and the signal bits. Owns its method.
///
/// Readers must hold the method's mutex (`method()->mutex()`); the operations
/// that change the state take it themselves.
class OracleState
{
public:
    // The state's own bits and record of the trend signal, so that both read alike.
    using CacheBit = KTMethodState::CacheBit;
    using SignalBit = KTMethodState::SignalBit;
    using VisibilityBit = KTMethodState::VisibilityBit;
    using enum KTMethodState::CacheBit;
    using enum KTMethodState::SignalBit;
    using enum KTMethodState::VisibilityBit;
    using TrendSignal = KTMethodState::TrendSignal;

    OracleState(std::unique_ptr<KTMethod> method, int methodId, double scoreOffset);
    ~OracleState();

    OracleState(const OracleState &) = delete;
    OracleState &operator=(const OracleState &) = delete;

    KTMethod *method() const { return m_method.get(); }

    // --- record ----------------------------------------------------------
    const QList<OracleEntry> &history() const { return m_history; }
    const QList<int> &ecartHistogram() const { return m_ecartHistogram; }
    const QList<int> &dominantEcarts() const { return m_dominantEcarts; }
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
    /// Length of the short-term window: the last min(shortTermCount, n) entries
    /// when capped, else n modulo shortTermCount.
    int shortTermWindow() const;
    double winPercent() const;
    double coveragePercent() const;
    /// g < 0 stands for the current écart.
    bool isInBlock(int g) const;
    bool isDominant(int g) const;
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

    /// The flat-stake balance curve of the history; the extended variant prolongs
    /// it flat by the open gap plus one points.
    QList<int> balanceCurve(bool extended) const;
    /// Tendance value of the current history (NaN when too short).
    double computeTendanceValue() const;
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
    /// Drops every cached value (the engine does this after a play cycle).
    void clearCache() const { m_cacheValid = 0; }

    // --- per-spin operations ---------------------------------------------
    /// Records one result. replayIndex is -1 in live play, else the index of the
    /// result being replayed (the method then sees results 0 ... replayIndex).
    void addResult(int value, int replayIndex, const KTGameSnapshot &game);
    /// Withdraws the newest result; game holds the results without it.
    void removeResult(int value, const KTGameSnapshot &game);
    /// Forgets every statistic; the method sees no result.
    void rebuild(bool deactivate, const KTGameSnapshot &game);
    /// Lets the method recompute its items only.
    void refreshItems(const KTGameSnapshot &game);

    // --- settings --------------------------------------------------------
    int nbBlockDom() const { return m_nbBlockDom; }
    void setNbBlockDom(int count);
    int customBlockMin() const { return m_customBlockMin; }
    void setCustomBlockMin(int gap);
    int customBlockMax() const { return m_customBlockMax; }
    void setCustomBlockMax(int gap);
    bool useCustomBlock() const { return m_useCustomBlock; }
    void setUseCustomBlock(bool on);
    int ecartNotif() const { return m_ecartNotif; }
    void setEcartNotif(int gap);
    bool useNotif() const { return m_useNotif; }
    void setUseNotif(bool on);
    bool addZero() const { return m_addZero; }
    void setAddZero(bool on);
    bool active() const { return m_active; }
    void setActive(bool on);
    double scoreOffset() const { return m_scoreOffset; }
    void setScoreOffset(double offset);
    double scoreThreshold() const { return m_scoreThreshold; }
    void setScoreThreshold(double threshold);
    bool isPlein() const { return m_isPlein; }
    void setIsPlein(bool on);
    /// Sets isPlein and addZero for a caller that already holds the method's
    /// mutex (an automatic method taking over the flags of the method it copies).
    void adoptPlayFlagsLocked(bool isPlein, bool addZero);
    unsigned visibilityMask() const { return m_visibilityMask; }
    void setVisibility(unsigned bits, bool on);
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

    // Markers written by the automatic methods on the states they examine.
    bool chosenByRatio() const { return m_chosenByRatio; }
    void setChosenByRatio(bool on) { m_chosenByRatio = on; }
    bool chosenByTendance() const { return m_chosenByTendance; }
    void setChosenByTendance(bool on) { m_chosenByTendance = on; }

private:
    struct Playing {
        int count = 0;          // > 0 when the method has something on the table
        int numbersPlayed = 0;  // covered numbers (plus zero when added)
    };

    static constexpr size_t cacheSlot(CacheBit bit) { return size_t(std::countr_zero(unsigned(bit))); }

    Playing playing() const;
    int computeCurrentEcart() const;
    int computeLargestEcart() const;
    int computeTendanceWalk(bool needBalanceBit) const;
    void computeBlocks(bool full);
    void ensureShortTermLists() const;
    void ensureExcessLists() const;
    void callMethod(const KTGameSnapshot &game, int visibleCount, auto &&call);
    template<typename Visit>
    void forEachClosedGap(Visit &&visit) const;
    template<typename T>
    void updateBlockSetting(T &field, T value);
    template<typename T>
    void updateSetting(T &field, T value);

    QList<OracleEntry> m_history;
    QList<int> m_ecartHistogram;
    QList<int> m_dominantEcarts;
    mutable QList<int> m_excessHistogram;
    mutable QList<int> m_excessEcarts;
    mutable QList<int> m_shortTermEcarts;
    mutable QList<int> m_shortTermTendances;
    int m_histogramCap = 30;
    int m_nbBlockDom = 2;
    int m_blockMin = 0;
    int m_blockMax = 0;
    bool m_active = false;
    unsigned m_visibilityMask = VisiblePro;
    bool m_addZero = false;
    bool m_isPlein = false;
    bool m_chosenByRatio = false;
    bool m_chosenByTendance = false;
    int m_numbersPlayedTotal = 0;
    int m_wins = 0;
    int m_neutralSpins = 0;
    bool m_useNotif = false;
    int m_ecartNotif = 6;
    bool m_useCustomBlock = false;
    int m_customBlockMin = 0;
    int m_customBlockMax = 0;
    int m_wheelSize = 37;
    int m_seriesPayout = 35;
    double m_scoreOffset = 0.0;
    double m_scoreThreshold = 4.0;
    std::unique_ptr<KTMethod> m_method;
    mutable bool m_excessDirty = true;
    bool m_shortTermCapped = true;
    mutable bool m_shortTermDirty = true;
    mutable std::array<int, 12> m_cache{};
    mutable unsigned m_cacheValid = 0;
    unsigned m_signalMask = 0;
    int m_shortTermCount = 50;
    const KTStatsConfig *m_config = &KTStatsConfig::sharedDefault();
    // One bit per result seen since the last rebuild: whether it produced a
    // history entry. A withdrawal only removes an entry that belongs to the
    // withdrawn result, even when an older entry holds the same value.
    std::vector<bool> m_spinRecorded;
};

} // namespace KT::Testing
