#pragma once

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

    /// The signal switches as every method state holds them (bit 16 unused;
    /// signalBlocDominant is not part of the mask).
    unsigned signalMaskOf() const
    {
        return (signalDouble0 ? 1u : 0u) | (signalBlocks ? 2u : 0u) | (signalEcartMax ? 4u : 0u)
               | (signalTendanceBack ? 8u : 0u) | (signalBlocDominantConfirme ? 32u : 0u) | (compteurME ? 64u : 0u)
               | (signalScores ? 128u : 0u);
    }

    bool sameSignals(const KTEngineConfig &o) const
    {
        return signalDouble0 == o.signalDouble0 && signalBlocks == o.signalBlocks && signalEcartMax == o.signalEcartMax
               && signalTendanceBack == o.signalTendanceBack && signalBlocDominant == o.signalBlocDominant
               && signalBlocDominantConfirme == o.signalBlocDominantConfirme && compteurME == o.compteurME
               && signalScores == o.signalScores;
    }

    friend bool operator==(const KTEngineConfig &, const KTEngineConfig &) = default;
};

} // namespace KT
