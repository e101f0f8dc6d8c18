/*
 * Reads method lines written as a name, a colon and comma-separated numbers, one line at a time or
 * a whole text at once, and writes them back. parseAll passes each line to parse and counts only
 * the refused lines that are not blank.
 */
#include "methodline.h"

#include "ktwholenumber.h"

namespace KT {

std::optional<KTMethodLine> KTMethodLine::parse(QStringView line)
{
    // Every colon splits the line, so a line with no colon or with two or more colons is refused.
    const QList<QStringView> parts = line.split(u':');
    if (parts.size() != 2)
        return std::nullopt;
    KTMethodLine result;
    result.name = parts[0].trimmed().toString();
    for (QStringView piece : parts[1].split(u',')) {
        if (const std::optional<int> value = wholeNumber(piece))
            result.values.append(*value);
        else if (!piece.trimmed().isEmpty())
            result.junk.append(piece.trimmed().toString());
    }
    return result;
}

QList<KTMethodLine> KTMethodLine::parseAll(QStringView text, int *dropped)
{
    QList<KTMethodLine> result;
    for (QStringView line : text.split(u'\n')) {
        // Removes the carriage return of a "\r\n" ending so that the last piece still reads as a
        // number.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (auto parsed = parse(line))
            result.append(*parsed);
        else if (dropped && !line.trimmed().isEmpty())
            ++*dropped;
    }
    return result;
}

QString KTMethodLine::format(const QString &name, const QList<int> &values)
{
    QStringList pieces;
    for (int v : values)
        pieces << QString::number(v);
    return name + QStringLiteral(" :") + pieces.join(u',');
}

} // namespace KT
