#pragma once

#include "ktrecentwins.h"
#include "ktstatehistory.h"
#include "ktstatrules.h"
#include "ktstatsconfig.h"

#include <QList>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace KT {

// The flat-stake balance curve of a history and what is read from it: the
// tendance (the regression slope of its newest points) and the trend signal.
//
// A curve runs through the entries step by step, each step taking the numbers
// the entry played; its segments are the gaps the wins closed, then the open
// gap (twice for the extended curve), and a win pays at the close of its
// segment. The state keeps the values that place the curve (KTCurveShape) and
// its newest points (KTCurveRing) up to date entry by entry; KTBalanceCurves
// works the rest out from them and the history.

/// What places the balance curves: the first `entries` entries of a history,
/// their wins, the sum of the gaps those closed and the open gap after them.
struct KTCurveShape {
    qsizetype entries = 0;
    int wins = 0;
    qint64 closedGapsSum = 0;
    int open = 0;
    /// Takes in the next entry, given its flags.
    void advance(int flags)
    {
        ++entries;
        if (flags & KTStateEntry::Won) {
            ++wins;
            closedGapsSum += open;
            open = 0;
        } else if (!(flags & KTStateEntry::Neutral)) {
            ++open;
        }
    }
};

/// The newest points of a balance curve.
struct KTCurveTail {
    qsizetype points = 0; // length of the whole curve
    qsizetype first = 0;  // index of tail[0] in the curve
    QVarLengthArray<int, 128> tail;
};

/// The trend signal of a history and the last point of its extended curve.
struct KTTrendSignal {
    int signal = -1; // -1 no signal, 0 rejected, 1 positive
    int balance = 0; // last point of the extended balance curve
};

/// The newest points of the balance curve (not extended), brought up to date
/// entry by entry, so that the tendance of a spin needs no walk back through
/// the history. Rebuilt from the history after a withdrawal or a new config.
struct KTCurveRing {
    // A power of two; enough for the trend signal's two regressions (30 + 30
    // points of the extended curve, of which the last two are not in the ring).
    static constexpr qsizetype capacity = 64;
    qsizetype length = 0; // points of the whole curve; the ring holds the newest
    // The tendance's regression sums over the newest min(window, length)
    // points, y and (index + 1) * y, kept as the points move (window 0: none).
    int window = 0;
    bool valid = false;
    qint64 sy = 0;
    qint64 sxy = 0;
    std::array<int, capacity> points{};
    int &at(qsizetype point) { return points[size_t(point & (capacity - 1))]; }
    int at(qsizetype point) const { return points[size_t(point & (capacity - 1))]; }
    qsizetype held() const { return std::min(length, capacity); }
    qsizetype windowStart() const { return std::max<qsizetype>(length - window, 0); }
    /// Appends the curve's next point.
    void push(int point);
    /// Adds delta to the points from `from` (held) to the newest.
    void raiseFrom(qsizetype from, int delta);
    /// Adds delta to the newest point.
    void raiseLast(int delta);
    /// Works the sums out again from the points, for a window of that many.
    void sumWindow(qsizetype size);
};

/// What one entry changed in a ring, so that the ring as it stood before can
/// be had back when needed, instead of copied before every entry.
struct KTCurveRingUndo {
    qsizetype length = 0;
    qint64 sy = 0;
    qint64 sxy = 0;
    std::array<int, 2> overwritten{}; // the slots of points length and length + 1
    int lastDelta = 0;                // added to point length - 1
    qsizetype raisedFrom = 0;         // raise added to the points raisedFrom ... length - 1
    int raise = 0;
    /// Takes ring back to where it stood, every point it holds included.
    void restore(KTCurveRing &ring) const;
};

