/*
 * Computes straight-number bets from the visible results: numerology roots, logs of distinct
 * recent numbers, the MARS dozen-and-column blocks and the Perpetuum hot numbers. Each class
 * rebuilds its numbers from scratch in computeItems, so no call depends on an earlier one. The
 * anonymous helpers share the range tests and the dozen and column arithmetic, and appendZero adds
 * 0 once to a bet that needs it.
 */
#include "methodesdiverses.h"

#include "ktmethodcontext.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <variant>

namespace KT {

namespace {

bool isTableNumber(int r)
{
    return r >= 1 && r <= 36;
}

bool isWheelNumber(int r)
{
    return r >= 0 && r <= 36;
}

int newestResult(const KTMethodContext &context)
{
    // Gives -1 when there are no results, which fails both range tests above.
    return context.count() >= 1 ? context.valueAt(context.count() - 1) : -1;
}

int dozenOf(int number)
{
    // Zero-based dozen and column of a table number: 14 gives dozen 1 and column 1, and 36 gives
    // dozen 2 and column 2.
    return (number - 1) / 12;
}

int columnOf(int number)
{
    return (number - 1) % 3;
}

void appendZero(QList<int> &numbers)
{
    if (!numbers.contains(0))
        numbers.append(0);
}

const QString nbMaxNumsToPlayName = QStringLiteral("NbMaxNumsToPlay");

} // namespace

// ---------------------------------------------------------------------------
// Numerology

MethodeNumerologie::MethodeNumerologie(const QString &name)
    : KTStatelessMethod(name, KTMethodType::plein, KTMethodSubType::aqua2, OnReset::clearItems)
{
}

int MethodeNumerologie::rootOf(int number)
{
    // 1 + (n - 1) % 9 equals the repeated digit sum: 29 gives 2, 37 gives 1 and 9 gives 9.
    return number >= 1 ? 1 + (number - 1) % 9 : 0;
}

QList<int> MethodeNumerologie::numbersOfRoot(int root)
{
    QList<int> numbers;
    // The root >= 1 test returns an empty list for root 0; root 9 gives 9, 18, 27 and 36.
    for (int n = root; root >= 1 && n <= 36; n += 9)
        numbers.append(n);
    return numbers;
}

void MethodeNumerologie::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    if (n < lastTotal) {
        setNumbers({}, true);
        return;
    }
    QList<int> roots;
    int total = 0;
    // Results are added newest first, so the total at step k is the sum of the k newest. Example
    // with newest-first results 5, 12, 0, 20: the totals 5, 17, 17 and 37 give roots 8 (at k = 2)
    // and 1 (at k = 4), and the repeated 8 at k = 3 is skipped. The bet is 8, 17, 26, 35, 1, 10,
    // 19, 28, then 0.
    for (int k = 1; k <= lastTotal; ++k) {
        const int r = context.valueAt(n - k);
        total += isWheelNumber(r) ? r : 0;
        const int root = rootOf(total);
        if (k >= firstTotal && root > 0 && !roots.contains(root))
            roots.append(root);
    }
    QList<int> numbers;
    for (int root : std::as_const(roots))
        numbers.append(numbersOfRoot(root));
    // Zero is added only when some root produced numbers; all-zero totals leave the bet empty.
    if (!numbers.isEmpty())
        appendZero(numbers);
    setNumbers(numbers, true);
}

// ---------------------------------------------------------------------------
// Logs

AbstractMethodeLogs::AbstractMethodeLogs(const QString &name, int window, int inverse)
    : KTStatelessMethod(name, KTMethodType::plein, KTMethodSubType::aqua2, OnReset::clearItems)
    , m_window(window)
    , m_inverse(inverse)
{
    setSectorSize(5);
}

QList<int> AbstractMethodeLogs::recentLog(const KTMethodContext &context, int window)
{
    QList<int> log;
    // Walks back from the newest result and stops once window distinct numbers are collected, so
    // repeats further back never enter the log.
    for (int i = context.count() - 1; i >= 0 && log.size() < window; --i) {
        const int r = context.valueAt(i);
        if (isWheelNumber(r) && !log.contains(r))
            log.append(r);
    }
    return log;
}

void AbstractMethodeLogs::computeItems(const KTMethodContext &context)
{
    const QList<int> log = recentLog(context, m_window);
    // sectorSize is clamped so that log.first and log.last never ask for more entries than the
    // full log holds.
    const qsizetype played = std::clamp<qsizetype>(sectorSize(), 0, m_window);
    if (log.size() < m_window || played == 0) {
        setNumbers({}, true);
        return;
    }
    QList<int> numbers;
    if (m_inverse) {
        // Example with window 15 and sectorSize 5: the inverse takes log entries 0 to 4, the
        // newest five. Otherwise entries 10 to 14 are taken and reversed, so entry 14, the oldest,
        // comes first.
        numbers = log.first(played);
    } else {
        numbers = log.last(played);
        std::reverse(numbers.begin(), numbers.end());
    }
    setNumbers(numbers, true);
}

