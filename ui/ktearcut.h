#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace KT {

/// A point of a polygon ring, in any unit.
struct KTRingPoint {
    double x = 0.0;
    double y = 0.0;
};

/// Triangulates one simple polygon ring (no holes) by ear clipping: returns the
/// triangles as triples of indices into ring, covering the polygon exactly.
/// Repeated points and collinear runs are passed over; a ring that is not quite
/// simple (touching or slightly crossing edges) is cured locally or split. Rings
/// of more than 80 points find their ears through a z-order hash of the points,
/// so that a long ring costs about n log n.
std::vector<uint32_t> earcut(std::span<const KTRingPoint> ring);

} // namespace KT
