#pragma once

#include <span>

namespace KT {

/// The player's global choices: play mode, play-in-block switches, signal
/// switches and two counts. The three play modes are exclusive.
struct KTEngineConfig {
    bool playInBlock = false;
    bool playInBlockDom = false;
    bool playQuick = false;
    bool playSplit = false;
    int shortTermCount = 50;
    int truncateCount = 50;
    bool smartQuickMode = false;
    bool smartQuickModeIsolate = false;
    bool signalDouble0 = false;
    bool signalBlocks = false;
    bool signalEcartMax = false;
    bool signalTendanceBack = false;
    bool signalBlocDominant = false;
    bool signalBlocDominantConfirme = false;
    bool compteurME = false;
    bool signalScores = false;

    bool playPro() const { return !playQuick && !playSplit; }
    void setPlayQuick(bool on)
    {
        playQuick = on;
        if (on)
            playSplit = false;
    }
    void setPlaySplit(bool on)
    {
        playSplit = on;
        if (on)
            playQuick = false;
    }
    /// Setting pro clears quick and split; clearing it changes nothing.
    void setPlayPro(bool on)
    {
        if (on)
            playQuick = playSplit = false;
    }

    /// The bits a method must have to be played: mode (1 pro, 2 quick, 4 split),
    /// 8 play in block, 16 play in dominant block.
    unsigned playFlags() const
    {
        return (playQuick ? 2u : playSplit ? 4u : 1u) | (playInBlock ? 8u : 0u) | (playInBlockDom ? 16u : 0u);
    }

    /// The signal switches as every method state holds them (signalSwitches()).
    unsigned signalMaskOf() const;
    bool sameSignals(const KTEngineConfig &other) const;

    friend bool operator==(const KTEngineConfig &, const KTEngineConfig &) = default;
};

/// A switch of the configuration as the settings store keeps it ("engine/" +
/// key) and the command line names it.
struct KTConfigSwitch {
    const char *key;
    bool KTEngineConfig::*field;
};

/// A signal switch: its key, the bit it sets in every state's signal mask (0
/// for the one switch that no state reads) and what it does, in a few words.
struct KTSignalSwitch {
    const char *key;
    bool KTEngineConfig::*field;
    unsigned maskBit;
    const char *text;
};

/// The signal switches, in the order the settings store writes them.
std::span<const KTSignalSwitch> signalSwitches();
/// Every switch the settings store keeps under "engine/", in its order: the
/// play switches, then the signal switches.
std::span<const KTConfigSwitch> storedSwitches();

} // namespace KT
