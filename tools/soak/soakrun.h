#pragma once

#include <QString>

#include <functional>

namespace KT::Soak {

/// A long seeded game against references. Three engines take the same steps:
/// the player's engine (saved and torn down now and then, and built again from
/// its saved files), a twin that is never torn down (the money, the next bet
/// and the statistics of both must stay equal), and after every step a fresh
/// replay of the results on the table (every method's statistics and the items
/// of the next bet must equal the player's engine's).
struct Options {
    quint64 seed = 1;
    int steps = 1000;
    /// Where the settings and the player's files go (an empty, writable folder).
    QString directory;
    /// One built-in method in this many plays (with the favourites, the automatic
    /// top and the player's methods), so that a fresh replay after every step stays short.
    int methodSpacing = 40;
    /// Compare with a fresh replay after every step (off: with the twin only).
    bool freshReplay = true;
    /// Progress lines, every thousand steps and at the end.
    std::function<void(const QString &)> progress;
};

struct Result {
    int stepsDone = 0;
    int restarts = 0;
    int spins = 0;
    /// Empty when the engines agreed throughout; else the seed, the step, what
    /// it did and the first difference.
    QString difference;
};

Result run(const Options &options);

} // namespace KT::Soak
