/*
 * Straight-number betting methods, each turning the history in a KTMethodContext into a list of
 * numbers through setNumbers. processResult updates a method's own state from the newest result,
 * and the computeItems that follows for the same result builds the bet from that state. The four
 * table accumulators share AbstractMethode37x5 and differ only in the static table they pass it,
 * while MethodeVoisinX accumulates wheel pockets around each result. MethodeNumsTries and
 * MethodeTop keep orderings or counts that undoResult rebuilds from the remaining results, whereas
 * the accumulators return false there. MethodeTriplette keeps no state and finds repeated numbers
 * with one of two equivalent searches.
 */
#include "methodesvoisins.h"

#include "ktmethodcontext.h"
#include "ktwheel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace KT {

namespace {

// Gives -1 when there is no result yet; the callers below either test for a negative value or call
// only once a result exists.
int newestResult(const KTMethodContext &context)
{
    return context.count() >= 1 ? context.valueAt(context.count() - 1) : -1;
}

// The linear search keeps each list free of duplicates and keeps the order of first insertion,
// which the later cuts to maxNumbers rely on.
void appendAbsent(QList<int> &list, int number)
{
    if (!list.contains(number))
        list.append(number);
}

// The current numbers, each once, in their order.
QList<int> distinctNumbers(const QList<int> &numbers)
{
    QList<int> list;
    for (int n : numbers)
        appendAbsent(list, n);
    return list;
}

// Offsets beyond 18 on either side of a pocket reach pockets already met on the other side.
constexpr int maxReach = 18;

const QString nbVoisinsName = QStringLiteral("NbVoisins");
const QString nbMaxNumsToPlayName = QStringLiteral("NbMaxNumsToPlay");

// Rows hold the number first, then its neighbours; -1 marks an empty place.
constexpr AbstractMethode37x5::NeighbourTable voisin4Table = {{
    {0, 3, 26, 32, 15},   {1, 16, 33, 20, 14},  {2, 4, 21, 25, 17},   {3, 12, 35, 26, 0},   {4, 15, 19, 21, 2},
    {5, 23, 10, 24, 16},  {6, 17, 34, 27, 13},  {7, 18, 29, 28, 12},  {8, 11, 30, 23, 10},  {9, 14, 31, 22, 18},
    {10, 8, 23, 5, 24},   {11, 13, 36, 30, 8},  {12, 7, 28, 35, 3},   {13, 6, 27, 36, 11},  {14, 1, 20, 31, 9},
    {15, 0, 32, 19, 4},   {16, 5, 24, 33, 1},   {17, 2, 25, 34, 6},   {18, 9, 22, 29, 7},   {19, 32, 15, 4, 21},
    {20, 33, 1, 14, 31},  {21, 19, 4, 2, 25},   {22, 31, 9, 18, 29},  {23, 30, 8, 10, 5},   {24, 10, 5, 16, 33},
    {25, 21, 2, 17, 34},  {26, 35, 3, 0, 32},   {27, 34, 6, 13, 36},  {28, 29, 7, 12, 35},  {29, 22, 18, 7, 28},
    {30, 36, 11, 8, 23},  {31, 20, 14, 9, 22},  {32, 26, 0, 15, 19},  {33, 24, 16, 1, 20},  {34, 25, 17, 6, 27},
    {35, 28, 12, 3, 26},  {36, 27, 13, 11, 30},
}};

constexpr AbstractMethode37x5::NeighbourTable plusTable = {{
    {0, 2, -1, -1, -1},   {1, 2, 4, -1, -1},    {2, 1, 3, 5, -1},     {3, 2, 6, -1, -1},    {4, 1, 7, 5, -1},
    {5, 4, 6, 2, 8},      {6, 5, 3, 9, -1},     {7, 8, 4, 10, -1},    {8, 7, 9, 5, 11},     {9, 8, 6, 12, -1},
    {10, 11, 7, 13, -1},  {11, 10, 12, 8, 14},  {12, 11, 9, 15, -1},  {13, 14, 10, 16, -1}, {14, 13, 15, 11, 17},
    {15, 14, 12, 18, -1}, {16, 17, 13, 19, -1}, {17, 16, 18, 14, 20}, {18, 17, 15, 21, -1}, {19, 20, 16, 22, -1},
    {20, 19, 21, 17, 23}, {21, 20, 18, 24, -1}, {22, 23, 19, 25, -1}, {23, 22, 24, 20, 26}, {24, 23, 21, 27, -1},
    {25, 26, 22, 28, -1}, {26, 25, 27, 23, 29}, {27, 26, 24, 30, -1}, {28, 29, 25, 31, -1}, {29, 28, 30, 26, 32},
    {30, 29, 27, 33, -1}, {31, 32, 28, 34, -1}, {32, 31, 33, 29, 35}, {33, 32, 30, 36, -1}, {34, 35, 31, -1, -1},
    {35, 34, 36, 32, -1}, {36, 35, 33, -1, -1},
}};

// Built at compile time. Every row is first filled with -1, because value-initialised rows hold 0,
// which computeItems would take as a number. Row n then holds n, then n - 3 when that is at least
// 1, then n + 3 when that is at most 36. For example, row 2 is {2, 5, -1, -1, -1} and row 10 is
// {10, 7, 13, -1, -1}.
constexpr AbstractMethode37x5::NeighbourTable minusTable = [] {
    AbstractMethode37x5::NeighbourTable table{};
    for (auto &row : table)
        row.fill(-1);
    table[0] = {0, 1, -1, -1, -1};
    for (int n = 1; n <= 36; ++n) {
        auto &row = table[size_t(n)];
        int place = 0;
        row[size_t(place++)] = n;
        if (n - 3 >= 1)
            row[size_t(place++)] = n - 3;
        if (n + 3 <= 36)
            row[size_t(place++)] = n + 3;
    }
    return table;
}();

constexpr AbstractMethode37x5::NeighbourTable crossTable = {{
    {0, 1, 3, -1, -1},    {1, 5, -1, -1, -1},   {2, 4, 6, -1, -1},    {3, 5, -1, -1, -1},   {4, 2, 8, -1, -1},
    {5, 1, 3, 7, 9},      {6, 2, 8, -1, -1},    {7, 5, 11, -1, -1},   {8, 6, 4, 10, 12},    {9, 5, 11, -1, -1},
    {10, 8, 14, -1, -1},  {11, 9, 7, 13, 15},   {12, 8, 14, -1, -1},  {13, 11, 17, -1, -1}, {14, 12, 18, 10, 16},
    {15, 11, 17, -1, -1}, {16, 14, 20, -1, -1}, {17, 15, 21, 13, 19}, {18, 14, 20, -1, -1}, {19, 17, 23, -1, -1},
    {20, 16, 22, 18, 24}, {21, 17, 23, -1, -1}, {22, 20, 26, -1, -1}, {23, 19, 25, 21, 27}, {24, 20, 26, -1, -1},
    {25, 23, 29, -1, -1}, {26, 22, 28, 24, 30}, {27, 23, 29, -1, -1}, {28, 26, 32, -1, -1}, {29, 25, 31, 27, 33},
    {30, 26, 32, -1, -1}, {31, 29, 35, -1, -1}, {32, 28, 34, 30, 36}, {33, 29, 35, -1, -1}, {34, 32, -1, -1, -1},
    {35, 31, 33, -1, -1}, {36, 32, -1, -1, -1},
}};

} // namespace

