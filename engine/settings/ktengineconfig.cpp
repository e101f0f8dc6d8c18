/*
 * Keeps every signal switch in one table of key, field, mask bit and text, and builds the
 * stored-switch table as four play switches followed by those same signal entries. The settings
 * store, the state mask and the signal comparison therefore all walk one list in one order.
 * signalMaskOf ORs the bit of each switch that is on, and sameSignals compares only the signal
 * fields.
 */
#include "ktengineconfig.h"

#include <array>

namespace KT {

namespace {

using C = KTEngineConfig;

constexpr KTSignalSwitch signalTable[] = {
    {"signalDouble0", &C::signalDouble0, 1, "flag two wins in a row and runs of wins of 3, 6, 9"},
    {"signalBlocks", &C::signalBlocks, 2, "flag wins above the block; stop a played method back in its block"},
    {"signalEcartMax", &C::signalEcartMax, 4, "flag a gap at its largest and add its score bonus"},
    {"signalTendanceBack", &C::signalTendanceBack, 8, "flag the trend classes up, inter and low"},
    {"signalBlocDominant", &C::signalBlocDominant, 0, "kept with the others; raises no flag"},
    {"signalBlocDominantConfirme", &C::signalBlocDominantConfirme, 32,
     "flag confirmed dominant patterns; stop a played method on one"},
    {"compteurME", &C::compteurME, 64, "flag a balance above zero while trending up with a high short-term rate"},
    {"signalScores", &C::signalScores, 128, "mark the methods chosen by the ratio and trend automatic methods"},
};

// Built at compile time by a constexpr lambda: the four play switches fill slots 0 to 3, and each
// signal entry is copied, key and field only, into slot 4 onward.
constexpr std::array<KTConfigSwitch, 4 + std::size(signalTable)> storedTable = [] {
    std::array<KTConfigSwitch, 4 + std::size(signalTable)> table{{
        {"playInBlock", &C::playInBlock},
        {"playInBlockDom", &C::playInBlockDom},
        {"smartQuickMode", &C::smartQuickMode},
        {"smartQuickModeIsolate", &C::smartQuickModeIsolate},
    }};
    for (std::size_t i = 0; i < std::size(signalTable); ++i)
        table[4 + i] = {signalTable[i].key, signalTable[i].field};
    return table;
}();

} // namespace

std::span<const KTSignalSwitch> signalSwitches()
{
    return signalTable;
}

std::span<const KTConfigSwitch> storedSwitches()
{
    return storedTable;
}

unsigned KTEngineConfig::signalMaskOf() const
{
    unsigned mask = 0;
    for (const KTSignalSwitch &signal : signalTable)
        mask |= this->*signal.field ? signal.maskBit : 0u;
    return mask;
}

bool KTEngineConfig::sameSignals(const KTEngineConfig &other) const
{
    for (const KTSignalSwitch &signal : signalTable) {
        // Play modes, play-in-block switches and the two counts are not compared here.
        if (this->*signal.field != other.*signal.field)
            return false;
    }
    return true;
}

} // namespace KT
