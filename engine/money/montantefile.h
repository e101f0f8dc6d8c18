#pragma once

#include "montantes.h"

#include <QIODevice>

#include <memory>
#include <optional>
#include <vector>

namespace KT {

/// The binary list of user progressions (montantes.dat): a tag naming the
/// version, a count, then each progression's steps, moves, name and recovery
/// settings; integers are 32-bit little-endian, booleans one byte.
namespace MontanteFile {

using Progressions = std::vector<std::unique_ptr<MontantePerso>>;

/// The most progressions a player keeps. A small file can still announce many
/// small progressions, each costing far more in memory than its bytes: the count
/// is bounded as well as the size.
constexpr int maxProgressions = 1000;

/// Reads a whole file. A wrong tag, a name that cannot be read, more than a
/// thousand progressions or a step count past the end or over the longest list
/// yields nothing, with a warning saying why; integers cut off at the end read
/// as 0, and a count larger than the progressions present keeps those. A step
/// outside 1 .. MontantePerso::maxStep is brought inside, with a warning.
std::optional<Progressions> read(QIODevice &device);

/// The version-2 bytes of these progressions.
QByteArray encode(const QList<const MontantePerso *> &progressions);

} // namespace MontanteFile

} // namespace KT