// ---------------------------------------------------------------------------
// Neighbour accumulators

AbstractMethode37x5::AbstractMethode37x5(const QString &name, const NeighbourTable &table)
    : KTMethod(name, KTMethodType::plein, KTMethodSubType::green1)
    , m_table(table)
{
    setBlockPercent(80);
}

// Grows the bet held in numbers(): the current bet, then zero, then the newest result's row
// without its -1 places, skipping duplicates. With the Minus table, an empty bet and result 10, it
// gives {0, 10, 7, 13}; a following losing 2 gives {0, 10, 7, 13, 2, 5}.
void AbstractMethode37x5::computeItems(const KTMethodContext &context)
{
    const int d = newestResult(context);
    // No result, or a value outside 0 ... 36, has no row, so the bet is cleared instead of
    // indexing past the table.
    if (d < 0 || d > 36) {
        setNumbers({}, true);
        return;
    }
    QList<int> list = numbers();
    appendAbsent(list, 0);
    for (int value : m_table[size_t(d)]) {
        if (value >= 0)
            appendAbsent(list, value);
    }
    // Cutting at the end keeps the oldest entries, so once 35 numbers are held, newer rows lose
    // their numbers first.
    if (list.size() > maxNumbers)
        list.resize(maxNumbers);
    setNumbers(list, true);
}

