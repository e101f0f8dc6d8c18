/*
 * Keeps one method's running statistics over its history of spin entries: wins, the current and
 * largest gaps, the histogram of closed gaps, the block and its dominant gaps, balance curves with
 * their tendance values, and ranking scores published for the automatic methods. addResult, under
 * the method's mutex, builds an entry from the method's current table, records it (the counters,
 * the short-term window and the curve ring are updated step by step), works out its tendance and
 * late flags, refreshes the block, and then drives the method's algorithm through processResult
 * and computeItems. removeResult and rebuild recount everything from the stored history and then
 * undo, replay or reset the algorithm. The short-term and excess lists are rebuilt on their first
 * read after their dirty flag is set, and each setter takes the mutex, changes its field, then
 * searches the block again or drops the cached values as the field requires.
 */
#include "ktmethodstate.h"

#include "ktmethodinterfaces.h"
#include "ktprefetch.h"
#include "ktstatrules.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <limits>

namespace KT {

namespace {

// Marks a tendance that is absent or not yet worked out; every comparison with it is false, so the
// "up" threshold tests below treat it as not up.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

// ---------------------------------------------------------------------------
// State

KTMethodState::KTMethodState(std::unique_ptr<KTMethod> method, int methodId, double scoreOffset)
    : m_method(std::move(method))
    , m_algorithm(dynamic_cast<KTMethodInterface *>(m_method.get()))
    , m_shortTermCount(KTStatsConfig::sharedDefault().shortTermCount)
    , m_wheelSize(KTStatsConfig::sharedDefault().wheelSize)
    , m_seriesPayout(KTStatsConfig::sharedDefault().seriesPayout)
    , m_scoreOffset(scoreOffset)
    , m_isPlein(m_method->isPlein())
    , m_nbBlockDom(m_method->maxDomBlocks())
    , m_ecartNotif(m_method->ecartNotif())
{
    m_method->setMethodId(methodId);
    // The history asks tendanceOfEntry, with this state as its first argument, whenever it needs
    // an entry's tendance.
    m_history.setTendanceSource(this, &KTMethodState::tendanceOfEntry);
    // Also stores m_blockInputs, so that updateBlocks can tell whether a later spin changed
    // anything the search reads.
    computeBlocks(); // an empty record has no block: 0 ... -1
}

KTMethodState::~KTMethodState() = default;

// ---------------------------------------------------------------------------
// Running values

inline void KTMethodState::countGapInHistogram(int gap)
{
    // Gaps above m_histogramCap all share its last cell: with a cap of 20, gaps of 20 and of 27
    // both count in cell 20.
    const qsizetype cell = std::min(gap, m_histogramCap);
    while (m_ecartHistogram.size() <= cell) // new cells start at zero
        m_ecartHistogram.append(0);
    ++m_ecartHistogram[cell];
    // The largest sums follow a raised cell; new cells change which windows
    // exist, and the next block search works them out again.
    if (m_largestSums.cells == m_ecartHistogram.size())
        KTStatRules::raiseCell(m_largestSums, {m_ecartHistogram.constData(), size_t(m_ecartHistogram.size())}, cell);
    else
        m_largestSums.cells = -1;
}

// Inlined, as recordEntry is into the spin's step: every state runs both every spin.
[[gnu::always_inline]] inline void KTMethodState::countEntry(qsizetype index, const KTStateEntry &entry)
{
    // Both checkpoint sets are given the totals as they stood before this entry, keyed by the
    // index the entry takes.
    m_playedCheckpoints.add(index, m_numbersPlayedTotal);
    m_shapeCheckpoints.add({index, m_wins, m_closedGapsSum, m_currentEcart});
    m_numbersPlayedTotal += entry.numbersPlayed;
    m_wins += entry.won() ? 1 : 0;
    m_neutralSpins += entry.neutral() ? 1 : 0;

    // A trace: loss, neutral, loss, win leaves m_currentEcart at 1, 1, 2; the win then closes a
    // gap of 2, adds 2 to m_closedGapsSum and counts one in histogram cell 2.
    if (entry.won()) {
        // The running gap is the gap this win closed.
        const int gap = m_currentEcart;
        m_largestEcart = std::max(m_largestEcart, gap);
        m_closedGapsSum += gap;
        countGapInHistogram(gap);
        m_recentWins.add(index, entry.ecart);
        // A new win can change the dominant pattern, so the kept count goes back to -1 and
        // confirmedDominant works it out again.
        m_confirmedDominant = -1;
        m_currentEcart = 0;
    } else if (!entry.neutral()) {
        // A neutral spin neither closes nor lengthens the running gap.
        ++m_currentEcart;
    }
}

[[gnu::always_inline]] inline void KTMethodState::recordEntry(const KTStateEntry &entry, KTCurveRingUndo *undo)
{
    // The shape must be taken before the entry is counted: extendCurveRing extends the ring from
    // it and writes what it changed into undo, which addResult uses to see the ring as it stood
    // before.
    const KTCurveShape before = currentShape();
    // The index passed is the one the entry will take once appended.
    countEntry(m_history.size(), entry);
    m_history.append(entry);
    // A slide adjusts the counts by the entry that enters and the one that leaves; when it cannot
    // slide, moveTo counts the window again over the history.
    if (!slideWindowCounts(entry.flags))
        updateWindowCounts();
    if (m_curveRing.valid) // else rebuilt when next read
        curves().extendCurveRing(m_curveRing, before, entry.flags, entry.numbersPlayed, undo);
}

void KTMethodState::ensureCurveRing() const
{
    if (!m_curveRing.valid)
        curves().fillCurveRing(m_curveRing, currentShape());
}

// Clears every running value and replays countEntry over each stored entry, so the counters always
// match the history, whatever was removed.
void KTMethodState::recountFromHistory()
{
    m_numbersPlayedTotal = m_wins = m_neutralSpins = 0;
    m_currentEcart = m_largestEcart = 0;
    m_closedGapsSum = 0;
    m_ecartHistogram.clear();
    // -1 makes the next block search compute the largest sums from the whole histogram.
    m_largestSums.cells = -1;
    m_playedCheckpoints.clear();
    m_shapeCheckpoints.clear();
    m_recentWins.clear();
    m_confirmedDominant = -1;
    for (qsizetype i = 0; i < m_history.size(); ++i)
        countEntry(i, m_history.storedAt(i));
    // The window is emptied first, so moveTo counts it from scratch.
    m_window = {};
    updateWindowCounts();
    m_curveRing.valid = false;
}

// The window's usual step is a slide; any other (a new window size) moves it.
inline bool KTMethodState::slideWindowCounts(int newestFlags)
{
    const qsizetype end = m_history.size();
    return m_window.slide(end - shortTermWindow(), end, newestFlags);
}

inline void KTMethodState::updateWindowCounts()
{
    const qsizetype end = m_history.size();
    m_window.moveTo(m_history, end - shortTermWindow(), end);
}

// ---------------------------------------------------------------------------
// Queries

KTMethodState::Playing KTMethodState::playing() const
{
    // Works out how many numbers the method covers and how many bets its table holds.
    const int numberCount = m_method->numberCount();
    const int itemCount = m_method->itemCount();
    // Zero is added only when the method covers some number and 0 is not among them: numbers {1,
    // 2, 3} with addZero give 4, while {0, 1} stay at 2.
    const bool zeroAdded = m_addZero && numberCount > 0 && !m_method->hasNumber(0);

    Playing result;
    result.numbersPlayed = numberCount + (zeroAdded ? 1 : 0);
    if (m_isPlein) {
        result.count = result.numbersPlayed;
    } else {
        // A non-plein method with addZero always has zero on the table.
        const bool zeroItem = m_addZero && (itemCount == 0 || !m_method->items().contains(KTBetItemID::N0));
        result.count = itemCount + (zeroItem ? 1 : 0);
    }
    return result;
}

template<typename Visit>
void KTMethodState::forEachClosedGap(Visit &&visit) const
{
    // Uses the same rule as countEntry, from the stored flags alone; the running gap after the
    // newest win is never visited.
    int gap = 0;
    for (qsizetype i = 0; i < m_history.size(); ++i) {
        const int flags = m_history.flagsAt(i);
        if (flags & KTStateEntry::Won) {
            visit(gap);
            gap = 0;
        } else if (!(flags & KTStateEntry::Neutral)) {
            ++gap;
        }
    }
}

int KTMethodState::currentEcart() const
{
    return cachedValue(CurrentEcartCache, [this] { return m_currentEcart; });
}

int KTMethodState::largestEcart() const
{
    return cachedValue(LargestEcartCache, [this] { return m_largestEcart; });
}

double KTMethodState::ecartMoyen() const
{
    // Neutral spins count among the losses here: 10 entries with 2 wins give 8 / 3, about 2.67,
    // and no losses at all give 1.0.
    const int losses = int(m_history.size()) - m_wins;
    return losses > 0 ? double(losses) / double(m_wins + 1) : 1.0;
}

double KTMethodState::shortTermEcartMoyen() const
{
    // The same formula over the short-term window: a window of 12 holding 3 wins gives 9 / 4 =
    // 2.25.
    const int w = shortTermWindow();
    const int wins = m_window.wins;
    const int losses = w - wins;
    return losses > 0 ? double(losses) / double(wins + 1) : 1.0;
}

double KTMethodState::winPercent() const
{
    // Neutral spins are left out of the divisor: 20 entries, 4 of them neutral, with 4 wins give
    // 25 percent.
    const int counted = int(m_history.size()) - m_neutralSpins;
    return counted > 0 ? double(m_wins) / double(counted) * 100.0 : 0.0;
}

KTTendance KTMethodState::tendanceOf(double x) const
{
    return KTStatRules::tendanceClass(x, m_scoreOffset, m_config->tendanceBand);
}

double KTMethodState::tendancePercentOf(double x) const
{
    return KTStatRules::tendanceShare(x, m_scoreOffset, m_config->tendanceBand);
}

KTTendance KTMethodState::tendance() const
{
    return m_history.isEmpty() ? KTTendance::none : tendanceOf(m_history.lastTendance());
}

double KTMethodState::tendancePercent() const
{
    return tendancePercentOf(m_history.isEmpty() ? notANumber : m_history.lastTendance());
}

int KTMethodState::confirmedDominantCount(int skip, int wanted) const
{
    // skip only raises the number of wins needed; with fewer than skip + 3 wins no pattern can
    // fit.
    if (m_wins < skip + 3)
        return 0;
    int dominantRun = 0; // consecutive dominant wins since the last pattern
    int found = 0;
    // Walks the wins from the newest and stops when the callback returns false; a pattern is two
    // dominant wins in a row with an older non-dominant win behind them.
    forEachWinBackwards(m_history.size(), [&](qsizetype, int ecart) {
        if (isDominant(ecart)) {
            // A third dominant win in a row ends the walk: newest first, D, D, D gives 0.
            if (dominantRun == 2 || found >= wanted)
                return false;
            ++dominantRun;
            return true;
        }
        if (found == 0) {
            // The newest pattern must start at the newest win: newest first, D, N stops at N with
            // 0, while D, D, N gives 1.
            if (dominantRun != 2)
                return false;
            found = 1;
        } else if (dominantRun == 2) {
            ++found;
        }
        if (found >= wanted)
            return false;
        dominantRun = 0;
        return true;
    });
    return found;
}

// Inlined, as the other reads of the spin's step: every state asks it after every spin.
[[gnu::always_inline]] inline int KTMethodState::confirmedDominant() const
{
    if (m_confirmedDominant < 0) {
        // The walk for one pattern stops at the third newest win: the pattern is
        // the two newest wins on dominant gaps after one that is not.
        const size_t held = m_recentWins.size();
        // With three wins held, the answer for one pattern reads straight off the three newest,
        // which gives the same result as the walk with wanted 1; otherwise the walk runs.
        if (m_wins >= 3 && held >= 3) {
            m_confirmedDominant = isDominant(m_recentWins[held - 1].ecart) && isDominant(m_recentWins[held - 2].ecart)
                                  && !isDominant(m_recentWins[held - 3].ecart);
        } else {
            m_confirmedDominant = confirmedDominantCount(0, 1);
        }
    }
    // In debug builds this checks that every path that changes the wins or the block also resets
    // the kept value to -1.
    Q_ASSERT_X(m_confirmedDominant == confirmedDominantCount(0, 1), "confirmedDominant",
               "a change of the wins or of the block did not drop the kept count");
    return m_confirmedDominant;
}

int KTMethodState::recentOutOfBlockWins() const
{
    // A running gap already above the block makes this 0, whatever the earlier wins were.
    if (m_currentEcart > m_blockMax)
        return 0;
    // The run of newest wins that closed a gap above the block; any other win ends it.
    int count = 0;
    // Counts at most 3: with a block max of 5 and the newest wins closing gaps of 8, 7 and 3, the
    // count is 2.
    forEachWinBackwards(m_history.size(), [&](qsizetype, int ecart) {
        if (ecart <= m_blockMax)
            return false;
        return ++count < 3;
    });
    return count;
}

int KTMethodState::computeTendanceWalk(bool needBalanceBit) const
{
    // Walk the newest entries while the tendance stays "up"; an entry's win counts
    // once the walk has moved on to the next older entry, so the oldest passed
    // entry is not counted.
    const double threshold = m_scoreOffset + m_config->tendanceBand;
    // At most the m_shortTermCount newest entries are walked; a negative count walks none.
    const qsizetype limit = std::max<qsizetype>(0, m_history.size() - std::max(m_shortTermCount, 0));
    int count = 0;
    bool pendingWin = false;
    // A trace, newest first, all above the threshold, with flags win, loss, win: the newest win
    // counts once the loss is reached, the oldest win is still pending when the loop ends, and the
    // result is 1.
    for (qsizetype i = m_history.size() - 1; i >= limit; --i) {
        if (!(m_history.tendanceAt(i) > threshold)) // also stops on NaN
            break;
        const int flags = m_history.flagsAt(i);
        // With needBalanceBit the walk also ends at the first entry whose balance before it was
        // not positive.
        if (needBalanceBit && !(flags & KTStateEntry::BalancePositive))
            break;
        count += pendingWin ? 1 : 0;
        pendingWin = flags & KTStateEntry::Won;
    }
    return count;
}

int KTMethodState::compteurME() const
{
    return cachedValue(CompteurMECache, [this] { return computeTendanceWalk(true); });
}

int KTMethodState::nbTendanceUp() const
{
    return cachedValue(NbTendanceUpCache, [this] { return computeTendanceWalk(false); });
}

// The sum of a win-rate advantage, a gap term, a fixed bonus when the notification gap is reached,
// and 100 for each win among the newest entries while the tendance stays up.
double KTMethodState::score() const
{
    const qsizetype n = m_history.size();
    const double avg = n > 0 ? double(m_numbersPlayedTotal) / double(n) : 0.0;
    const int e = m_wheelSize;
    const int h = currentEcart();
    const int m = largestEcart();
    const double x = n > 0 ? m_history.tendanceAt(n - 1) : notANumber;

    double advantage = 0.0;
    double gapTerm = 0.0;
    if (n >= 1 && avg != 0.0) {
        // e / 2 is an integer division (37 gives 18). With n 100, 20 wins and 1200 numbers played,
        // avg is 12: (20 - 32.43) * 18 / 12 * 10 gives about -186.5.
        advantage = (double(m_wins) / double(n) * 100.0 - avg / e * 100.0) * double(e / 2) / avg * 10.0;
        // With e 37 and avg 12, the factor 3 / (37 / 12) * 3 is about 2.92; a largest gap of 5
        // takes 2.92 * 4 * 15 = 175.1 from 300, leaving 124.9, and a gap of 10 drives it below 0,
        // so the term becomes 0.
        gapTerm = std::max(0.0, 300.0 - 3.0 / (e / avg) * 3.0 * double(std::max(m, h) - 1) * 15.0);
    }
    // isnormal leaves out NaN, infinities, zero and subnormal values, so an absent tendance adds
    // nothing.
    if (std::isnormal(x))
        advantage += x;
    if (notifGapReached())
        gapTerm += 10000.0;

    const double threshold = m_config->tendanceBand + m_scoreOffset;
    // NaN also fails this test, so an empty or unworked history scores only the first terms.
    if (!(x > threshold))
        return advantage + gapTerm;

    int upWins = 0;
    const qsizetype limit = std::max<qsizetype>(0, n - std::max(m_shortTermCount, 0));
    // Unlike computeTendanceWalk, every passed entry counts its own win, the newest included.
    for (qsizetype i = n - 1; i >= limit && m_history.tendanceAt(i) > threshold; --i)
        upWins += m_history.wonAt(i) ? 1 : 0;
    return advantage + gapTerm + 100.0 * upWins;
}

// ---------------------------------------------------------------------------
// Scores for the automatic methods

int KTMethodState::addRankingSort(int sortType)
{
    QMutexLocker locker(&m_method->mutex());
    // A sort type already registered gets its existing slot back, so duplicates share one score.
    if (const int slot = m_ranking.indexOf(sortType); slot >= 0)
        return slot;
    // -1 when all maxRankingSorts slots are taken.
    if (m_ranking.sortCount >= maxRankingSorts)
        return -1;
    m_ranking.sorts[size_t(m_ranking.sortCount)] = sortType;
    return m_ranking.sortCount++;
}

void KTMethodState::setRankingScores(const double *scores, int count) const
{
    // Scores come in slot order; with 3 sorts registered, a count of 5 writes only 3.
    count = std::clamp(count, 0, int(m_ranking.sortCount));
    // At most four: a loop, where a copy would call the library's memmove.
    for (int i = 0; i < count; ++i)
        m_ranking.scores[size_t(i)] = scores[i];
    m_ranking.scoreCount = int8_t(count);
    // Sets the bit that rankingScore checks before it reads the scores.
    m_cacheValid |= RankingScoresCache;
    // The release store pairs with the acquire load in publishedRankingScore: a reader that sees
    // the flag set also sees the scores written above.
    m_ranking.published.store(true, std::memory_order_release);
}

std::optional<double> KTMethodState::publishedRankingScore(int sortType) const
{
    if (!m_ranking.published.load(std::memory_order_acquire))
        return std::nullopt;
    const int index = m_ranking.indexOf(sortType);
    if (index < 0 || index >= m_ranking.scoreCount)
        return std::nullopt;
    return m_ranking.scores[size_t(index)];
}

std::optional<double> KTMethodState::rankingScore(int sortType) const
{
    // Answers only while the bit set by setRankingScores is still in m_cacheValid;
    // publishedRankingScore looks only at the published flag.
    if (!(m_cacheValid & RankingScoresCache))
        return std::nullopt;
    const int index = m_ranking.indexOf(sortType);
    if (index < 0 || index >= m_ranking.scoreCount)
        return std::nullopt;
    return m_ranking.scores[size_t(index)];
}

// ---------------------------------------------------------------------------
// Balance curves

QList<int> KTMethodState::balanceCurve(bool extended) const
{
    return curves().balanceCurve(extended);
}

double KTMethodState::tendanceOfEntry(const void *state, qsizetype index)
{
    // state is the pointer given to the history in the constructor; the entry's tendance is that
    // of the shape after it, hence index + 1.
    const KTBalanceCurves curve = static_cast<const KTMethodState *>(state)->curves();
    return curve.tendanceOfShape(curve.shapeBefore(index + 1));
}

double KTMethodState::computeTendanceValue() const
{
    const KTBalanceCurves curve = curves();
    // When the ring does not cover the tendance's window, the value comes from the shape alone;
    // otherwise the ring is filled first if it was dropped.
    if (!curve.ringCoversWindow())
        return curve.tendanceOfShape(curve.currentShape());
    ensureCurveRing();
    return curve.tendanceOfRing(m_curveRing, curve.currentShape());
}

void KTMethodState::tendanceValues(qsizetype from, qsizetype to, QList<double> &out) const
{
    curves().tendanceValues(from, to, out);
}

KTMethodState::TrendSignal KTMethodState::computeTrendSignal() const
{
    return curves().trendSignalOf(currentShape());
}

// ---------------------------------------------------------------------------
// Short-term and excess lists

void KTMethodState::ensureShortTermLists() const
{
    // The flag is set by computeBlocks and updateBlocks, so every recorded spin and every setter
    // that touches the window rebuilds these lists on their next read.
    if (!m_shortTermDirty)
        return;
    m_shortTermDirty = false;
    m_shortTermEcarts.clear();
    m_shortTermTendances.clear();

    // A gap that began before the window counts only its entries inside it.
    const qsizetype from = m_history.size() - shortTermWindow();
    QList<double> tendances;
    tendanceValues(from, m_history.size(), tendances);
    int gap = 0;
    double tendanceSum = 0.0;
    for (qsizetype i = from; i < m_history.size(); ++i) {
        const int flags = m_history.flagsAt(i);
        // NaN tendances are skipped in the sum but still count toward the gap.
        const double tendance = tendances[i - from];
        if (!std::isnan(tendance))
            tendanceSum += tendance;
        if (flags & KTStateEntry::Won) {
            m_shortTermEcarts.append(gap);
            // The divisor is the losses plus the win itself; neutral entries add to the sum but
            // not to the divisor. Losses at 2 and 4, then a win at 6, sum to 12 over 3, which
            // gives the class of 4.
            m_shortTermTendances.append(int(tendanceOf(tendanceSum / (gap + 1))));
            gap = 0;
            tendanceSum = 0.0;
        } else if (!(flags & KTStateEntry::Neutral)) {
            ++gap;
        }
    }
}

const QList<int> &KTMethodState::shortTermEcarts() const
{
    ensureShortTermLists();
    return m_shortTermEcarts;
}

const QList<int> &KTMethodState::shortTermTendances() const
{
    ensureShortTermLists();
    return m_shortTermTendances;
}

void KTMethodState::ensureExcessLists() const
{
    if (!m_excessDirty)
        return;
    m_excessDirty = false;
    m_excessEcarts.clear();
    m_excessHistogram.clear();
    // Only gaps above m_ecartNotif count: with a notification gap of 6, a gap of 9 gives an excess
    // of 2, one of 7 gives 0, and one of 6 is left out.
    forEachClosedGap([this](int gap) {
        if (gap <= m_ecartNotif)
            return;
        const int excess = gap - m_ecartNotif - 1;
        m_excessEcarts.append(excess);
        const qsizetype cell = std::min(excess, m_histogramCap);
        if (m_excessHistogram.size() <= cell)
            m_excessHistogram.resize(cell + 1);
        ++m_excessHistogram[cell];
    });
}

const QList<int> &KTMethodState::excessHistogram() const
{
    ensureExcessLists();
    return m_excessHistogram;
}

const QList<int> &KTMethodState::excessEcarts() const
{
    ensureExcessLists();
    return m_excessEcarts;
}

// ---------------------------------------------------------------------------
// Block and dominant gaps

void KTMethodState::computeBlocks()
{
    // Always searches again; updateBlocks searches only when one of its inputs changed.
    m_excessDirty = true;
    m_shortTermDirty = true;
    findBlock();
}

void KTMethodState::updateBlocks()
{
    // The histogram changes only with a win; the block is found again when it or
    // one of the other inputs changed since the last search.
    m_excessDirty = true;
    m_shortTermDirty = true;
    // The win count stands in for the histogram, which changes only with a win. The custom block
    // settings and m_nbBlockDom are not among these inputs; their setters go through
    // updateBlockSetting, which calls computeBlocks.
    const BlockInputs inputs{m_wins, m_method->blockPercent(), m_config->blockMaxFromDominant};
    if (!(inputs == m_blockInputs))
        findBlock();
}

void KTMethodState::findBlock()
{
    // Stored before the search, so the next updateBlocks compares against this one.
    m_blockInputs = {m_wins, m_method->blockPercent(), m_config->blockMaxFromDominant};
    // m_largestSums is passed so the search can reuse the kept window sums, or fill them again
    // when cells is -1.
    const KTStatRules::Block block =
        KTStatRules::findBlock({m_ecartHistogram.constData(), size_t(m_ecartHistogram.size())}, m_wins,
                               {m_method->blockPercent(), m_nbBlockDom, m_useCustomBlock, m_customBlockMin,
                                m_customBlockMax, m_config->blockMaxFromDominant},
                               &m_largestSums);
    m_blockMin = block.min;
    m_blockMax = block.max;
    // The block may have moved, so the kept dominant count is worked out again on its next read.
    m_confirmedDominant = -1;
    // Most wins leave the dominant gaps as they were.
    if (std::equal(block.dominant.begin(), block.dominant.end(), m_dominantEcarts.begin(), m_dominantEcarts.end()))
        return;
    m_dominantEcarts = block.dominant;
    m_dominantMask = 0;
    // Only gaps below 64 get a bit; larger dominant gaps are kept only in m_dominantEcarts.
    for (int g : block.dominant) {
        if (g < 64)
            m_dominantMask |= quint64(1) << g;
    }
}

// ---------------------------------------------------------------------------
// Per-spin operations

void KTMethodState::callMethod(const KTGameSnapshot &game, int visibleCount, auto &&call)
{
    // A method that does not implement KTMethodInterface has no algorithm; its items stay as they
    // were set and it is never called.
    if (m_algorithm) {
        // Built with this state, so addZero and isPlein in the context follow this state's
        // settings.
        const KTMethodProcessContext context(this, game, visibleCount);
        call(*m_algorithm, context);
    }
}

// Hints only, in three stages a pass issues ahead of the reads; none of them changes a value.
void KTMethodState::prefetch(int stage, int result) const
{
    const auto bytesBetween = [](const void *from, const void *to) {
        return size_t(static_cast<const char *>(to) - static_cast<const char *>(from));
    };
    switch (stage) {
    case 0:
        // The lines every spin writes (see the members' order): all up to the
        // ring's points, the cache line and the ranking line.
        prefetchLines<true>(this, bytesBetween(this, m_curveRing.points.data()));
        prefetchLines<true>(&m_cache, 1);
        prefetchLines<true>(&m_ranking, 1);
        prefetchLines<true>(&m_recentWins, 1); // stage 2 reads it when the result wins
        break;
    case 1: {
        // Of the ring's points, those around the newest and the one leaving the
        // tendance's window.
        const KTCurveRing &ring = m_curveRing;
        // The mask wraps the index only because the capacity is a power of two; a length of 0
        // reads the last slot.
        prefetchLines<true>(&ring.points[size_t((ring.length - 1) & (KTCurveRing::capacity - 1))], 1);
        prefetchLines<true>(&ring.points[size_t((ring.length + 1) & (KTCurveRing::capacity - 1))], 1);
        prefetchLines<true>(&ring.points[size_t((ring.length - ring.window) & (KTCurveRing::capacity - 1))], 1);
        // The method's win test, table sizes and lock (its first line), which
        // every pass takes.
        prefetchLines<true>(m_method.get(), 1);
        m_history.prefetch(1, windowLeaverToRead());
        break;
    }
    default:
        // What a win reads and writes: the newest wins, the gaps' histogram and
        // the dominant gaps. Most states lose most spins, and a pass that asked
        // every state for these lines would spend its memory traffic on lines
        // that go unread.
        if (result < 0 || m_method->isWinningNumber(result, m_addZero)) {
            // Relies on the members' order: fetches from m_recentWins through one line past
            // m_dominantEcarts.
            prefetchLines<true>(&m_recentWins, bytesBetween(&m_recentWins, &m_dominantEcarts) + 64);
            prefetchLines(m_recentWins.data()
                              + std::max<std::ptrdiff_t>(std::ptrdiff_t(m_recentWins.size()) - 4, 0),
                          4 * sizeof(KTRecentWins::Win));
        }
        // The table's lists: the method's own step reads them; of a plain list
        // (most of the catalogue) a spin reads at most the items, for the zero.
        if (m_algorithm)
            prefetchLines(m_method->numbers().constData(), 64);
        // playing() reads the items to look for N0 when zero is added to a non-plein table.
        if (m_algorithm || (m_addZero && !m_isPlein))
            prefetchLines(m_method->items().constData(), 64);
        m_history.prefetch(2, windowLeaverToRead());
        break;
    }
}

void KTMethodState::prefetchRanking() const
{
    __builtin_prefetch(&m_ranking); // one line
}

void KTMethodState::addResult(int value, int replayIndex, const KTGameSnapshot &game,
                              void (*thenLocked)(const KTMethodState *))
{
    // Held for the whole spin, the algorithm's call included.
    QMutexLocker locker(&m_method->mutex());
    invalidateCacheForSpin();

    const Playing play = playing();
    // One flag per spin, true when an entry was appended, so that removeResult knows whether the
    // spin it withdraws owns a history entry.
    m_spinRecorded.push_back(play.count > 0);
    // An empty table records nothing and leaves the running gap as it was, but the algorithm still
    // sees the result.
    if (play.count > 0) {
        const bool won = m_method->isWinningNumber(value, m_addZero);
        const bool neutral = m_config->zeroNeutral && value == 0 && !m_method->hasNumber(0);
        // The gap this win closes is the running gap before the entry is counted.
        const int closedGap = won ? m_currentEcart : 0;
        const bool inBlock = won && isInBlock(closedGap);

        // An active method may switch itself off on a win.
        bool stop = false;
        if (won && m_active) {
            // These signals are read before the entry is recorded, so they look at the wins before
            // this one.
            if ((m_signalMask & SignalBlocks) && closedGap <= m_blockMax)
                stop = recentOutOfBlockWins() > 0;
            if (m_signalMask & SignalBlocDominantConfirme)
                stop = stop || confirmedDominant() > 0;
            // Stops when this win closed a gap of at least the notification gap.
            if (m_useNotif)
                stop = stop || closedGap >= m_ecartNotif;
        }

        // The trend signal belongs to the history before this spin, but it only
        // survives a tendance above the "up" threshold: it is computed after the
        // tendance, on the shape that the history had before, and only then; a
        // positive signal needs that history's balance at its minimum, which
        // spares the two regressions to most states.
        const KTCurveShape before = currentShape();
        const int balanceBefore = curves().lastBalance(before);
        // The ring must be filled before recordEntry, which only extends a valid ring and only
        // then fills ringChange.
        ensureCurveRing();
        KTCurveRingUndo ringChange;
        KTStateEntry entry;
        entry.value = value;
        entry.numbersPlayed = play.numbersPlayed;
        // Left as NaN until after recording, because computeTendanceValue reads the curve with
        // this entry in it.
        entry.tendanceValue = notANumber;
        entry.ecart = closedGap;
        entry.flags = (won ? KTStateEntry::Won : 0) | (inBlock ? KTStateEntry::WonInBlock : 0)
                      | (m_active ? KTStateEntry::WasActive : 0)
                      | (balanceBefore > 0 ? KTStateEntry::BalancePositive : 0)
                      | (neutral ? KTStateEntry::Neutral : 0);
        recordEntry(entry, &ringChange);

        entry.tendanceValue = computeTendanceValue();
        // The signal is looked for only above the "up" threshold, and only when the balance before
        // this entry reaches trendBalanceMin.
        if (entry.tendanceValue > m_config->tendanceBand + m_scoreOffset
            && balanceBefore >= m_config->trendBalanceMin) {
            // The undo is applied to a copy, so trendSignalOf sees the ring as it stood before
            // this entry while the live ring stays extended.
            KTCurveRing ringBefore = m_curveRing;
            ringChange.restore(ringBefore);
            if (curves().trendSignalOf(before, &ringBefore).signal > 0)
                entry.flags |= KTStateEntry::TrendSignal;
        }

        // After recording, so a win is already counted in the histogram the block search reads.
        updateBlocks();

        // Judged against the block as updated, this win included.
        if (won && isDominant(closedGap))
            entry.flags |= KTStateEntry::WonOnDominant;
        // The newest entry's own flags play no part in the walk.
        if (confirmedDominant() > 0)
            entry.flags |= KTStateEntry::ConfirmedDominant;
        // The history already holds the entry as recorded; its tendance and the late flags reach
        // it only through this call.
        m_history.setLastTendanceAndFlags(entry.tendanceValue, entry.flags);
        // Applied after the flags, so this entry still carries WasActive.
        if (stop)
            m_active = false;
        updateNotifGapReached();
    }

    // During a replay the method sees the results up to and including this one; in live play it
    // sees all of them.
    const int visible = replayIndex >= 0 ? replayIndex + 1 : int(game.results.size());
    callMethod(game, visible, [](KTMethodInterface &algorithm, const KTMethodContext &context) {
        algorithm.processResult(context);
        algorithm.computeItems(context);
    });
    // Cleared again after the algorithm ran, so no value read during the step outlives the new
    // items.
    invalidateCacheForSpin();
    // Called while the method's mutex is still held.
    if (thenLocked)
        thenLocked(this);
}

void KTMethodState::removeResult(int value, const KTGameSnapshot &game)
{
    QMutexLocker locker(&m_method->mutex());
    invalidateCache();

    if (!m_spinRecorded.empty()) {
        const bool ownsEntry = m_spinRecorded.back();
        // A spin that recorded nothing only gives up its flag.
        if (!ownsEntry) {
            m_spinRecorded.pop_back();
        } else if (!m_history.isEmpty() && m_history.last().value == value) {
            m_spinRecorded.pop_back();
            m_history.removeLast();
            // Counts everything again from the remaining entries instead of reversing each running
            // value.
            recountFromHistory();
            computeBlocks();
            updateNotifGapReached();
        }
    }

    const int count = int(game.results.size());
    if (KTMethodInterface *algorithm = m_algorithm) {
        // When the method cannot withdraw the value, it is reset and replayed over all the
        // results, one more visible at each step.
        if (!algorithm->undoResult(value, KTMethodProcessContext(this, game, count))) {
            // Start the replay from the items a rebuild gives, as live play did:
            // a method that judges each result against its current items would
            // otherwise judge the first replayed result against stale ones.
            const KTMethodProcessContext empty(this, game, 0);
            algorithm->reset(empty);
            algorithm->computeItems(empty);
            for (int i = 1; i <= count; ++i) {
                const KTMethodProcessContext context(this, game, i);
                algorithm->processResult(context);
                algorithm->computeItems(context);
            }
        }
        // Runs in both cases, so the items always match the full visible count.
        algorithm->computeItems(KTMethodProcessContext(this, game, count));
    }
    invalidateCache();
}

void KTMethodState::rebuild(bool deactivate, const KTGameSnapshot &game)
{
    QMutexLocker locker(&m_method->mutex());
    m_history.clear();
    m_excessEcarts.clear();
    m_spinRecorded.clear();
    recountFromHistory();
    // Ensures no bound is kept from before; computeBlocks sets the final ones.
    m_blockMin = m_blockMax = 0;
    // exchange returns the old value, so the change is counted only when the state was active.
    if (deactivate && m_active.exchange(false, std::memory_order_relaxed))
        countBoardChange();
    computeBlocks();
    updateNotifGapReached();
    // The algorithm restarts with no visible results.
    callMethod(game, 0, [](KTMethodInterface &algorithm, const KTMethodContext &context) {
        algorithm.reset(context);
        algorithm.computeItems(context);
    });
    invalidateCache();
}

void KTMethodState::refreshItems(const KTGameSnapshot &game)
{
    QMutexLocker locker(&m_method->mutex());
    callMethod(game, int(game.results.size()),
               [](KTMethodInterface &algorithm, const KTMethodContext &context) { algorithm.computeItems(context); });
    invalidateCache();
}

// ---------------------------------------------------------------------------
// Settings

template<typename T>
bool KTMethodState::updateBlockSetting(T &field, T value)
{
    QMutexLocker locker(&m_method->mutex());
    // An unchanged value returns false without searching the block or dropping the caches.
    if (field == value)
        return false;
    field = value;
    computeBlocks();
    invalidateCache();
    return true;
}

template<typename T>
bool KTMethodState::updateSetting(T &field, T value)
{
    QMutexLocker locker(&m_method->mutex());
    // Assigns and drops the caches even when the value is unchanged; only the return value tells
    // whether it changed.
    const bool changed = field != value;
    field = value;
    invalidateCache();
    return changed;
}

bool KTMethodState::setNbBlockDom(int count)
{
    return updateBlockSetting(m_nbBlockDom, count);
}

bool KTMethodState::setCustomBlockMin(int gap)
{
    return updateBlockSetting(m_customBlockMin, gap);
}

bool KTMethodState::setCustomBlockMax(int gap)
{
    return updateBlockSetting(m_customBlockMax, gap);
}

bool KTMethodState::setUseCustomBlock(bool on)
{
    return updateBlockSetting(m_useCustomBlock, on);
}

bool KTMethodState::setEcartNotif(int gap)
{
    QMutexLocker locker(&m_method->mutex());
    const bool changed = m_ecartNotif != gap;
    m_ecartNotif = gap;
    // The excess lists depend on the notification gap, so they are rebuilt on their next read.
    m_excessDirty = true;
    updateNotifGapReached();
    invalidateCache();
    return changed;
}

void KTMethodState::setShortTermCount(int count)
{
    QMutexLocker locker(&m_method->mutex());
    m_shortTermCount = count;
    m_shortTermDirty = true;
    // A new window size cannot slide, so the window is counted again over the history.
    updateWindowCounts();
    invalidateCache();
}

void KTMethodState::setShortTermCapped(bool capped)
{
    QMutexLocker locker(&m_method->mutex());
    m_shortTermCapped = capped;
    m_shortTermDirty = true;
    updateWindowCounts();
    invalidateCache();
}

bool KTMethodState::setVisibility(unsigned bits, bool on)
{
    QMutexLocker locker(&m_method->mutex());
    const unsigned before = visibilityMask();
    // Sets or clears only the given bits; the result reports whether the mask changed.
    m_ranking.visibility.store(on ? (before | bits) : (before & ~bits), std::memory_order_relaxed);
    invalidateCache();
    return visibilityMask() != before;
}

void KTMethodState::setConfig(const KTStatsConfig *config)
{
    QMutexLocker locker(&m_method->mutex());
    // The tendances recorded so far were worked out with the old config.
    if (!m_history.isEmpty())
        m_history.pinTendances();
    // A null config falls back to the shared default.
    m_config = config ? config : &KTStatsConfig::sharedDefault();
    // These overwrite any count set earlier through setShortTermCount.
    m_shortTermCount = m_config->shortTermCount;
    m_wheelSize = m_config->wheelSize;
    m_seriesPayout = m_config->seriesPayout;
    // The ring is filled again under the new config when next read.
    m_curveRing.valid = false;
    m_shortTermDirty = true;
    updateWindowCounts();
    invalidateCache();
}

bool KTMethodState::setUseNotif(bool on)
{
    QMutexLocker locker(&m_method->mutex());
    const bool changed = m_useNotif != on;
    m_useNotif = on;
    updateNotifGapReached();
    invalidateCache();
    return changed;
}

bool KTMethodState::setAddZero(bool on)
{
    return updateSetting(m_addZero, on);
}

bool KTMethodState::setActive(bool on)
{
    QMutexLocker locker(&m_method->mutex());
    // exchange returns the old value, so countBoardChange runs only on a real change.
    const bool changed = m_active.exchange(on, std::memory_order_relaxed) != on;
    if (changed)
        countBoardChange();
    invalidateCache();
    return changed;
}

void KTMethodState::setScoreOffset(double offset)
{
    updateSetting(m_scoreOffset, offset);
}

void KTMethodState::setScoreThreshold(double threshold)
{
    updateSetting(m_scoreThreshold, threshold);
}

// Changes how playing() counts the table: one bet per number when plein, otherwise one per item.
bool KTMethodState::setIsPlein(bool on)
{
    return updateSetting(m_isPlein, on);
}

// Takes no lock, unlike the other setters, and reports no change.
void KTMethodState::adoptPlayFlagsLocked(bool isPlein, bool addZero)
{
    m_isPlein = isPlein;
    m_addZero = addZero;
    invalidateCache();
}

void KTMethodState::setSignalMask(unsigned mask)
{
    updateSetting(m_signalMask, mask);
}

} // namespace KT
