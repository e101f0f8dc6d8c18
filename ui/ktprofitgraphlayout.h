#pragma once

#include "ktearcut.h"

#include <QList>

#include <climits>
#include <vector>

namespace KT {

/// What the profit graph lays out: its size and the properties that place the values.
struct KTGraphInput {
    double width = 0.0;
    double height = 0.0;
    QList<int> values;
    int valueMin = -1;
    int valueMax = 1;
    int margin = 0;
    int xMin = INT_MIN; // not set
    int xMax = INT_MAX; // not set
    QList<int> xValues;
    int xStart = 0;
    int align = 0; // bit 2: the series ends at the right edge
    bool fillUp = false;
    int inset = 0;
    double zoom = 1.0;

    static constexpr int alignRight = 0x4;
};

/// The points of one layout, in pixels: four that close the filled area (right
/// end and left end of the zero row, through the bottom or top edge), then the
/// curve sampled at every whole pixel. Empty when there is nothing to draw.
struct KTGraphLayout {
    static constexpr int closingPoints = 4;

    std::vector<KTRingPoint> points;
    double xStep = 0.0;   // pixels between two consecutive indices
    double xOrigin = 0.0; // pixel of index 0
    int firstIndex = 0;   // horizontal index of the first value
    int valueCount = 0;

    bool isEmpty() const { return points.size() < closingPoints; }
};

/// Lays the values out: scale, origin, the closing points and the curve, a
/// natural cubic Hermite spline through the values sampled at every whole pixel
/// inside the item (and its margin).
KTGraphLayout layoutGraph(const KTGraphInput &input);

/// The value under the mouse at (x, y): the curve point nearest to it among
/// those within 10 pixels horizontally, as a value index; -1 for none.
int hoveredIndexAt(const KTGraphLayout &layout, int x, int y);

} // namespace KT