void AbstractMethode37x5::processResult(const KTMethodContext &context)
{
    // A win starts the next bet again from the winning number's row.
    const int d = newestResult(context);
    // Clearing the bet here lets the computeItems that follows for the same result start again
    // from zero and the winning number's row alone.
    if (d >= 0 && isWinningNumber(d, false))
        setNumbers({}, true);
}

// The bet depends on which past spins won, and no per-spin record is kept, so it cannot be
// recomputed here; false reports that.
bool AbstractMethode37x5::undoResult(int, const KTMethodContext &)
{
    return false;
}

void AbstractMethode37x5::reset(const KTMethodContext &)
{
    setNumbers({}, true);
}

// Each subclass hands the base one of the namespace-scope tables, whose static lifetime the base's
// stored reference needs.
MethodeVoisin4::MethodeVoisin4(const QString &name)
    : AbstractMethode37x5(name, voisin4Table)
{
}

const AbstractMethode37x5::NeighbourTable &MethodeVoisin4::neighbourTable()
{
    return voisin4Table;
}

MethodePlus::MethodePlus(const QString &name)
    : AbstractMethode37x5(name, plusTable)
{
}

const AbstractMethode37x5::NeighbourTable &MethodePlus::neighbourTable()
{
    return plusTable;
}

MethodeMinus::MethodeMinus(const QString &name)
    : AbstractMethode37x5(name, minusTable)
{
}

const AbstractMethode37x5::NeighbourTable &MethodeMinus::neighbourTable()
{
    return minusTable;
}

MethodeCross::MethodeCross(const QString &name)
    : AbstractMethode37x5(name, crossTable)
{
}

const AbstractMethode37x5::NeighbourTable &MethodeCross::neighbourTable()
{
    return crossTable;
}

// ---------------------------------------------------------------------------
// Wheel neighbours since the last win

MethodeVoisinX::MethodeVoisinX(const QString &name, int x)
    : KTMethod(name, KTMethodType::plein, KTMethodSubType::green1, QStringLiteral("MethodeVoisinX"))
    , m_x(x)
{
    setBlockPercent(80);
}

void MethodeVoisinX::computeItems(const KTMethodContext &context)
{
    const int e = newestResult(context);
    const int position = wheelPositionOf(e);
    if (position < 0) {
        setNumbers({}, true);
        return;
    }
    // distinctNumbers drops any repeats in the stored bet before new entries join it. Zero and the
    // result are appended before the pockets, so they survive the 35-number cut even when pockets
    // do not.
    QList<int> list = distinctNumbers(numbers());
    appendAbsent(list, 0);
    appendAbsent(list, e);
    // Eighteen pockets on each side already reach round the whole wheel.
    const int half = std::min(m_x / 2, maxReach);
    // For x = 4, half is 2, and p runs over five positions centred on the result, adding up to
    // four new pockets; x = 5 gives the same half, and x = 1 adds only the result. p may fall
    // below zero or past the wheel's last position, and is passed to wheelPocketItem as it is.
    for (int p = position - half; p <= position + half; ++p)
        appendAbsent(list, wheelPocketItem(p).value);
    if (list.size() > maxNumbers)
        list.resize(maxNumbers);
    setNumbers(list, true);
}

void MethodeVoisinX::processResult(const KTMethodContext &context)
{
    const int e = newestResult(context);
    // Unlike the table accumulators, the win test here passes context.addZero(). A win empties the
    // bet through reset.
    if (e >= 0 && isWinningNumber(e, context.addZero()))
        reset(context);
}

bool MethodeVoisinX::undoResult(int, const KTMethodContext &)
{
    return false;
}

void MethodeVoisinX::reset(const KTMethodContext &)
{
    setNumbers({}, true);
}

QList<KTMethodParameter> MethodeVoisinX::parameters() const
{
    return {KTMethodParameter::ofInt(nbVoisinsName, m_x, 1, 35)};
}

