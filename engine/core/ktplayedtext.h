#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace KT {

/// The text form of a game's results, as players copy and paste them: the one
/// reader of history files, of the program's paste and of the command line.
struct KTPlayedText {
    QList<int> results; // in the order of the text
    int skipped = 0;    // lines that are not results

    /// Lines end at a carriage return or a line feed; empty lines and lines of
    /// blanks (spaces, tabs) only are dropped. A line holds one result or
    /// several, separated by blanks, or by one comma or semicolon with blanks
    /// around it or not; blanks may also lead and trail. A result is a whole
    /// number 0 to 36 in ASCII digits (roulette), or exactly "P" (1), "B" (2),
    /// "T" (0) (baccarat). A line with any other piece, an empty piece (two
    /// separators in a row, one at either end) or a sign, point or number above
    /// 36 gives nothing and counts once in skipped: a damaged row is never
    /// taken in part.
    static KTPlayedText parse(QStringView text, bool baccarat);

    /// One result a line, oldest first, each line ended by "\n": the number in
    /// roulette; "T", "P" or "B" in baccarat (other values are left out).
    static QString format(const QList<int> &results, bool baccarat);
};

} // namespace KT
