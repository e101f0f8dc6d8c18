#pragma once

#include <QList>

#include <functional>

namespace KT {

/// The order of a method list in active-isolate mode, worked out from the
/// values before they change: the methods being played keep the places they
/// had, so that a spin does not move them under the player's eyes, and the
/// others take the places left in the order of the list's sort.
///
/// sorted: the rows the list shows, in the order of its sort now. previous: the
/// order this gave last time. isActive: whether the method of a row of previous
/// is being played. Each such row is put back at its position in previous (at
/// the end when the list has become shorter), even one that sorted no longer
/// holds (the list's filter then hides it); every row is listed once.
QList<int> activeIsolateOrder(QList<int> sorted, const QList<int> &previous,
                              const std::function<bool(int row)> &isActive);

} // namespace KT