void MethodeVoisinX::setParameters(const QList<KTMethodParameter> &parameters)
{
    for (const KTMethodParameter &parameter : parameters) {
        if (parameter.name == nbVoisinsName)
            m_x = parameterIntOrZero(parameter.value);
    }
}

// ---------------------------------------------------------------------------
// Numbers sorted by their last appearance

MethodeNumsTries::MethodeNumsTries(const QString &name, int mode)
    : KTMethod(name, KTMethodType::plein, KTMethodSubType::aqua2)
    , m_mode(mode)
{
    setBlockPercent(75);
}

// removeOne followed by prepend keeps each number at most once, with the latest at index 0; a
// number not yet listed is simply prepended.
void MethodeNumsTries::moveToFront(int number)
{
    m_recency.removeOne(number);
    m_recency.prepend(number);
}

void MethodeNumsTries::processResult(const KTMethodContext &context)
{
    if (context.count() >= 1)
        moveToFront(newestResult(context));
}

void MethodeNumsTries::computeItems(const KTMethodContext &context)
{
    if (context.count() >= 1)
        moveToFront(newestResult(context)); // already there after processResult

    // The numbers not seen yet rank after all others, ascending. Kept out of the
    // recency list: they hold the same places whenever they are appended.
    QList<int> ranking = m_recency;
    // d counts only the distinct numbers actually seen, taken before any unseen ones are appended.
    const qsizetype d = ranking.size();
    // Only MED and COLD read past rank 24, and both need d > 24. At that point the ranking holds
    // all 37 numbers, so mid(25, 12) yields exactly ranks 25 ... 36.
    if (d > 24) {
        for (int n = 0; n <= 36; ++n)
            appendAbsent(ranking, n);
    }

    QList<int> bet;
    // HOT needs d >= 13 so that all thirteen of its ranks are seen numbers; a mode whose threshold
    // is not met leaves the bet empty. Example: HOT with 0 at rank 5 bets 13 numbers; otherwise 0
    // is appended as a fourteenth.
    if (m_mode == Hot && d >= 13)
        bet = ranking.mid(0, 13);
    else if (m_mode == Med && d > 24)
        bet = ranking.mid(13, 12);
    else if (m_mode == Cold && d > 24)
        bet = ranking.mid(25, 12);
    if (!bet.isEmpty() && !bet.contains(0))
        bet.append(0);
    setNumbers(bet, true);
}

// Rebuilds from the results the context holds. Replaying moveToFront from oldest to newest leaves
// the newest at the front, the same order processResult built one spin at a time; the withdrawn
// value itself is not needed.
bool MethodeNumsTries::undoResult(int, const KTMethodContext &context)
{
    m_recency.clear();
    for (int i = 0; i < context.count(); ++i)
        moveToFront(context.valueAt(i));
    return true;
}

void MethodeNumsTries::reset(const KTMethodContext &)
{
    m_recency.clear();
    setNumbers({}, true);
}

// ---------------------------------------------------------------------------
// Most frequent numbers

MethodeTop::MethodeTop(const QString &name)
    : KTMethod(name, KTMethodType::plein, KTMethodSubType::aqua2, QStringLiteral("MethodeTop"))
{
    setBlockPercent(75);
    // sectorSize starts at 13: twelve non-zero numbers plus zero.
    setSectorSize(13);
}

void MethodeTop::record(int value, int index)
{
    // try_emplace starts a new number at count 1. An existing number counts again only when index
    // differs from its lastIndex, so each spin is counted once even when it is recorded twice. For
    // example, 7 recorded at index 4 twice stays at count 1.
    const auto [it, inserted] = m_frequencies.try_emplace(value, Frequency{1, index});
    if (!inserted && it->second.lastIndex != index) {
        ++it->second.count;
        it->second.lastIndex = index;
    }
}

void MethodeTop::processResult(const KTMethodContext &context)
{
    if (context.count() >= 1)
        record(newestResult(context), context.count() - 1);
}

