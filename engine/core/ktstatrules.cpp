#include "ktstatrules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace KT::KTStatRules {

namespace {

// Sum of x * x for x = from + 1 ... from + count: count·from² + from·count(count + 1)
// + the squares from 1 to count, which stays within 64 bits far along the curve,
// where the difference of two sums from 1 would pass through cubes of x.
qint64 squaresAfter(qint64 from, qint64 count)
{
    return count * from * from + from * count * (count + 1) + count * (count + 1) * (2 * count + 1) / 6;
}

} // namespace

double fitSlope(const int *points, qsizetype first, qsizetype from, qsizetype count, double *meanX, double *meanY)
{
    qint64 sy = 0, sxy = 0;
    const int *y = points + (from - first);
    for (qsizetype i = 0; i < count; ++i) {
        sy += y[i];
        sxy += qint64(from + 1 + i) * y[i];
    }
    return slopeOfSums(sy, sxy, from, count, meanX, meanY);
}

double slopeAndMeansOfSums(qint64 sy, qint64 sxy, qsizetype from, qsizetype count, double *meanX, double *meanY)
{
    // The sums come as whole numbers (summing in integers and converting once
    // gives the very doubles that a running sum of doubles gives while they stay
    // below 2^53, as every curve's do); x's sums have closed forms.
    const double sx = double(qint64(count) * (from + 1) + qint64(count) * (count - 1) / 2);
    const double n = double(count);
    double slope;
    if (!exactSlope(sy, sxy, from, count, &slope)) {
        const double sxx = double(squaresAfter(from, count));
        slope = (n * double(sxy) - sx * double(sy)) / (n * sxx - sx * sx);
        if (!std::isfinite(slope))
            slope = 0.0;
    }
    if (meanX)
        *meanX = sx / n;
    if (meanY)
        *meanY = double(sy) / n;
    return slope;
}

Line fitLine(const int *points, qsizetype first, qsizetype from, qsizetype count)
{
    double meanX = 0, meanY = 0;
    Line line;
    line.slope = fitSlope(points, first, from, count, &meanX, &meanY);
    line.intercept = double(float(meanY)) - double(float(meanX)) * line.slope;
    if (!std::isfinite(line.intercept))
        line.intercept = 0.0;
    return line;
}

namespace {

// Every width's largest sum and the last cell of its first window, in one pass
// over the cells: the windows that end at a cell, from the narrowest, grow by
// one cell each.
void largestSums(std::span<const int> histogram, int widths, int *sum, int *at)
{
    std::fill_n(sum, widths, 0);
    std::fill_n(at, widths, -1);
    const int length = int(histogram.size());
    for (int l = 0; l < length; ++l) {
        int window = 0;
        const int reach = std::min(widths, l + 1); // no wider window ends this early
        for (int w = 0; w < reach; ++w) {
            window += histogram[size_t(l - w)];
            if (window > sum[w]) {
                sum[w] = window;
                at[w] = l;
            }
        }
    }
}

// The windows of one width over a raised cell, slid from the first to the last.
template<int width>
void raiseWidth(LargestSums &sums, const int *cells, qsizetype length, qsizetype cell)
{
    constexpr size_t w = width - 1;
    qsizetype end = std::max<qsizetype>(cell, width - 1);
    const qsizetype lastEnd = std::min<qsizetype>(cell + width - 1, length - 1);
    if (end > lastEnd)
        return;
    int sum = 0;
    for (int k = 0; k < width; ++k)
        sum += cells[end - width + 1 + k];
    for (;;) {
        if (sum > sums.sum[w] || (sum == sums.sum[w] && end < sums.at[w])) {
            sums.sum[w] = sum;
            sums.at[w] = int(end);
        }
        if (++end > lastEnd)
            break;
        sum += cells[end] - cells[end - width];
    }
}

// The last cell of the last window of `width` that ends at or before `from` and
// holds at least need, there being one.
qsizetype lastHoldingEnough(std::span<const int> histogram, int width, int need, qsizetype from)
{
    qsizetype last = from;
    int sum = 0;
    for (qsizetype k = last - width + 1; k <= last; ++k)
        sum += histogram[size_t(k)];
    while (sum < need) {
        sum += histogram[size_t(last - width)] - histogram[size_t(last)];
        --last;
    }
    return last;
}

} // namespace

// The usual four widths in one pass, held in registers: the last cells roll
// along, and a new largest sum is rare once a few cells are in. The cells
// before the first count far below zero, so that no window reaching before the
// histogram is ever the largest.
LargestSums largestSumsOfFour(std::span<const int> histogram)
{
    constexpr int beforeFirstCell = -(1 << 29);
    int best1 = 0, best2 = 0, best3 = 0, best4 = 0;
    int at1 = -1, at2 = -1, at3 = -1, at4 = -1;
    int back1 = beforeFirstCell, back2 = beforeFirstCell, back3 = beforeFirstCell;
    qint64 total = 0;
    const int length = int(histogram.size());
    for (int l = 0; l < length; ++l) {
        const auto keep = [l](int sum, int &best, int &at) {
            if (sum > best) {
                best = sum;
                at = l;
            }
        };
        const int sum1 = histogram[size_t(l)];
        total += sum1;
        const int sum2 = sum1 + back1;
        const int sum3 = sum2 + back2;
        const int sum4 = sum3 + back3;
        keep(sum1, best1, at1);
        keep(sum2, best2, at2);
        keep(sum3, best3, at3);
        keep(sum4, best4, at4);
        back3 = back2;
        back2 = back1;
        back1 = sum1;
    }
    return {{best1, best2, best3, best4}, {at1, at2, at3, at4}, qsizetype(length), total};
}

