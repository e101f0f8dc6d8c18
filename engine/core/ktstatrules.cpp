#include "ktstatrules.h"

#include <algorithm>
#include <cmath>

namespace KT::KTStatRules {

namespace {

// Sum of x * x for x = 1 ... m.
qint64 squaresUpTo(qint64 m)
{
    return m * (m + 1) * (2 * m + 1) / 6;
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

double slopeOfSums(qint64 sy, qint64 sxy, qsizetype from, qsizetype count, double *meanX, double *meanY)
{
    // Every sum is a whole number far below 2^53 (a curve has at most a few tens of
    // thousands of points, each within a few hundred thousand of zero), so summing
    // in integers and converting once gives the very doubles that a running sum
    // of doubles gives, in a fraction of the time; x's sums have closed forms.
    const qint64 sxWhole = qint64(count) * (from + 1) + qint64(count) * (count - 1) / 2;
    const double sx = double(sxWhole);
    const double sxx = double(squaresUpTo(from + count) - squaresUpTo(from));
    const double n = double(count);
    double slope = (n * double(sxy) - sx * double(sy)) / (n * sxx - sx * sx);
    if (!std::isfinite(slope))
        slope = 0.0;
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

Block findBlock(std::span<const int> histogram, int recorded, const BlockRule &rule)
{
    Block block;
    const int need = recorded * rule.blockPercent / 100 + 1;
    const qsizetype length = histogram.size();
    const int maxWidth = rule.nbBlockDom > 4 ? rule.nbBlockDom : 4;

    // The last window of each width that beats the best so far or holds enough;
    // written without branches on the counts, which follow no pattern.
    int best = 0;
    for (int width = 1; width <= maxWidth; ++width) {
        int sum = 0;
        qsizetype l = 0;
        for (; l < std::min<qsizetype>(width - 1, length); ++l)
            sum += histogram[l];
        for (; l < length; ++l) {
            sum += histogram[l];
            if (l >= width)
                sum -= histogram[l - width];
            const bool take = (sum > best) | (sum >= need);
            block.min = take ? int(l - width + 1) : block.min;
            block.max = take ? int(l) : block.max;
            best = std::max(best, sum);
        }
        if (best >= need)
            break;
    }

    int end = best < need ? block.min + maxWidth : block.max;
    int start = block.min;
    if (rule.useCustomBlock) {
        end = std::min(int(length) - 1, rule.customBlockMax);
        start = std::min(rule.customBlockMin, rule.customBlockMax);
    }
    block.min = std::max(start, 0);
    block.max = std::min(int(length) - 1, end);

    // Dominant gaps: the most frequent lengths of the block, smallest first on ties.
    quint64 chosenMask = 0; // lengths below 64 already chosen
    int largestDominant = -1;
    for (int round = 0; round < rule.nbBlockDom; ++round) {
        int chosen = -1;
        for (int g = block.min; g <= block.max; ++g) {
            if (g < 64 ? (chosenMask >> g) & 1 : block.dominant.contains(g))
                continue;
            if (chosen < 0 || histogram[g] > histogram[chosen])
                chosen = g;
        }
        if (chosen < 0)
            break;
        block.dominant.append(chosen);
        if (chosen < 64)
            chosenMask |= quint64(1) << chosen;
        largestDominant = std::max(largestDominant, chosen);
    }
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