void MethodeTop::computeItems(const KTMethodContext &context)
{
    if (context.count() >= 1)
        record(newestResult(context), context.count() - 1); // no-op after processResult
    // Zero counts among the distinct numbers needed here, like any other number.
    if (int(m_frequencies.size()) < minDistinct) {
        setNumbers({}, true);
        return;
    }

    std::vector<std::pair<int, Frequency>> ranked(m_frequencies.begin(), m_frequencies.end());
    std::ranges::sort(ranked, [](const auto &a, const auto &b) {
        if (a.second.count != b.second.count)
            return a.second.count > b.second.count;
        if (a.second.lastIndex != b.second.lastIndex)
            return a.second.lastIndex > b.second.lastIndex;
        return a.first < b.first;
    });

    QList<int> list;
    bool zeroTaken = false;
    int taken = 0;
    for (const auto &[number, frequency] : ranked) {
        // The limit is tested before each append and counts only non-zero numbers. A zero met
        // before the limit joins without taking a place, and a zero met after it is appended at
        // the end instead. With sectorSize 13 the bet is twelve non-zero numbers plus zero; with
        // sectorSize 1 or less it is zero alone.
        if (taken >= sectorSize() - 1)
            break;
        list.append(number);
        if (number == 0)
            zeroTaken = true;
        else
            ++taken;
    }
    if (!zeroTaken)
        list.append(0);
    setNumbers(list, true);
}

bool MethodeTop::undoResult(int, const KTMethodContext &context)
{
    // Recounts from scratch, giving each result its own index, so the counts and lastIndex values
    // match those processResult built spin by spin.
    m_frequencies.clear();
    for (int i = 0; i < context.count(); ++i)
        record(context.valueAt(i), i);
    return true;
}

void MethodeTop::reset(const KTMethodContext &)
{
    m_frequencies.clear();
    setNumbers({}, true);
}

QList<KTMethodParameter> MethodeTop::parameters() const
{
    return {KTMethodParameter::ofInt(nbMaxNumsToPlayName, sectorSize(), 1, 35)};
}

void MethodeTop::setParameters(const QList<KTMethodParameter> &parameters)
{
    for (const KTMethodParameter &parameter : parameters) {
        if (parameter.name == nbMaxNumsToPlayName)
            setSectorSize(parameterIntOrZero(parameter.value));
    }
}

// ---------------------------------------------------------------------------
// Repeated numbers

namespace {

// The numbers of the results d = n - 1, n - 2 ... whose number comes up at least
// `times` times among the results 0 ... d, each once, until `limit` are found.
QList<int> repeatedNumbersByScan(const KTMethodContext &context, int times, int limit)
{
    QList<int> list;
    // Quadratic: each result counts back over all older results, stopping once times matches are
    // found. With results 5, 7, 5, 7, 5 and times 3, d = 4 finds three 5s and lists 5, while the
    // 7s reach only two, so the result is {5}.
    for (int d = context.count() - 1; d >= 0; --d) {
        const int g = context.valueAt(d);
        int seen = 0;
        for (int i = d; i >= 0 && seen < times; --i) {
            if (context.valueAt(i) == g)
                ++seen;
        }
        if (seen >= times)
            appendAbsent(list, g);
        // The limit is tested after each single append, so for a positive limit the list stops at
        // exactly limit numbers.
        if (list.size() >= limit)
            break;
    }
    return list;
}

// The same list from one walk back over the results. A number's newest result
// decides for the number (all its results lie at or before it, and an older
// one only ever finds the number already listed or finds fewer), so each
// number needs its count up to `times` once; the walk counts each result once,
// going back only as far as a number's count asks. Nothing when a result is
// not a number of the wheel, which the scan then handles.
std::optional<QList<int>> repeatedNumbersByWalk(const KTMethodContext &context, int times, int limit)
{
    constexpr int wheelSize = int(wheelOrder.size());
    std::array<int, wheelSize> counted{}; // among the results from ... n - 1
    std::array<bool, wheelSize> decided{};
    // from marks the oldest result counted so far. It only moves back, so across the whole walk
    // each result is counted at most once.
    int from = context.count();
    const auto countOne = [&] {
        const int value = context.valueAt(--from);
        // A value that cannot index the arrays aborts the walk, and the caller falls back to the
        // scan.
        if (value < 0 || value >= wheelSize)
            return false;
        ++counted[size_t(value)];
        return true;
    };
    QList<int> list;
    // With 5, 7, 5, 7, 5 and times 2: d = 4 counts back to the 5 at index 2 and lists 5; d = 3
    // finds 7 counted once and reaches the 7 at index 1; the list is {5, 7}.
    for (int d = context.count() - 1; d >= 0; --d) {
        // Counting down to d includes g's own result. An undecided g has its newest result at d,
        // so no later result holds g, and counted[g] equals its count among results from ... d.
        while (from > d) {
            if (!countOne())
                return std::nullopt;
        }
        const size_t g = size_t(context.valueAt(d)); // counted, so a wheel number
        if (!decided[g]) {
            decided[g] = true;
            // Extends the count only as far as g needs; results counted here stay counted for the
            // numbers met later.
            while (counted[g] < times && from > 0) {
                if (!countOne())
                    return std::nullopt;
            }
            if (counted[g] >= times)
                list.append(int(g));
        }
        if (list.size() >= limit)
            break;
    }
    return list;
}

} // namespace

