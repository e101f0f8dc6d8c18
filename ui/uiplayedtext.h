#pragma once

#include <QList>
#include <QString>
#include <QStringView>

/// The text form of a game's results, for copying a game out and pasting one in.
namespace UIPlayedText {

/// One result a line, oldest first, each line ended by "\n": the number in
/// roulette; "T", "P" or "B" in baccarat.
QString format(const QList<int> &results, bool baccarat);

/// The results of a pasted text: lines end at a carriage return or a line feed,
/// empty lines are dropped; roulette keeps whole numbers 0 to 36, baccarat
/// exactly "P", "B" and "T". Every other line is skipped.
QList<int> parse(QStringView text, bool baccarat);

} // namespace UIPlayedText
