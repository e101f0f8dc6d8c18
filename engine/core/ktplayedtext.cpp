/*
 * Reads pasted result text into a list of integers and writes such a list back as text. parse cuts
 * the text at every carriage return or line feed and hands each line to readLine. readLine splits
 * the line into pieces at blanks and separators and maps each piece through pieceValue. A line
 * with a bad piece takes back what it appended and counts as skipped. format writes one result a
 * line, as digits or a baccarat letter.
 */
#include "ktplayedtext.h"

namespace KT {

namespace {

// Baccarat's results by value: 0 tie, 1 player, 2 banker.
constexpr char16_t baccaratLetters[] = {u'T', u'P', u'B'};

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isSeparator(QChar c)
{
    return c == u',' || c == u';';
}

// The result a piece stands for, or -1.
int pieceValue(QStringView piece, bool baccarat)
{
    if (baccarat) {
        for (int value = 0; value < 3; ++value) {
            if (piece.size() == 1 && piece[0] == QChar(baccaratLetters[value]))
                return value;
        }
        return -1;
    }
    if (piece.isEmpty())
        return -1;
    int value = 0;
    for (const QChar c : piece) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
        // Checking after each digit stops long digit runs early: "037" reads 0, 3, then 37 and
        // fails, while "007" gives 7.
        if (value > 36)
            return -1;
    }
    return value;
}

enum class LineKind { blank, results, damaged };

// Appends the results of a line only when every piece of it is one.
LineKind readLine(QStringView line, bool baccarat, QList<int> *results)
{
    const qsizetype size = line.size();
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < size && isBlank(line[i]))
            ++i;
    };
    skipBlanks();
    if (i == size)
        return LineKind::blank;
    const qsizetype before = results->size();
    const auto damaged = [&] {
        // Cuts the list back to its size before this line, so a damaged line adds nothing.
        results->resize(before);
        return LineKind::damaged;
    };
    while (true) {
        const qsizetype start = i;
        while (i < size && !isBlank(line[i]) && !isSeparator(line[i]))
            ++i;
        const int value = pieceValue(line.sliced(start, i - start), baccarat);
        if (value < 0)
            return damaged();
        results->append(value);
        skipBlanks();
        if (i == size)
            return LineKind::results;
        // A second separator after this one makes an empty piece at the next pass, which
        // pieceValue rejects.
        if (isSeparator(line[i])) {
            ++i;
            skipBlanks();
            if (i == size)
                return damaged(); // a row that ends on a separator lost its last piece
        }
    }
}

} // namespace

KTPlayedText KTPlayedText::parse(QStringView text, bool baccarat)
{
    KTPlayedText read;
    qsizetype start = 0;
    // i goes up to text.size() so that a last line without a line end is read too. A "\r\n" pair
    // leaves an empty line between its two characters, and readLine drops that line as blank.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
            continue;
        const QStringView line = text.sliced(start, i - start);
        start = i + 1;
        if (readLine(line, baccarat, &read.results) == LineKind::damaged)
            ++read.skipped;
    }
    return read;
}

QString KTPlayedText::format(const QList<int> &results, bool baccarat)
{
    QString text;
    for (const int value : results) {
        if (!baccarat)
            text += QString::number(value);
        else if (value >= 0 && value < 3)
            text += QChar(baccaratLetters[value]);
        else
            continue;
        text += u'\n';
    }
    return text;
}

} // namespace KT
