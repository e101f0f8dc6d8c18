#pragma once

namespace KT {

/// Statistics constants; one shared default, a method may be given its own.
struct KTStatsConfig {
    int shortTermCount = 50;
    int tendanceMinPoints = 10;
    int tendanceWindow = 25;
    int tendanceFactor = 29;
    double tendanceBand = 60.0;
    int wheelSize = 37;
    int seriesPayout = 35;
    bool zeroNeutral = false;
    int trendBalanceMin = 50;
    int trendWindow = 25;
    bool blockMaxFromDominant = true;

    static const KTStatsConfig &sharedDefault()
    {
        static const KTStatsConfig config;
        return config;
    }
};

} // namespace KT
