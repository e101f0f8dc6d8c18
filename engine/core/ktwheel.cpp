#include "ktwheel.h"

#include <algorithm>

namespace KT {

namespace {

int mod37(int value)
{
    const int r = value % 37;
    return r < 0 ? r + 37 : r;
}

} // namespace

int wheelNumberAt(int position)
{
    return (position >= 0 && position <= 36) ? wheelOrder[size_t(position)] : -1;
}

int wheelNumberFromTenAt(int position)
{
    return (position >= 0 && position <= 36) ? wheelOrderFromTen[size_t(position)] : -1;
}

int wheelPositionOf(int number)
{
    const auto it = std::ranges::find(wheelOrder, number);
    return it == wheelOrder.end() ? -1 : int(it - wheelOrder.begin());
}

const KTItem &wheelPocketItem(int position)
{
    // (position + 37) mod 37, reduced without the addition so that no int overflows.
    return itemForNumber(wheelOrder[size_t(mod37(position))]);
}

const KTItem &wheelNeighbourItem(int number, int offset)
{
    // A number off the wheel counts as position -1.
    return itemForNumber(wheelOrder[size_t(mod37(mod37(offset) + wheelPositionOf(number)))]);
}

} // namespace KT
