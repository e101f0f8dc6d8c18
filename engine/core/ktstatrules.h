#pragma once

#include "ktenums.h"

#include <QList>
#include <QVarLengthArray>

#include <array>
#include <span>

namespace KT::KTStatRules {

/// A least-squares line; x runs from 1 at the curve's first point.
struct Line {
    double slope = 0.0;
    double intercept = 0.0;
    double at(double x) const { return intercept + slope * x; }
};

/// The slope of the least-squares line through the curve indices from ...
/// from + count - 1, with x = index + 1; points[0] is the curve's point at index
/// first. A slope that is not finite is 0. meanX and meanY, when given, get the means.
double fitSlope(const int *points, qsizetype first, qsizetype from, qsizetype count, double *meanX = nullptr,
                double *meanY = nullptr);
/// That slope when every product and difference the least squares take is a
/// whole number below 2^53, which the doubles hold exactly: then only the
/// division rounds, as it does in doubles. False when the sums may be too large.
inline bool exactSlope(qint64 sy, qint64 sxy, qsizetype from, qsizetype count, double *slope)
{
    if (count < 2 || count > 64 || from < 0 || from + count >= (qint64(1) << 20) || sy <= -(qint64(1) << 26)
        || sy >= (qint64(1) << 26) || sxy <= -(qint64(1) << 45) || sxy >= (qint64(1) << 45))
        return false;
    // For consecutive x, n·Σx² − (Σx)² is n²(n² − 1)/12 wherever they start.
    const qint64 sx = qint64(count) * (from + 1) + qint64(count) * (count - 1) / 2;
    *slope = double(count * sxy - sx * sy) / double(count * count * (count * count - 1) / 12);
    return true;
}
/// The slope and the means from sums, in doubles where they may not be exact.
double slopeAndMeansOfSums(qint64 sy, qint64 sxy, qsizetype from, qsizetype count, double *meanX, double *meanY);
/// The same slope from the sums over those points: sy of y, sxy of (index + 1) * y.
/// Inline: every state works out its tendance from them after every spin.
inline double slopeOfSums(qint64 sy, qint64 sxy, qsizetype from, qsizetype count, double *meanX = nullptr,
                          double *meanY = nullptr)
{
    double slope;
    if (!meanX && !meanY && exactSlope(sy, sxy, from, count, &slope))
        return slope;
    return slopeAndMeansOfSums(sy, sxy, from, count, meanX, meanY);
}
/// The whole line; the intercept is taken from single-precision means, as the
/// trend signal's thresholds were tuned on it.
Line fitLine(const int *points, qsizetype first, qsizetype from, qsizetype count);

/// The block of usual gap lengths and its dominant gaps.
struct Block {
    int min = 0;
    int max = 0;
    // The most frequent lengths, in the order chosen; held inline, as the block is
    // searched again after most wins of every state.
    QVarLengthArray<int, 16> dominant;
};

/// What the block search needs of a state.
struct BlockRule {
    int blockPercent = 85;
    int nbBlockDom = 2;
    bool useCustomBlock = false;
    int customBlockMin = 0;
    int customBlockMax = 0;
    bool blockMaxFromDominant = false;
};

/// The largest window sum of each of the usual widths 1 to 4 over a histogram of
/// `cells` cells, with the last cell of the first window that has it (-1 while
/// no window of that width has a count). A state keeps them from one win to the
/// next: a win raises one cell, which changes only the windows over it.
struct LargestSums {
    std::array<int, 4> sum{};
    std::array<int, 4> at{-1, -1, -1, -1};
    qsizetype cells = -1; // -1: not worked out
    qint64 total = 0;     // of all the cells
};
LargestSums largestSumsOfFour(std::span<const int> histogram);
/// Brings sums up to date after histogram[cell] rose by one (the histogram as long as
/// when they were worked out).
void raiseCell(LargestSums &sums, std::span<const int> histogram, qsizetype cell);

/// The narrowest band of gap lengths (width 1 to max(4, nbBlockDom)) that holds
/// recorded × blockPercent / 100 + 1 of the recorded gaps, the last such band
/// of that width; failing that the best band found, widened to the largest
/// width. A block chosen by the player replaces it. Then the nbBlockDom most
/// frequent lengths inside it (smallest first on ties) are the dominant gaps, and
/// with blockMaxFromDominant the block ends at the largest of them.
/// `kept`, when given, holds the histogram's largest sums from an earlier search,
/// raised since; with the usual four widths they are read from it, and worked
/// out into it first when they are not there.
Block findBlock(std::span<const int> histogram, int recorded, const BlockRule &rule,
                LargestSums *kept = nullptr);

/// The trend class of a tendance value around the state's score offset: up
/// above offset + band, inter above the offset, mid above offset − band, down
/// below; none for NaN.
KTTendance tendanceClass(double value, double scoreOffset, double band);
/// The tendance as a share of the band offset − 2 band ... offset + 2 band, in 0 ... 1; 0.5 for NaN.
double tendanceShare(double value, double scoreOffset, double band);

} // namespace KT::KTStatRules