MethodeTriplette::MethodeTriplette(const QString &name, int repeatCount, int nbVoisins, int nbMaxNumsToPlay)
    : KTStatelessMethod(name, KTMethodType::plein, KTMethodSubType::green1, OnReset::keepItems,
                        QStringLiteral("MethodeTriplette"))
    , m_repeatCount(repeatCount)
    , m_nbVoisins(nbVoisins)
    , m_nbMaxNumsToPlay(nbMaxNumsToPlay)
{
    setBlockPercent(85);
}

void MethodeTriplette::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    // Fewer than three results leaves nothing to bet, whatever repeatCount is.
    if (n < 3) {
        setNumbers({}, true);
        return;
    }

    // Numbers seen at least repeatCount times, the most recently seen first.
    const int limit = std::max(sectorSize(), m_nbMaxNumsToPlay);
    // limit is the larger of the two sizes, so the repeated numbers alone can reach sectorSize or
    // more. In that case full() is true at once and no neighbours are added.
    std::optional<QList<int>> walked = repeatedNumbersByWalk(context, m_repeatCount, limit);
    // The walk gives the same list as the scan in one pass; the scan runs only when a result falls
    // outside the wheel.
    QList<int> list = walked ? std::move(*walked) : repeatedNumbersByScan(context, m_repeatCount, limit);

    // Their wheel neighbours, nearest first, while the bet stays below sectorSize numbers.
    QList<int> added;
    if (m_nbVoisins > 0) {
        const auto full = [&] { return list.size() + added.size() >= sectorSize(); };
        // std::as_const keeps the range-for from detaching the Qt list; the list is not changed
        // inside the loop.
        for (int h : std::as_const(list)) {
            // Offsets go nearest first, the pocket before and then the pocket after; nbVoisins 1
            // gives no offsets at all. Example: nbVoisins 2 and sectorSize 6 with list {5, 17} add
            // 5's two neighbours and then 17's, giving six numbers when all of them differ.
            for (int o = 1; o <= std::min(m_nbVoisins / 2, maxReach); ++o) {
                // full() is tested before each append, so neighbours never take the bet past
                // sectorSize. The break ends only the offset loop, and the remaining numbers in
                // list then break at once.
                if (full())
                    break;
                const int before = wheelNeighbourItem(h, -o).value;
                if (!list.contains(before) && !added.contains(before))
                    added.append(before);
                if (full())
                    break;
                const int after = wheelNeighbourItem(h, o).value;
                if (!list.contains(after) && !added.contains(after))
                    added.append(after);
            }
        }
    }
    setNumbers(list + added, true);
}

QList<KTMethodParameter> MethodeTriplette::parameters() const
{
    return {KTMethodParameter::ofInt(nbMaxNumsToPlayName, m_nbMaxNumsToPlay, 1, 35),
            KTMethodParameter::ofInt(nbVoisinsName, m_nbVoisins, 0, 35)};
}

void MethodeTriplette::setParameters(const QList<KTMethodParameter> &parameters)
{
    // When a name is given twice, its last value wins.
    for (const KTMethodParameter &parameter : parameters) {
        if (parameter.name == nbMaxNumsToPlayName)
            m_nbMaxNumsToPlay = parameterIntOrZero(parameter.value);
        else if (parameter.name == nbVoisinsName)
            m_nbVoisins = parameterIntOrZero(parameter.value);
    }
}

} // namespace KT
