#include "uiplayedtext.h"

#include <algorithm>

namespace UIPlayedText {

namespace {

// Baccarat's results by value: 0 tie, 1 player, 2 banker.
constexpr char16_t baccaratLetters[] = {u'T', u'P', u'B'};

} // namespace

QString format(const QList<int> &results, bool baccarat)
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

QList<int> parse(QStringView text, bool baccarat)
{
    QList<int> results;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
            continue;
        const QStringView line = text.mid(start, i - start);
        start = i + 1;
        if (line.isEmpty())
            continue;
        if (baccarat) {
            for (int value = 0; value < 3; ++value) {
                if (line.size() == 1 && line[0] == QChar(baccaratLetters[value]))
                    results << value;
            }
            continue;
        }
        // ASCII digits only: no sign, no spaces.
        const bool digits = std::all_of(line.begin(), line.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool ok = false;
        const int value = digits ? line.toInt(&ok) : -1;
        if (ok && value <= 36)
            results << value;
    }
    return results;
}

} // namespace UIPlayedText
