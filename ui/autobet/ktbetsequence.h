#pragma once

#include "icalibration.h"

class MouseServices;

namespace KT {

/// The clicks of a bet on the casino's table, with the player's mouse.
namespace KTBetSequence {

struct Result {
    int clicks = 0;           // clicks made
    bool interrupted = false; // the control key stopped it
};

/// Clicks every entry in order with the click delay: a spot clicked twice in
/// a row is left and reached again, an entry's special delay is waited after
/// its click, the control key stops the sequence after the current click, and
/// the cursor goes back where it was.
Result run(const QList<KTCalibrationEntry> &entries, int delayMs, MouseServices &mouse);

} // namespace KTBetSequence
} // namespace KT
