#pragma once

#include "ktbetitem.h"

#include <array>

namespace KT {

/// The single-zero wheel, clockwise from zero.
inline constexpr std::array<int, 37> wheelOrder = {0,  32, 15, 19, 4,  21, 2,  25, 17, 34, 6,  27, 13,
                                                   36, 11, 30, 8,  23, 10, 5,  24, 16, 33, 1,  20, 14,
                                                   31, 9,  22, 18, 29, 7,  28, 12, 35, 3,  26};

/// The same circle read from 10: entry i is wheelOrder[(i + 18) mod 37].
inline constexpr std::array<int, 37> wheelOrderFromTen = [] {
    std::array<int, 37> result{};
    for (size_t i = 0; i < 37; ++i)
        result[i] = wheelOrder[(i + 18) % 37];
    return result;
}();

/// wheelOrder[position] for 0 <= position <= 36, else -1.
int wheelNumberAt(int position);
/// wheelOrderFromTen[position] for 0 <= position <= 36, else -1.
int wheelNumberFromTenAt(int position);
/// Index of number in wheelOrder, or -1.
int wheelPositionOf(int number);
/// Item of the pocket at position; negative positions (from -37) count back from zero's pocket.
const KTItem &wheelPocketItem(int position);
/// Item of the pocket offset steps clockwise (positive) or anticlockwise (negative) from number.
const KTItem &wheelNeighbourItem(int number, int offset);

} // namespace KT
