#include "ktprofitgraphlayout.h"

#include <algorithm>
#include <cmath>

namespace KT {

namespace {

// A cubic Hermite spline through points of increasing x: the slope at an inner
// point joins its two neighbours, and each end is natural (no curvature there).
class HermiteSpline
{
public:
    explicit HermiteSpline(const std::vector<KTRingPoint> &knots)
        : m_knots(knots)
    {
    }

    // Evaluated for x growing from one call to the next.
    double at(double x)
    {
        const size_t last = m_knots.size() - 1;
        x = std::clamp(x, std::min(m_knots.front().x, m_knots.back().x), std::max(m_knots.front().x, m_knots.back().x));
        while (m_segment + 1 < last && x > m_knots[m_segment + 1].x)
            ++m_segment;
        const KTRingPoint &a = m_knots[m_segment];
        const KTRingPoint &b = m_knots[m_segment + 1];
        const double h = b.x - a.x;
        if (h <= 0)
            return b.y;
        const double t = (x - a.x) / h;
        const double t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * a.y + (t3 - 2 * t2 + t) * h * slope(m_segment) + (-2 * t3 + 3 * t2) * b.y
               + (t3 - t2) * h * slope(m_segment + 1);
    }

private:
    static double secant(const KTRingPoint &a, const KTRingPoint &b)
    {
        const double dx = b.x - a.x;
        return dx != 0 ? (b.y - a.y) / dx : 0.0;
    }
    double innerSlope(size_t k) const { return secant(m_knots[k - 1], m_knots[k + 1]); }
    double slope(size_t k) const
    {
        const size_t last = m_knots.size() - 1;
        if (k == 0)
            return (3 * secant(m_knots[0], m_knots[1]) - (last > 1 ? innerSlope(1) : secant(m_knots[0], m_knots[1]))) / 2;
        if (k == last)
            return (3 * secant(m_knots[last - 1], m_knots[last]) - (last > 1 ? innerSlope(last - 1) : 0.0)) / 2;
        return innerSlope(k);
    }

    const std::vector<KTRingPoint> &m_knots;
    size_t m_segment = 0;
};

} // namespace

KTGraphLayout layoutGraph(const KTGraphInput &in)
{
    KTGraphLayout out;
    const qsizetype n = in.values.size();
    out.valueCount = int(n);
    if (n < 2 || in.valueMin == in.valueMax)
        return out;
    const auto [lowest, highest] = std::minmax_element(in.values.begin(), in.values.end());
    const double lo = std::min(in.valueMin, *lowest);
    const double hi = std::max(in.valueMax, *highest);
    const double p = in.inset;
    const double z = in.zoom;
    const double w = in.width;
    const double h = in.height;
    if (hi <= lo || w - 2 * p <= 0 || h - 2 * p <= 0)
        return out; // no vertical range, or no room: nothing to draw

    const double last = in.xMax == INT_MAX ? double(n - 1) : double(in.xMax);
    const double first = in.xMin == INT_MIN ? 0.0 : double(in.xMin);
    out.xStep = std::min((w - 2 * p) / (last - first), 10.0) * z;
    if (!std::isfinite(out.xStep) || out.xStep <= 0)
        out.xStep = 10.0 * z; // one index shown, or a reversed range
    const double headroom = 5 * (hi - lo) / (h - 2 * p); // five pixels, in value units
    const double top = hi + headroom;
    const double bottom = lo - headroom;
    const double yScale = h / (top - bottom) * z;
    const double wm = w + 2 * in.margin - 2 * p;
    // The first index shown sits at the left edge (or the last one at the right edge).
    const double v = (in.align & KTGraphInput::alignRight) ? wm - out.xStep * last : in.margin - out.xStep * first;
    out.xOrigin = v + p;
    const double zeroLine = yScale * top + in.margin + p;
    const double edge = in.fillUp ? 0.0 : h + 2 * in.margin - 2 * p;
    const double left = v + p - in.margin;

    const bool explicitX = in.xValues.size() == n;
    const auto indexOf = [&](qsizetype i) { return explicitX ? in.xValues[i] : in.xStart + int(i); };
    out.firstIndex = indexOf(0);
    std::vector<KTRingPoint> knots(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        knots[size_t(i)] = {indexOf(i) * out.xStep + out.xOrigin, zeroLine - in.values[i] * yScale};

    out.points = {{wm, zeroLine}, {wm, edge}, {left, edge}, {left, zeroLine}};
    if (n == 2) {
        out.points.insert(out.points.end(), knots.begin(), knots.end());
        return out;
    }
    // One sample per whole pixel, inside the item and its margin: what lies
    // beyond would be drawn over the neighbouring items.
    const double from = std::max(std::floor(knots.front().x), std::floor(std::min(0.0, double(-in.margin))) - 1);
    const double to = std::min(std::floor(knots.back().x), std::ceil(std::max(w, wm)) + 1);
    if (to >= from) {
        out.points.reserve(out.points.size() + size_t(to - from) + 1);
        HermiteSpline spline(knots);
        for (double x = from; x <= to; x += 1.0)
            out.points.push_back({x, spline.at(x)});
    }
    return out;
}

int hoveredIndexAt(const KTGraphLayout &layout, int mx, int my)
{
    if (layout.isEmpty() || layout.xStep <= 0)
        return -1;
    const KTRingPoint *nearest = nullptr;
    double best = 0;
    for (size_t i = KTGraphLayout::closingPoints; i < layout.points.size(); ++i) {
        const KTRingPoint &point = layout.points[i];
        if (point.x < mx - 10 || point.x > mx + 10)
            continue;
        const double distance = (point.x - mx) * (point.x - mx) + (point.y - my) * (point.y - my);
        if (!nearest || distance < best) {
            nearest = &point;
            best = distance;
        }
    }
    if (!nearest)
        return -1;
    const double firstX = layout.firstIndex * layout.xStep + layout.xOrigin;
    const long index = std::lround((nearest->x - firstX) / layout.xStep);
    return int(std::clamp<long>(index, 0, layout.valueCount - 1));
}

} // namespace KT