/// numbersPlayed summed over the first k * stride entries of a history, for
/// every k: a sum over the first entries then reads fewer than stride of them.
class KTPlayedCheckpoints
{
public:
    static constexpr qsizetype stride = 16;
    /// Before the entry at index is counted; total is the sum over the entries before it.
    void add(qsizetype index, int total)
    {
        if (index % stride == 0)
            m_sums.push_back(total);
    }
    void clear() { m_sums.clear(); }
    /// The sum over the first count entries of history, whose whole sum is total.
    int before(const KTStateHistory &history, int total, qsizetype count) const
    {
        if (count >= history.size())
            return total;
        const qsizetype checkpoint = count / stride;
        int sum = m_sums[size_t(checkpoint)];
        for (qsizetype i = checkpoint * stride; i < count; ++i)
            sum += history.numbersPlayedAt(i);
        return sum;
    }

private:
    std::vector<int> m_sums;
};

/// The shape of the first k * stride entries of a history, for every k: where
/// an older entry's tendance is worked out from.
class KTShapeCheckpoints
{
public:
    static constexpr qsizetype stride = 128;
    /// Before the entry at shape.entries is counted; shape is that of the entries before it.
    void add(const KTCurveShape &shape)
    {
        if (shape.entries % stride == 0)
            m_shapes.push_back({shape.closedGapsSum, shape.wins, shape.open});
    }
    void clear() { m_shapes.clear(); }
    /// The shape of the first `entries` entries of history (fewer than it holds).
    KTCurveShape before(const KTStateHistory &history, qsizetype entries) const
    {
        const qsizetype from = entries / stride * stride;
        const Checkpoint &checkpoint = m_shapes[size_t(entries / stride)];
        KTCurveShape shape{from, checkpoint.wins, checkpoint.closedGapsSum, checkpoint.open};
        for (qsizetype i = from; i < entries; ++i)
            shape.advance(history.flagsAt(i));
        return shape;
    }

private:
    struct Checkpoint {
        qint64 closedGapsSum;
        int wins;
        int open;
    };
    std::vector<Checkpoint> m_shapes;
};

/// The balance curves of one state's history, read from the history and the
/// values its state keeps over it. A view for the length of a call: it holds
/// references to the state's members, where the values live, and copies of
/// the few numbers it reads.
class KTBalanceCurves
{
public:
    KTBalanceCurves(const KTStateHistory &history, const KTCurveShape &current, int numbersPlayedTotal,
                    const KTRecentWins &recentWins, const KTPlayedCheckpoints &playedCheckpoints,
                    const KTShapeCheckpoints &shapeCheckpoints, int seriesPayout, const KTStatsConfig *config)
        : m_history(history)
        , m_recentWins(recentWins)
        , m_playedCheckpoints(playedCheckpoints)
        , m_shapeCheckpoints(shapeCheckpoints)
        , m_config(config)
        , m_current(current)
        , m_numbersPlayedTotal(numbersPlayedTotal)
        , m_seriesPayout(seriesPayout)
    {
    }

    /// The shape of the whole history.
    const KTCurveShape &currentShape() const { return m_current; }
    /// The shape of the first `entries` entries of the history.
    KTCurveShape shapeBefore(qsizetype entries) const;
    /// The number of points of the curve that shape places.
    static qsizetype curveLength(const KTCurveShape &shape, bool extended);

    /// The whole curve of the history; the extended variant prolongs it flat by
    /// the open gap plus one points.
    QList<int> balanceCurve(bool extended) const;
    /// The newest min(wanted, length) points of a curve.
    void curveTail(const KTCurveShape &shape, bool extended, qsizetype wanted, KTCurveTail &out) const;
    /// The last point of the extended curve.
    int lastBalance(const KTCurveShape &shape) const;

    /// Moves ring past the entry just appended (with these flags and numbers
    /// played); before is the shape the history had without it. undo, when
    /// given, gets what the entry changed.
    void extendCurveRing(KTCurveRing &ring, const KTCurveShape &before, int flags, int numbersPlayed,
                         KTCurveRingUndo *undo = nullptr) const;
    /// Fills ring with the newest points of the curve that shape places.
    void fillCurveRing(KTCurveRing &ring, const KTCurveShape &shape) const;
    /// Whether a curve ring holds all the points the tendance's regression reads.
    bool ringCoversWindow() const { return m_config->tendanceWindow <= KTCurveRing::capacity; }