// Only the windows over the raised cell grew. If one now beats the width's
// largest sum, the first of those that has the new largest is the first window
// with it; if one only equals it, the first window is the earlier of the two
// (the old first window cannot lie over the cell: it would have grown past).
void raiseCell(LargestSums &sums, std::span<const int> histogram, qsizetype cell)
{
    const qsizetype length = qsizetype(histogram.size());
    ++sums.total;
    raiseWidth<1>(sums, histogram.data(), length, cell);
    raiseWidth<2>(sums, histogram.data(), length, cell);
    raiseWidth<3>(sums, histogram.data(), length, cell);
    raiseWidth<4>(sums, histogram.data(), length, cell);
}

Block findBlock(std::span<const int> histogram, int recorded, const BlockRule &rule, LargestSums *kept)
{
    Block block;
    const int need = recorded * rule.blockPercent / 100 + 1;
    const qsizetype length = qsizetype(histogram.size());
    const int maxWidth = rule.nbBlockDom > 4 ? rule.nbBlockDom : 4;

    // The rule: the windows of each width in turn, the narrowest first, each
    // kept when it beats the largest sum seen so far or holds enough; the last
    // window kept stands, and no wider width is tried once one held enough.
    // As counts are never negative, a width's largest sum is at least every
    // narrower width's, so what a width keeps last is the last window that holds
    // enough if any does, else the first window of its largest sum if that beats
    // the narrower widths: the largest sums and their first windows are found in
    // one pass, and only the last width looks for its last window holding enough.
    LargestSums four; // when none are kept
    QVarLengthArray<int, 8> moreSums, moreAt;
    const int *sum = nullptr;
    const int *at = nullptr;
    qint64 total = -1; // worked out when needed
    if (maxWidth == 4) {
        LargestSums &sums = kept ? *kept : four;
        if (sums.cells != length)
            sums = largestSumsOfFour(histogram);
        sum = sums.sum.data();
        at = sums.at.data();
        total = sums.total;
    } else {
        moreSums.resize(maxWidth);
        moreAt.resize(maxWidth);
        largestSums(histogram, maxWidth, moreSums.data(), moreAt.data());
        sum = moreSums.constData();
        at = moreAt.constData();
    }
    int best = 0;
    for (int width = 1; width <= maxWidth && width <= length; ++width) {
        const int largest = sum[width - 1];
        const qsizetype largestAt = at[width - 1];
        if (largest >= need) {
            // Two windows apart cannot both hold more than half the counts: then
            // the last one holding enough overlaps the first largest one.
            if (total < 0)
                total = std::accumulate(histogram.begin(), histogram.end(), qint64(0));
            const qsizetype from = 2 * qsizetype(need) > total ? std::min(length - 1, largestAt + width - 1)
                                                                : length - 1;
            const qsizetype last = lastHoldingEnough(histogram, width, need, std::max(from, largestAt));
            block.min = int(last - width + 1);
            block.max = int(last);
            best = largest;
            break;
        }
        if (largest > best) {
            block.min = int(largestAt - width + 1);
            block.max = int(largestAt);
            best = largest;
        }
    }

    int end = best < need ? block.min + maxWidth : block.max;
    int start = block.min;
    if (rule.useCustomBlock) {
        end = std::min(int(length) - 1, rule.customBlockMax);
        start = std::min(rule.customBlockMin, rule.customBlockMax);
    }
    block.min = std::max(start, 0);
    block.max = std::min(int(length) - 1, end);

    // Dominant gaps: the nbBlockDom most frequent lengths of the block, most
    // frequent first, the smaller first on ties. The lengths come in increasing
    // order, so a length goes after every one at least as frequent.
    // Kept in a plain array, with each one's count, while they are chosen.
    const int wanted = std::max(0, std::min(rule.nbBlockDom, block.max - block.min + 1));
    block.dominant.resize(wanted);
    int *dominant = block.dominant.data();
    QVarLengthArray<int, 16> countsOf(wanted);
    int *counts = countsOf.data();
    int chosen = 0;
    for (int g = block.min; g <= block.max && wanted > 0; ++g) {
        const int count = histogram[size_t(g)];
        if (chosen == wanted) {
            if (count <= counts[chosen - 1])
                continue;
            --chosen;
        }
        int pos = chosen;
        for (; pos > 0 && counts[pos - 1] < count; --pos) {
            dominant[pos] = dominant[pos - 1];
            counts[pos] = counts[pos - 1];
        }
        dominant[pos] = g;
        counts[pos] = count;
        ++chosen;
    }
    block.dominant.resize(chosen);
    int largestDominant = -1;
    for (const int g : block.dominant)
        largestDominant = std::max(largestDominant, g);
    if (rule.blockMaxFromDominant && largestDominant >= 0)
        block.max = largestDominant;
    return block;
}

KTTendance tendanceClass(double value, double scoreOffset, double band)
{
    if (std::isnan(value))
        return KTTendance::none;
    if (value > scoreOffset + band)
        return KTTendance::up;
    if (value > scoreOffset)
        return KTTendance::inter;
    if (value > scoreOffset - band)
        return KTTendance::mid;
    return KTTendance::down;
}

double tendanceShare(double value, double scoreOffset, double band)
{
    if (std::isnan(value))
        return 0.5;
    const double y = (value - scoreOffset + 2 * band) / (4 * band);
    return y <= 0 ? 0.0 : std::min(y, 1.0);
}

} // namespace KT::KTStatRules