MethodeLogs15::MethodeLogs15(const QString &name)
    : AbstractMethodeLogs(name, 15, 0)
{
}

MethodeLogs19::MethodeLogs19(const QString &name, int inverse)
    : AbstractMethodeLogs(name, 19, inverse)
{
}

// ---------------------------------------------------------------------------
// MARS

MethodeMars::MethodeMars(const QString &name)
    : KTStatelessMethod(name, KTMethodType::plein, KTMethodSubType::green1, OnReset::clearItems)
{
}

void MethodeMars::computeItems(const KTMethodContext &context)
{
    const int r = newestResult(context);
    if (!isTableNumber(r)) {
        setNumbers({}, true);
        return;
    }
    QList<int> numbers;
    for (int number = 1; number <= 36; ++number) {
        // Example: after 14 (dozen 1, column 1) the bet is every number in dozens 0 and 2 that
        // lies in columns 0 or 2, sixteen in all, in ascending order.
        if (dozenOf(number) != dozenOf(r) && columnOf(number) != columnOf(r))
            numbers.append(number);
    }
    appendZero(numbers);
    setNumbers(numbers, true);
}

MethodeMars2::MethodeMars2(const QString &name)
    : KTStatelessMethod(name, KTMethodType::plein, KTMethodSubType::green1, OnReset::clearItems)
{
}

void MethodeMars2::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    // Both values need two results; a missing one is -1 and fails the table test.
    const int newest = n >= 2 ? context.valueAt(n - 1) : -1;
    const int previous = n >= 2 ? context.valueAt(n - 2) : -1;
    if (!isTableNumber(newest) || !isTableNumber(previous)) {
        setNumbers({}, true);
        return;
    }
    QList<int> numbers;
    for (int number = 1; number <= 36; ++number) {
        const int dozen = dozenOf(number);
        const int column = columnOf(number);
        // Example: newest 5 (dozen 0, column 1) and previous 30 (dozen 2, column 2) give 3, 6, 9,
        // 12 and 26, 29, 32, 35. When both results share dozen and column, both tests pick the
        // same four numbers, so a single block is bet.
        if ((dozen == dozenOf(newest) && column == columnOf(previous))
            || (dozen == dozenOf(previous) && column == columnOf(newest)))
            numbers.append(number);
    }
    appendZero(numbers);
    setNumbers(numbers, true);
}

// ---------------------------------------------------------------------------
// Perpetuum

MethodePerpetuum::MethodePerpetuum(const QString &name, int argument)
    : KTStatelessMethod(name, KTMethodType::plein, KTMethodSubType::aqua2, OnReset::clearItems, QStringLiteral("MethodePerpetuum"))
    , m_argument(argument)
{
    setSectorSize(13);
}

void MethodePerpetuum::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    const int size = window();
    if (n < size || size <= 0) {
        setNumbers({}, true);
        return;
    }
    // Both arrays are indexed by number 0 to 36; lastSeen keeps the highest index at which each
    // number came, or -1 if it never came.
    std::array<int, 37> hits{};
    std::array<int, 37> lastSeen{};
    lastSeen.fill(-1);
    for (int i = n - size; i < n; ++i) {
        const int r = context.valueAt(i);
        if (!isWheelNumber(r))
            continue;
        ++hits[size_t(r)];
        lastSeen[size_t(r)] = i;
    }
    QList<int> hot;
    for (int number = 0; number <= 36; ++number) {
        if (hits[size_t(number)] >= minimumHits)
            hot.append(number);
    }
    // A higher count comes first, and equal counts go to the number seen later in the window. The
    // stable sort keeps the ascending order of the scan for any tie left over.
    std::stable_sort(hot.begin(), hot.end(), [&](int a, int b) {
        if (hits[size_t(a)] != hits[size_t(b)])
            return hits[size_t(a)] > hits[size_t(b)];
        return lastSeen[size_t(a)] > lastSeen[size_t(b)];
    });

    if (hot.isEmpty()) {
        setNumbers({}, true);
        return;
    }
    QList<int> numbers;
    int taken = 0;
    for (int number : std::as_const(hot)) {
        // 0 is not counted in taken, so with sectorSize 13 up to twelve non-zero hot numbers are
        // bet, plus 0. With sectorSize 1 the loop stops at once and 0 alone is bet.
        if (taken >= sectorSize() - 1)
            break;
        numbers.append(number);
        if (number != 0)
            ++taken;
    }
    appendZero(numbers);
    setNumbers(numbers, true);
}

QList<KTMethodParameter> MethodePerpetuum::parameters() const
{
    // The setting is sectorSize itself, offered in the range 1 to 35; setParameters writes it back
    // under the same name.
    return {KTMethodParameter::ofInt(nbMaxNumsToPlayName, sectorSize(), 1, 35)};
}

void MethodePerpetuum::setParameters(const QList<KTMethodParameter> &parameters)
{
    for (const KTMethodParameter &parameter : parameters) {
        // Parameters with any other name are ignored.
        if (parameter.name == nbMaxNumsToPlayName)
            setSectorSize(parameterIntOrZero(parameter.value));
    }
}

} // namespace KT
