/*
 * Builds the recorded-sequence library from text and turns its counts into a bet. parseSeries
 * packs every kept number into one flat array, with line boundaries, then counts each transition
 * of one and of two numbers inside a line. computeItems looks up the last two results in the pair
 * table and falls back to the single-number table. It then orders the pockets by count and keeps
 * up to maxPlayed of them.
 */
#include "methodegp.h"

#include "ktmethodcontext.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace KT {

namespace {

// The tables hold 37³ = 50653 and 37² = 1369 counters.
constexpr int outcomes = 37;

bool isWheelNumber(int r)
{
    return r >= 0 && r < outcomes;
}

} // namespace

// ---------------------------------------------------------------------------
// Series

QList<int> MethodeGP::Series::line(int index) const
{
    QList<int> numbers;
    if (index < 0 || index >= lineCount())
        return numbers;
    for (int i = m_lineStarts[size_t(index)]; i < m_lineStarts[size_t(index) + 1]; ++i)
        numbers.append(m_values[size_t(i)]);
    return numbers;
}

int MethodeGP::Series::followCount(int a, int b, int c) const
{
    if (!isWheelNumber(a) || !isWheelNumber(b) || !isWheelNumber(c))
        return 0;
    // For example, a = 1, b = 2, c = 3 reads index (37 + 2) * 37 + 3 = 1446.
    return m_afterPair[size_t((a * outcomes + b) * outcomes + c)];
}

int MethodeGP::Series::followCount(int b, int c) const
{
    if (!isWheelNumber(b) || !isWheelNumber(c))
        return 0;
    return m_afterOne[size_t(b * outcomes + c)];
}

std::shared_ptr<const MethodeGP::Series> MethodeGP::parseSeries(const QString &text)
{
    auto series = std::make_shared<Series>();
    std::vector<qint8> &values = series->m_values;
    std::vector<int> &starts = series->m_lineStarts;
    values.reserve(size_t(text.size() / 2));

    // One pass over the characters: a token is a run of non-blank characters, kept when it
    // is all digits and its value lies on the wheel.
    int token = -1; // value of the digits read so far, -1 before any
    bool badToken = false;
    const auto endToken = [&] {
        if (token >= 0 && !badToken)
            values.push_back(qint8(token));
        token = -1;
        badToken = false;
    };
    const auto endLine = [&] {
        endToken();
        // A boundary is pushed only when the line kept a value, so blank lines and lines of
        // rejected tokens never become sequences.
        if (int(values.size()) > starts.back())
            starts.push_back(int(values.size()));
    };
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= u'0' && c <= u'9') {
            // "007" gives 7. "37" reaches 37, so the token is marked bad, and resetting it to 0
            // keeps long digit runs from overflowing.
            token = (token < 0 ? 0 : token) * 10 + int(c - u'0');
            if (token >= outcomes) {
                badToken = true;
                token = 0; // keeps the value small; the token is dropped anyway
            }
        } else if (c == u'\n') {
            endLine();
        } else if (c == u' ' || c == u'\t' || c == u'\r') {
            endToken();
        } else {
            // Any other character spoils the whole token until the next blank: "12a", "a12" and
            // "-5" are all dropped.
            badToken = true;
        }
    }
    // Closes a last line that has no trailing newline.
    endLine();

    series->m_afterPair.assign(size_t(outcomes * outcomes * outcomes), 0);
    series->m_afterOne.assign(size_t(outcomes * outcomes), 0);
    // Only transitions within one line count. For the line "5 8 5 8", 5→8 counts 2 and 8→5 counts
    // 1, and the pairs (5,8)→5 and (8,5)→8 count 1 each.
    for (size_t k = 0; k + 1 < starts.size(); ++k) {
        const int first = starts[k];
        const int end = starts[k + 1];
        for (int i = first + 1; i < end; ++i) {
            const int b = values[size_t(i - 1)];
            const int c = values[size_t(i)];
            ++series->m_afterOne[size_t(b * outcomes + c)];
            if (i >= first + 2)
                ++series->m_afterPair[size_t((values[size_t(i - 2)] * outcomes + b) * outcomes + c)];
        }
    }
    return series;
}

// ---------------------------------------------------------------------------
// Method

MethodeGP::MethodeGP(const QString &name, const QString &text, int inverse)
    : MethodeGP(name, parseSeries(text), inverse)
{
}

MethodeGP::MethodeGP(const QString &name, std::shared_ptr<const Series> series, int inverse)
    : KTStatelessMethod(name, KTMethodType::plein, KTMethodSubType::aqua2)
    , m_series(series ? std::move(series) : parseSeries({}))
    , m_inverse(inverse)
{
}

void MethodeGP::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    // A missing result is -1, which isWheelNumber rejects, so that lookup is skipped.
    const int last = n >= 1 ? context.valueAt(n - 1) : -1;
    const int before = n >= 2 ? context.valueAt(n - 2) : -1;

    std::array<int, outcomes> counts{};
    int total = 0;
    if (isWheelNumber(before) && isWheelNumber(last)) {
        for (int c = 0; c < outcomes; ++c)
            total += counts[size_t(c)] = m_series->followCount(before, last, c);
    }
    // The single-number counts are asked for only when the pair was never followed.
    if (total == 0 && isWheelNumber(last)) {
        for (int c = 0; c < outcomes; ++c)
            total += counts[size_t(c)] = m_series->followCount(last, c);
    }
    if (total == 0) {
        setNumbers({}, true);
        return;
    }

    std::array<int, outcomes> order;
    std::iota(order.begin(), order.end(), 0);
    // The stable sort over 0 ... 36 keeps the smaller number first on equal counts. The inverse
    // sorts ascending, so zero counts come first.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return m_inverse ? counts[size_t(a)] < counts[size_t(b)] : counts[size_t(a)] > counts[size_t(b)];
    });
    QList<int> numbers;
    for (int c : order) {
        // GP stops at the first zero count, while the inverse keeps zero counts; both stop at
        // maxPlayed.
        if (numbers.size() == maxPlayed || (!m_inverse && counts[size_t(c)] == 0))
            break;
        numbers.append(c);
    }
    // total > 0 means the first pocket in descending order has a count, so numbers is not empty
    // here. The centre is taken before zero is appended.
    const int centre = m_inverse ? -1 : numbers.first();
    // Zero is appended after the cap, so up to 13 numbers can be played.
    if (!numbers.contains(0))
        numbers.append(0);
    setNumbers(numbers, true);
    setCentreNumber(centre);
}

} // namespace KT
