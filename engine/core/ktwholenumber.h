#pragma once

#include <QStringView>

#include <climits>
#include <optional>

namespace KT {

/// A whole number in base 10 that is the whole text: blanks around it, an
/// optional sign, digits, nothing else (no NUL byte or letter after the digits,
/// which the toolkit's conversion would stop at and still report success), and
/// within an int.
inline std::optional<int> wholeNumber(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        ++i;
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return int(value);
}

} // namespace KT
