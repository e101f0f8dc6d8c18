#include "ktbalancecurve.h"

namespace KT {

using KTStatRules::fitLine;
using KTStatRules::fitSlope;
using KTStatRules::Line;

void KTCurveRingUndo::restore(KTCurveRing &ring) const
{
    for (qsizetype i = raisedFrom; raise != 0 && i < length; ++i)
        ring.at(i) -= raise;
    ring.at(length - 1) -= lastDelta;
    // Last: in a full ring the new points took the slots of the two oldest,
    // which the raise may have reached; their values were kept from before it.
    ring.at(length) = overwritten[0];
    ring.at(length + 1) = overwritten[1];
    ring.length = length;
    ring.sy = sy;
    ring.sxy = sxy;
}

void KTCurveRing::sumWindow(qsizetype size)
{
    window = size > 0 && size <= capacity ? int(size) : 0;
    sy = sxy = 0;
    if (window == 0)
        return;
    for (qsizetype i = windowStart(); i < length; ++i) {
        sy += at(i);
        sxy += qint64(i + 1) * at(i);
    }
}

void KTBalanceCurves::fillCurveRing(KTCurveRing &ring, const KTCurveShape &shape) const
{
    KTCurveTail curve;
    curveTail(shape, false, KTCurveRing::capacity, curve);
    for (qsizetype i = 0; i < curve.tail.size(); ++i)
        ring.at(curve.first + i) = curve.tail[i];
    ring.length = curve.points;
    ring.valid = true;
    ring.sumWindow(m_config->tendanceWindow);
}

KTCurveShape KTBalanceCurves::shapeBefore(qsizetype entries) const
{
    if (entries >= m_history.size())
        return m_current;
    return m_shapeCheckpoints.before(m_history, entries);
}

QList<int> KTBalanceCurves::balanceCurve(bool extended) const
{
    // Segments: the gap of every win in order, then the open gap (twice when extended).
    QList<int> segments;
    for (qsizetype i = 0; i < m_history.size(); ++i) {
        if (m_history.wonAt(i))
            segments.append(m_history.ecartAt(i));
    }
    const int open = m_current.open;
    segments.append(open);
    if (extended)
        segments.append(open);

    QList<int> curve;
    int sum = 0;
    qsizetype i = 0;
    const qsizetype last = segments.size() - 1;
    for (qsizetype k = 0; k <= last; ++k) {
        for (int r = 0; r <= segments[k]; ++r) {
            if (i < m_history.size())
                sum -= m_history.numbersPlayedAt(i++);
            curve.append(sum);
        }
        if (k == last)
            break;
        if (k != last - 1 || m_seriesPayout == 1)
            sum += m_seriesPayout + 1;
        curve.append(sum);
    }
    return curve;
}

void KTBalanceCurves::curveTail(const KTCurveShape &shape, bool extended, qsizetype wanted, KTCurveTail &out) const
{
    const qsizetype n = shape.entries;
    const qsizetype copies = extended ? 2 : 1;
    const qsizetype lastSegment = shape.wins + copies - 1;
    out.points = curveLength(shape, extended);
    const qsizetype take = std::clamp<qsizetype>(wanted, 0, out.points);
    out.first = out.points - take;
    out.tail.resize(take);
    if (take == 0)
        return;

    // The gaps of the segments that the tail reaches, newest first: every segment
    // gives its gap + 1 points, and all but the oldest one the point before it.
    QVarLengthArray<int, 64> gaps;
    qsizetype covered = 0;
    const auto addGap = [&](int gap) {
        gaps.append(gap);
        covered += qsizetype(gap) + 2;
        return covered < take + 1;
    };
    if (addGap(shape.open) && (!extended || addGap(shape.open)))
        m_recentWins.forEachBackwards(m_history, m_current.wins, n,
                                      [&](qsizetype, int ecart) { return addGap(ecart); });

    // The steps through the entries run from `step` down; the numbers played that
    // the walk takes back are read in one go.
    qsizetype step = qsizetype(shape.closedGapsSum) + shape.wins + (qsizetype(shape.open) + 1) * copies;
    const qsizetype newestEntry = std::min(step, n);
    const qsizetype oldestEntry = std::max<qsizetype>(0, newestEntry - take);
    QVarLengthArray<int, 128> played(newestEntry - oldestEntry);
    m_history.copyNumbersPlayed(oldestEntry, newestEntry, played.data());
    int sum = numbersPlayedBefore(newestEntry);

    const int payout = m_seriesPayout + 1;
    qsizetype segment = lastSegment;
    qsizetype payouts = lastSegment == 0 ? 0 : lastSegment - (m_seriesPayout == 1 ? 0 : 1);
    int *points = out.tail.data();
    qsizetype pos = take;
    for (const int gap : gaps) {
        const int level = payout * int(payouts);
        const qsizetype count = std::min<qsizetype>(qsizetype(gap) + 1, pos);
        for (qsizetype r = 0; r < count; ++r, --step) {
            points[--pos] = level - sum;
            if (step <= n) // steps past the history take nothing
                sum -= played[step - 1 - oldestEntry];
        }
        if (pos == 0 || segment == 0)
            return;
        // The point that closes the segment before this one.
        points[--pos] = level - sum;
        if (pos == 0)
            return;
        --segment;
        if (segment != lastSegment - 1 || m_seriesPayout == 1)
            --payouts;
    }
}

double KTBalanceCurves::tendanceOfShape(const KTCurveShape &shape) const
{
    const qsizetype points = curveLength(shape, false);
    if (points < m_config->tendanceMinPoints || points == 0)
        return notANumber;
    const qsizetype n = std::min<qsizetype>(m_config->tendanceWindow, points);
    KTCurveTail curve;
    curveTail(shape, false, n, curve);
    return m_config->tendanceFactor * fitSlope(curve.tail.data(), curve.first, points - n, n);
}

void KTBalanceCurves::tendanceValues(qsizetype from, qsizetype to, QList<double> &out) const
{
    out.clear();
    from = std::max<qsizetype>(from, 0);
    to = std::min(to, m_history.size());
    if (from >= to)
        return;
    out.reserve(to - from);
    // The entries whose tendance is no longer kept are worked out in one walk
    // forward, the curve's newest points moved on entry by entry as in play.
    const qsizetype walkTo = !ringCoversWindow() || m_history.hasPinnedTendances()
                                 ? from
                                 : std::min(to, m_history.firstKeptTendance());
    if (from < walkTo) {
        KTCurveShape shape = shapeBefore(from);
        KTCurveRing ring;
        fillCurveRing(ring, shape);
        for (qsizetype i = from; i < walkTo; ++i) {
            const int flags = m_history.flagsAt(i);
            extendCurveRing(ring, shape, flags, m_history.numbersPlayedAt(i));
            shape.advance(flags);
            out.append(tendanceOfRing(ring, shape));
        }
    }
    for (qsizetype i = std::max(from, walkTo); i < to; ++i)
        out.append(m_history.tendanceAt(i));
}

// The extended curve repeats the open segment: up to the last win's closing
// point it is the plain curve; from there on it pays that win, which the plain
// curve leaves unpaid as its second-to-last segment (unless the payout is 1,
// when both pay it). After the plain curve's last point come the first copy's
// closing point (paid only when the payout is 1) and the second copy's points,
// which go on through the entries and take nothing past the history.
bool KTBalanceCurves::extendedTailFromRing(const KTCurveRing &ring, const KTCurveShape &shape, qsizetype wanted,
                                           KTCurveTail &out) const
{
    const qsizetype plain = curveLength(shape, false);
    Q_ASSERT(ring.valid && ring.length == plain);
    const qsizetype added = qsizetype(shape.open) + 2;
    out.points = plain + added;
    const qsizetype take = std::clamp<qsizetype>(wanted, 0, out.points);
    const qsizetype fromRing = std::max<qsizetype>(take - added, 0);
    if (fromRing > ring.held() || plain == 0)
        return false;
    out.first = out.points - take;
    out.tail.resize(take);

    const int payout = m_seriesPayout + 1;
    const int raise = m_seriesPayout != 1 && shape.wins >= 1 ? payout : 0;
    const qsizetype raisedFrom = plain - added; // the last win's closing point
    const auto plainPoint = [&](qsizetype index) {
        return ring.points[size_t(index & (KTCurveRing::capacity - 1))] + (index >= raisedFrom ? raise : 0);
    };
    int *points = out.tail.data();
    for (qsizetype i = 0; i < fromRing; ++i)
        points[i] = plainPoint(out.first + i);

    // The added points, oldest first; only the newest `take` of them are kept.
    const qsizetype entries = shape.entries;
    qsizetype step = qsizetype(shape.closedGapsSum) + shape.wins + shape.open + 1; // the plain curve's steps
    int point = plainPoint(plain - 1) + (m_seriesPayout == 1 ? payout : 0);
    const qsizetype skipped = added - (take - fromRing);
    qsizetype pos = fromRing;
    for (qsizetype j = 0; j < added; ++j) {
        if (j > 0 && ++step <= entries)
            point -= m_history.numbersPlayedAt(step - 1);
        if (j >= skipped)
            points[pos++] = point;
    }
#ifndef QT_NO_DEBUG
    KTCurveTail check;
    curveTail(shape, true, wanted, check);
    Q_ASSERT_X(check.first == out.first && std::equal(out.tail.begin(), out.tail.end(), check.tail.begin(),
                                                      check.tail.end()),
               "extendedTailFromRing", "the extended curve from the ring differs from the history");
#endif
    return true;
}

KTTrendSignal KTBalanceCurves::trendSignalOf(const KTCurveShape &shape, const KTCurveRing *ring) const
{
    KTTrendSignal result;
    result.balance = lastBalance(shape);
    const qsizetype m = curveLength(shape, true);
    const qsizetype window = m < 60 ? m_config->trendWindow : 30;
    if (window <= 0 || m < window)
        return result;

    KTCurveTail curve;
    const auto readTail = [&](qsizetype wanted) {
        if (!ring || !extendedTailFromRing(*ring, shape, wanted, curve))
            curveTail(shape, true, wanted, curve);
    };
    const qsizetype k = std::min(window, m - window);
    // From the ring both regressions' points come in one go; from the history
    // the earlier ones are read only when needed.
    readTail(ring ? window + k : window);
    const Line recent = fitLine(curve.tail.data(), curve.first, m - window, window);
    const double g = recent.at(double(m - window));
    if (recent.slope * double(window - 1) > 0 && m >= 2 * window - 1) {
        // Only a rising line needs the points before it.
        if (curve.first > m - window - k)
            readTail(window + k);
        const Line earlier = fitLine(curve.tail.data(), curve.first, m - window - k, k);
        if (earlier.slope * double(k - 1) > 0)
            result.signal = std::abs(earlier.at(double(m - window - 1)) - g) > 65 ? 0 : 1;
    }
    if (result.signal == 1)
        result.signal = result.balance >= m_config->trendBalanceMin ? 1 : 0;
    return result;
}

} // namespace KT
