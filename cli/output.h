#pragma once

#include "replay.h"

#include <QByteArray>

namespace KT::Cli {

/// One JSON object: the game, the money, the items to play, the notifications,
/// the sort and the methods in the sort's order. Each top-level member, each
/// method, item and notification on a line of its own.
QByteArray formatJson(const ReplayReport &report);

/// For a person: the money summary, the next bet and one line per method with
/// its rank, name, gap, largest gap, trend and score.
QByteArray formatTable(const ReplayReport &report);

/// One row per method, after a header row (comma separated, quoted as needed).
QByteArray formatCsv(const ReplayReport &report);

} // namespace KT::Cli
