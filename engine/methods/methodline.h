#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace KT {

/// One method as a line of text: "name:1,2,3". Used by the player's methods file,
/// imported files and the built-in number lists.
struct KTMethodLine {
    QString name;
    QList<int> values; // bet item identifiers, in practice numbers 0 ... 36
    /// The pieces after the colon that are neither blank nor a whole number, as
    /// written: a reader of the player's files refuses such a line.
    QStringList junk;

    /// A line with exactly one ':'; the name is trimmed, blank pieces are skipped,
    /// pieces that are not whole numbers go to junk, the others are kept in
    /// order, repeats included.
    static std::optional<KTMethodLine> parse(QStringView line);
    /// Every acceptable line of a text; other lines are dropped and, when dropped
    /// is given, the ones that are not blank counted there. A line may end in
    /// "\n" or "\r\n".
    static QList<KTMethodLine> parseAll(QStringView text, int *dropped = nullptr);
    /// The line as the methods file stores it: "name :1,2,3".
    static QString format(const QString &name, const QList<int> &values);
};

} // namespace KT