    /// The tendance value of the curve that shape places (NaN when too short).
    double tendanceOfShape(const KTCurveShape &shape) const;
    /// The same from a ring that holds the newest points of shape's curve.
    double tendanceOfRing(const KTCurveRing &ring, const KTCurveShape &shape) const;
    /// The tendance values of the entries from ... to - 1, oldest first, worked
    /// out in one walk forward for the entries whose tendance the history no
    /// longer keeps.
    void tendanceValues(qsizetype from, qsizetype to, QList<double> &out) const;

    /// The trend signal of the curves that shape places; ring, when given, holds
    /// the newest points of shape's (not extended) curve.
    KTTrendSignal trendSignalOf(const KTCurveShape &shape, const KTCurveRing *ring = nullptr) const;

private:
    static constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

    /// The newest min(wanted, length) points of shape's extended curve, made from a
    /// ring that holds the newest points of its plain curve; false when the ring
    /// does not hold enough of them.
    bool extendedTailFromRing(const KTCurveRing &ring, const KTCurveShape &shape, qsizetype wanted,
                              KTCurveTail &out) const;
    /// Sum of numbersPlayed over the first count entries.
    int numbersPlayedBefore(qsizetype count) const
    {
        return m_playedCheckpoints.before(m_history, m_numbersPlayedTotal, count);
    }

    const KTStateHistory &m_history;
    const KTRecentWins &m_recentWins;
    const KTPlayedCheckpoints &m_playedCheckpoints;
    const KTShapeCheckpoints &m_shapeCheckpoints;
    const KTStatsConfig *m_config;
    KTCurveShape m_current;
    int m_numbersPlayedTotal;
    int m_seriesPayout;
};

// ---------------------------------------------------------------------------
// What every spin of every state runs, inlined into the spin's step.

inline void KTCurveRing::push(int point)
{
    if (window > 0) {
        if (length >= window) { // the oldest point of the window leaves it
            const int leaving = at(length - window);
            sy -= leaving;
            sxy -= qint64(length - window + 1) * leaving;
        }
        sy += point;
        sxy += qint64(length + 1) * point;
    }
    at(length++) = point;
}

inline void KTCurveRing::raiseFrom(qsizetype from, int delta)
{
    for (qsizetype i = from; i < length; ++i)
        at(i) += delta;
    const qsizetype first = std::max(from, windowStart());
    if (window > 0 && first < length) {
        // x runs over first + 1 ... length.
        sy += qint64(delta) * (length - first);
        sxy += qint64(delta) * (length * (length + 1) / 2 - first * (first + 1) / 2);
    }
}

inline void KTCurveRing::raiseLast(int delta)
{
    // raiseFrom(length - 1, delta), without the loop: the newest point's x is length.
    at(length - 1) += delta;
    if (window > 0 && length > 0 && length - 1 >= windowStart()) {
        sy += delta;
        sxy += qint64(delta) * length;
    }
}

inline qsizetype KTBalanceCurves::curveLength(const KTCurveShape &shape, bool extended)
{
    // Every segment of gap g gives g + 1 points, every segment but the last one more.
    const qsizetype copies = extended ? 2 : 1;
    const qsizetype segments = shape.wins + copies;
    return qsizetype(shape.closedGapsSum) + shape.wins + (qsizetype(shape.open) + 1) * copies + segments - 1;
}

// A point after the c-th step through the entries (c counted over all segments) is
// minus the numbers played in the first min(c, n) entries plus the payouts added
// before its segment: every segment before the last adds one, except the
// second-to-last unless the payout is 1.
[[gnu::always_inline]] inline int KTBalanceCurves::lastBalance(const KTCurveShape &shape) const
{
    const qsizetype lastSegment = shape.wins + 1;
    const qsizetype payouts = lastSegment - (m_seriesPayout == 1 ? 0 : 1);
    const qsizetype steps = qsizetype(shape.closedGapsSum) + shape.wins + (qsizetype(shape.open) + 1) * 2;
    return (m_seriesPayout + 1) * int(payouts) - numbersPlayedBefore(std::min(steps, shape.entries));
}

