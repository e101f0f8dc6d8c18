#include "ktactiveisolate.h"

#include <algorithm>

namespace KT {

QList<int> activeIsolateOrder(QList<int> sorted, const QList<int> &previous,
                              const std::function<bool(int row)> &isActive)
{
    QList<int> activeAt; // positions in previous of the rows being played
    for (qsizetype i = 0; i < previous.size(); ++i) {
        if (isActive(previous.at(i)))
            activeAt.append(int(i));
    }
    // First out of the sort's places, unless one already stands where it stood,
    // so that the others close up in the order of the sort...
    for (const int i : std::as_const(activeAt)) {
        const int row = previous.at(i);
        const qsizetype at = sorted.indexOf(row);
        if (at >= 0 && at != i)
            sorted.remove(at);
    }
    // ...then back at their old places, from the first place on.
    for (const int j : std::as_const(activeAt)) {
        const int row = previous.at(j);
        if (j < sorted.size() && sorted.at(j) == row)
            continue;
        sorted.removeOne(row); // listed once, at its old place
        sorted.insert(std::min<qsizetype>(j, sorted.size()), row);
    }
    return sorted;
}

} // namespace KT