// How one entry changes the curve (see balanceCurve): the points take the
// entries' numbers played step by step, and the newest point may stand one
// step past the history, taking nothing; the new entry is then its step. A
// loss adds a point to the open segment. A win closes the open segment with a
// point and opens a new one; unless the payout is 1, the segment it makes the
// second-to-last gets no payout at its close, which the previous second-to-last
// now does get: that closing point and every point after it rise by the payout.
// Inlined into its callers (the compiler finds it too big to do so unasked): a
// spin's step runs it for every state.
[[gnu::always_inline]] inline void KTBalanceCurves::extendCurveRing(KTCurveRing &ring, const KTCurveShape &before,
                                                                    int flags, int numbersPlayed,
                                                                    KTCurveRingUndo *undo) const
{
    const qsizetype entries = before.entries;
    const qsizetype steps = qsizetype(before.closedGapsSum) + before.wins + before.open + 1;
    const bool pastHistory = steps > entries;
    const int payout = m_seriesPayout + 1;
    KTCurveRingUndo unused;
    KTCurveRingUndo &record = undo ? *undo : unused;
    record = {ring.length, ring.sy, ring.sxy, {ring.at(ring.length), ring.at(ring.length + 1)}};

    if (pastHistory) {
        record.lastDelta = -numbersPlayed;
        ring.raiseLast(record.lastDelta);
    }
    // The point after `from`, one step further: past the history it takes nothing.
    const auto nextPoint = [&](int from) {
        return pastHistory ? from : from - m_history.numbersPlayedAt(steps);
    };

    if (flags & KTStateEntry::Won) {
        if (before.wins >= 1 && m_seriesPayout != 1) {
            record.raisedFrom = std::max(ring.length - before.open - 2, ring.length - ring.held());
            record.raise = payout;
            ring.raiseFrom(record.raisedFrom, payout);
        }
        const int closing = ring.at(ring.length - 1) + (m_seriesPayout == 1 ? payout : 0);
        ring.push(closing);
        ring.push(nextPoint(closing));
    } else if (!(flags & KTStateEntry::Neutral)) {
        ring.push(nextPoint(ring.at(ring.length - 1)));
    }
}

// Inlined into the tendance of the spin's step.
[[gnu::always_inline]] inline double KTBalanceCurves::tendanceOfRing(const KTCurveRing &ring,
                                                                     const KTCurveShape &shape) const
{
    const qsizetype points = curveLength(shape, false);
    if (points < m_config->tendanceMinPoints || points == 0)
        return notANumber;
    const qsizetype n = std::min<qsizetype>(m_config->tendanceWindow, points);
    Q_ASSERT(ring.length == points && n <= KTCurveRing::capacity);
    qint64 sy = ring.sy, sxy = ring.sxy;
    if (ring.window != m_config->tendanceWindow) { // summed for another window
        sy = sxy = 0;
        for (qsizetype i = points - n; i < points; ++i) {
            sy += ring.at(i);
            sxy += qint64(i + 1) * ring.at(i);
        }
    }
#ifndef QT_NO_DEBUG
    // Debug builds (the sanitizer suites) check every ring and its sums against the walk.
    KTCurveTail check;
    curveTail(shape, false, n, check);
    qint64 checkY = 0, checkXY = 0;
    for (qsizetype i = 0; i < n; ++i) {
        Q_ASSERT_X(ring.at(points - n + i) == check.tail[i], "tendanceOfRing", "the curve ring differs from the history");
        checkY += check.tail[i];
        checkXY += qint64(points - n + i + 1) * check.tail[i];
    }
    Q_ASSERT_X(checkY == sy && checkXY == sxy, "tendanceOfRing", "the ring's sums differ from its points");
#endif
    return m_config->tendanceFactor * KTStatRules::slopeOfSums(sy, sxy, points - n, n);
}

} // namespace KT
