/*
 * Bets columns, dozens, six-lines, streets and straight numbers from the recent results. Anonymous
 * helpers do the shared work. Groups maps a table number to one of three columns or dozens and to
 * its item, and the mirror, follower, hot and recent-group helpers turn the context into item
 * lists that each computeItems passes to setItems. Stateless classes recompute everything from the
 * visible results. The hot methods, the six-line and street followers and the finals method keep a
 * counter, an index or a digit that processResult updates after each result, computeItems reads
 * and reset clears. Item IDs of one family are reached by adding an offset to the first one.
 */
#include "methodesdouzcol.h"

#include "ktbetitem.h"
#include "ktmethodcontext.h"
#include "ktwheel.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>
#include <variant>

namespace KT {

namespace {

constexpr int mirrorLag = 10;

bool isTableNumber(int r)
{
    return r >= 1 && r <= 36;
}

int newestResult(const KTMethodContext &context)
{
    return context.count() >= 1 ? context.valueAt(context.count() - 1) : -1;
}

KTBetItemID offsetItem(KTBetItemID first, int offset)
{
    // Adds the offset to the enum value: offset 0 is first itself, and a group from 0 to 2 lands
    // on the first, second or third item of the family.
    return KTBetItemID(int(first) + offset);
}

/// Columns or dozens: three groups of twelve numbers.
struct Groups {
    // Returns 0, 1 or 2 for a table number; every caller checks for 1 to 36 before calling it.
    int (*groupOf)(int number);
    KTBetItemID first;

    KTBetItemID item(int group) const { return offsetItem(first, group); }
    // The two groups other than group, in rotating order: group 1 gives items 2 and 0.
    QList<KTBetItemID> otherTwo(int group) const { return {item((group + 1) % 3), item((group + 2) % 3)}; }
};

// Example: 14 falls in column 13 % 3 = 1 and in dozen 13 / 12 = 1, so in both cases it maps to the
// item after the first one.
constexpr Groups columns{[](int r) { return (r - 1) % 3; }, KTBetItemID::CL1};
constexpr Groups dozens{[](int r) { return (r - 1) / 12; }, KTBetItemID::DZ1};

QList<KTBetItemID> mirrorItems(const KTMethodContext &context, const Groups &groups, bool inverse)
{
    const int n = context.count();
    // This is the tenth newest result; with fewer than ten results, or a zero there, no item is
    // bet.
    const int reference = n >= mirrorLag ? context.valueAt(n - mirrorLag) : -1;
    if (!isTableNumber(reference))
        return {};
    const int group = groups.groupOf(reference);
    // Without inverse the two groups other than the reference's are bet; the inverse bets the
    // reference's group alone.
    return inverse ? QList<KTBetItemID>{groups.item(group)} : groups.otherTwo(group);
}

// Odd items (T1, T3 ... or SX1, SX3, SX5) against even ones: the pair of groups of the
// S1/S2 and T1/T2 mirrors. span is how many numbers one item covers.
QList<KTBetItemID> alternateMirrorItems(const KTMethodContext &context, KTBetItemID first, int itemCount, int span,
                                        bool inverse)
{
    const int n = context.count();
    const int reference = n >= mirrorLag ? context.valueAt(n - mirrorLag) : -1;
    if (!isTableNumber(reference))
        return {};
    // The reference's item index is (reference - 1) / span, and its parity picks half of the
    // items. For six-lines (span 6), 14 is item 2 with parity 0, so items 1, 3 and 5 are bet, or
    // items 0, 2 and 4 when inverse. For streets (span 3), 14 is item 4, giving items 1, 3 and so
    // on up to 11.
    const int referenceParity = ((reference - 1) / span) % 2;
    const int parity = inverse ? referenceParity : 1 - referenceParity;
    QList<KTBetItemID> items;
    for (int k = parity; k < itemCount; k += 2)
        items.append(offsetItem(first, k));
    return items;
}

QList<KTBetItemID> followerItems(const KTMethodContext &context, const Groups &groups, bool inverse)
{
    const int n = context.count();
    if (n < 2)
        return {};
    int newestGroup = -1;
    // Walks back from the newest result, skipping zeros. The first table number fixes newestGroup;
    // when inverse, its other two groups are returned at once instead. The walk then stops at the
    // first earlier result in another group and bets both groups.
    for (int i = n - 1; i >= 0; --i) {
        const int r = context.valueAt(i);
        if (!isTableNumber(r))
            continue;
        const int group = groups.groupOf(r);
        if (newestGroup < 0) {
            if (inverse)
                return groups.otherTwo(group);
            newestGroup = group;
        } else if (group != newestGroup) {
            return {groups.item(newestGroup), groups.item(group)};
        }
    }
    // Reached when there is no table number or, without inverse, when every table number shares
    // one group.
    return {};
}

// Shared choice of the hot methods; leaves the items alone while a bet is held.
void computeHotItems(KTMethod &method, const KTMethodContext &context, const Groups &groups, bool inverse,
                     int &holdCount)
{
    const int n = context.count();
    // With fewer than three results the bet is cleared, even while a hold is running.
    if (n < 3) {
        method.setItems({});
        return;
    }
    // During a hold the items chosen earlier stay as they are, and processResult counts the hold
    // down.
    if (holdCount > 0)
        return;
    const int newest = context.valueAt(n - 1);
    const int second = context.valueAt(n - 2);
    const int third = context.valueAt(n - 3);
    // A zero among the three newest results clears the bet without starting a hold.
    if (!isTableNumber(newest) || !isTableNumber(second) || !isTableNumber(third)) {
        method.setItems({});
        return;
    }
    const int m = groups.groupOf(newest);
    const int o = groups.groupOf(second);
    const int r = groups.groupOf(third);
    if (m == o && o == r) {
        // Three in a row: sit one spin out before choosing again.
        holdCount = 1;
        method.setItems({});
        return;
    }
    // The chosen bet is kept for three spins. processResult lowers the count after each result, so
    // computeItems returns early on the next two calls and chooses again on the third.
    holdCount = 3;
    // m is the newest group, and o and r are the two before it. When the two older groups match,
    // that group is hot; otherwise the newest is. Groups 0, 2, 2 give 2, while 1, 1, 0 and 0, 1, 2
    // give the newest.
    const int hot = o == r ? o : m;
    method.setItems(inverse ? groups.otherTwo(hot) : QList<KTBetItemID>{groups.item(hot)});
}

// Groups of the newest non-zero results back to the last win, most recently moved first.
QList<KTBetItemID> recentGroups(const KTMethodContext &context, int lastWinIndex, KTBetItemID first, int span,
                                int limit)
{
    QList<KTBetItemID> groups;
    // Walks from the newest result down to lastWinIndex, including the winning result, or down to
    // index 0 when no win is recorded. It stops once limit distinct groups are held.
    for (int i = context.count() - 1; i >= std::max(lastWinIndex, 0) && groups.size() < limit; --i) {
        const int r = context.valueAt(i);
        if (!isTableNumber(r))
            continue;
        const KTBetItemID item = offsetItem(first, (r - 1) / span);
        groups.removeOne(item);
        // A group met again moves to the front, so the list ends up ordered by each group's oldest
        // sighting in the walk, oldest first. Example for six-lines, with results since the win of
        // 14, 3, 20, 5 (oldest to newest): the walk builds [0], [3, 0], [0, 3], then [2, 0, 3].
        groups.prepend(item);
    }
    return groups;
}

void recordFollowerWin(const KTMethod &method, const KTMethodContext &context, int &lastWinIndex)
{
    const int r = newestResult(context);
    // Only a winning non-zero result moves the index, and the walk then starts again from this
    // result.
    if (r > 0 && method.isWinningNumber(r, false))
        lastWinIndex = context.count() - 1;
}

// Parameter names shared by parameters() and setParameters of the law of the third and the wheel
// followers, which also share one range.
const QString nbPlaysName = QStringLiteral("NbPlays");
const QString nbVoisinsName = QStringLiteral("NbVoisins");
constexpr int parameterMinimum = 1;
constexpr int parameterMaximum = 35;

} // namespace

// ---------------------------------------------------------------------------
// Mirrors

MethodeColMir::MethodeColMir(const QString &name, bool inverse)
    : KTStatelessMethod(name, KTMethodType::col, KTMethodSubType::orangecol7)
    , m_inverse(inverse)
{
}

void MethodeColMir::computeItems(const KTMethodContext &context)
{
    setItems(mirrorItems(context, columns, m_inverse));
}

MethodeDouzMir::MethodeDouzMir(const QString &name, bool inverse)
    : KTStatelessMethod(name, KTMethodType::douz, KTMethodSubType::pinkdouz8)
    , m_inverse(inverse)
{
}

void MethodeDouzMir::computeItems(const KTMethodContext &context)
{
    setItems(mirrorItems(context, dozens, m_inverse));
}

MethodeMirS1S2::MethodeMirS1S2(const QString &name, bool inverse)
    : KTStatelessMethod(name, KTMethodType::sixain, KTMethodSubType::pinksixt9)
    , m_inverse(inverse)
{
}

void MethodeMirS1S2::computeItems(const KTMethodContext &context)
{
    setItems(alternateMirrorItems(context, KTBetItemID::SX1, 6, 6, m_inverse));
}

MethodeMirT1T2::MethodeMirT1T2(const QString &name, bool inverse)
    : KTStatelessMethod(name, KTMethodType::trans, KTMethodSubType::greentrans10)
    , m_inverse(inverse)
{
}

void MethodeMirT1T2::computeItems(const KTMethodContext &context)
{
    setItems(alternateMirrorItems(context, KTBetItemID::T1, 12, 3, m_inverse));
}

// ---------------------------------------------------------------------------
// Followers

MethodeColSuiv::MethodeColSuiv(const QString &name, bool inverse)
    : KTStatelessMethod(name, KTMethodType::col, KTMethodSubType::orangecol7)
    , m_inverse(inverse)
{
}

void MethodeColSuiv::computeItems(const KTMethodContext &context)
{
    setItems(followerItems(context, columns, m_inverse));
}

MethodeDouzSuiv::MethodeDouzSuiv(const QString &name, bool inverse)
    : KTStatelessMethod(name, KTMethodType::douz, KTMethodSubType::pinkdouz8)
    , m_inverse(inverse)
{
}

void MethodeDouzSuiv::computeItems(const KTMethodContext &context)
{
    setItems(followerItems(context, dozens, m_inverse));
}

// ---------------------------------------------------------------------------
// Hot groups

MethodeColHot::MethodeColHot(const QString &name, bool inverse)
    : KTMethod(name, KTMethodType::col, KTMethodSubType::orangecol7)
    , m_inverse(inverse)
{
}

void MethodeColHot::computeItems(const KTMethodContext &context)
{
    computeHotItems(*this, context, columns, m_inverse, m_holdCount);
}

void MethodeColHot::processResult(const KTMethodContext &context)
{
    const int n = newestResult(context);
    // A win ends the hold at once.
    if (isWinningNumber(n, context.addZero()))
        m_holdCount = 0;
    else if (m_holdCount > 0 && n == 0)
        ++m_holdCount; // a zero does not use up a held spin
    // The decrement runs after either branch. After a zero the increment above cancels it, so the
    // hold keeps its length; any other spin uses up one held spin.
    if (m_holdCount > 0)
        --m_holdCount;
}

bool MethodeColHot::undoResult(int, const KTMethodContext &)
{
    return false;
}

void MethodeColHot::reset(const KTMethodContext &)
{
    m_holdCount = 0;
}

MethodeDouzHot::MethodeDouzHot(const QString &name, bool inverse)
    : KTMethod(name, KTMethodType::douz, KTMethodSubType::pinkdouz8)
    , m_inverse(inverse)
{
}

void MethodeDouzHot::computeItems(const KTMethodContext &context)
{
    computeHotItems(*this, context, dozens, m_inverse, m_holdCount);
}

void MethodeDouzHot::processResult(const KTMethodContext &context)
{
    const int n = newestResult(context);
    const bool won = isWinningNumber(n, false);
    // The inverse bet is dropped once its dozen comes back, i.e. on a loss.
    if ((!m_inverse && won) || (m_inverse && !won) || (n == 0 && context.addZero()))
        m_holdCount = 0;
    else if (m_holdCount > 0 && n == 0)
        ++m_holdCount;
    if (m_holdCount > 0)
        --m_holdCount;
}

bool MethodeDouzHot::undoResult(int, const KTMethodContext &)
{
    return false;
}

void MethodeDouzHot::reset(const KTMethodContext &)
{
    m_holdCount = 0;
}

// ---------------------------------------------------------------------------
// Law of the third

MethodeLoiDuTiers::MethodeLoiDuTiers(const QString &name, int mode)
    : KTStatelessMethod(name, KTMethodType::plein, KTMethodSubType::green1, OnReset::clearItems, QStringLiteral("MethodeLoiDuTiers"))
    , m_mode(mode)
{
    setBlockPercent(90);
}

void MethodeLoiDuTiers::computeItems(const KTMethodContext &context)
{
    constexpr int windowSize = 37;
    const int n = context.count();
    if (n < windowSize) {
        setNumbers({}, true);
        return;
    }
    // The window steps back by up to nbPlays - 1 spins so that it moves once every nbPlays spins.
    const int shift = (n - windowSize) % m_nbPlays;
    std::array<int, 37> counts{};
    for (int l = 0; l < windowSize; ++l) {
        // Reads indices n - shift - 37 to n - shift - 1; since shift never exceeds n - 37, the
        // lowest index stays at 0 or above.
        const int r = context.valueAt(n - shift - 1 - l);
        if (r >= 0 && r <= 36)
            ++counts[size_t(r)];
    }
    QList<int> selected;
    for (int number = 0; number <= 36; ++number) {
        const int seen = counts[size_t(number)];
        // Cold bets the numbers absent from the window, Med those seen exactly once and Hot those
        // seen twice or more; zero is judged like any other number.
        if ((m_mode == Cold && seen == 0) || (m_mode == Med && seen == 1) || (m_mode == Hot && seen > 1))
            selected.append(number);
    }
    setNumbers(selected, true);
}

QList<KTMethodParameter> MethodeLoiDuTiers::parameters() const
{
    return {KTMethodParameter::ofInt(nbPlaysName, m_nbPlays, parameterMinimum, parameterMaximum)};
}

void MethodeLoiDuTiers::setParameters(const QList<KTMethodParameter> &parameters)
{
    // readIntParameter is given the same name and the same 1 to 35 range that parameters()
    // reports.
    readIntParameter(parameters, nbPlaysName, parameterMinimum, parameterMaximum, m_nbPlays);
}

// ---------------------------------------------------------------------------
// Wheel followers

MethodeSuiveuse::MethodeSuiveuse(const QString &name, int inverse)
    : KTStatelessMethod(name, KTMethodType::plein, KTMethodSubType::whiteplein0, OnReset::clearItems, QStringLiteral("MethodeSuiveuse"))
    , m_inverse(inverse)
{
    setBlockPercent(90);
}

int MethodeSuiveuse::arcCentre(int result) const
{
    const int position = wheelPositionOf(result);
    // A negative position is passed on unchanged, so computeItems bets nothing.
    if (position < 0 || !m_inverse)
        return position;
    // The inverse centres the arc 18 places on, that is (position + 18) mod 37: position 20 gives
    // 1.
    return position + 18 <= 36 ? position + 18 : position - 19;
}

QList<int> MethodeSuiveuse::arcAround(int position) const
{
    QList<int> pockets;
    // The arc takes half pockets on each side, so an even width plays one more pocket than set:
    // both 4 and 5 give five positions.
    const int half = m_width / 2;
    for (int p = position - half; p <= position + half; ++p)
        pockets.append(wheelPocketItem(p).value);
    return pockets;
}

void MethodeSuiveuse::computeItems(const KTMethodContext &context)
{
    const int centre = arcCentre(newestResult(context));
    if (centre < 0) {
        setNumbers({}, true);
        return;
    }
    QList<int> pockets = arcAround(centre);
    // Zero is always in the bet, added once.
    if (!pockets.contains(0))
        pockets.append(0);
    setNumbers(pockets, true);
    // The centre number is the middle of the arc, which is the opposite pocket when inverse.
    setCentreNumber(wheelNumberAt(centre));
}

QList<KTMethodParameter> MethodeSuiveuse::parameters() const
{
    return {KTMethodParameter::ofInt(nbVoisinsName, m_width, parameterMinimum, parameterMaximum)};
}

void MethodeSuiveuse::setParameters(const QList<KTMethodParameter> &parameters)
{
    readIntParameter(parameters, nbVoisinsName, parameterMinimum, parameterMaximum, m_width);
}

MethodeSuiveusePlus::MethodeSuiveusePlus(const QString &name, int inverse)
    : MethodeSuiveuse(name, inverse)
{
    setBlockPercent(85);
}

void MethodeSuiveusePlus::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    const int centre = arcCentre(newestResult(context));
    if (centre < 0) {
        setNumbers({}, true);
        return;
    }
    QList<int> pockets = arcAround(centre);
    // The result before the newest adds its own arc of previousReach pockets on each side, centred
    // the same way (opposite when inverse). Pockets already in the first arc are not repeated.
    const int previous = n >= 2 ? arcCentre(context.valueAt(n - 2)) : -1;
    if (previous >= 0) {
        for (int p = previous - previousReach; p <= previous + previousReach; ++p) {
            const int pocket = wheelPocketItem(p).value;
            if (!pockets.contains(pocket))
                pockets.append(pocket);
        }
    }
    if (!pockets.contains(0))
        pockets.append(0);
    setNumbers(pockets, true);
    setCentreNumber(wheelNumberAt(centre));
}

// ---------------------------------------------------------------------------
// Six-line and street followers

MethodeSuiveuseSix::MethodeSuiveuseSix(const QString &name)
    : KTMethod(name, KTMethodType::sixain, KTMethodSubType::pinksixt9)
{
    setBlockPercent(75);
}

void MethodeSuiveuseSix::computeItems(const KTMethodContext &context)
{
    // At most five of the six six-lines, taken from the results since the last win.
    setItems(recentGroups(context, m_lastWinIndex, KTBetItemID::SX1, 6, 5));
}

void MethodeSuiveuseSix::processResult(const KTMethodContext &context)
{
    // Only records wins; computeItems rebuilds the items from lastWinIndex.
    recordFollowerWin(*this, context, m_lastWinIndex);
}

bool MethodeSuiveuseSix::undoResult(int, const KTMethodContext &context)
{
    // Only a withdrawn win moves the start of the walk.
    return m_lastWinIndex < context.count() - 1;
}

void MethodeSuiveuseSix::reset(const KTMethodContext &)
{
    // -1 makes the walk start from index 0 again.
    m_lastWinIndex = -1;
    setItems({});
}

MethodeSuiveuseTr::MethodeSuiveuseTr(const QString &name)
    : KTMethod(name, KTMethodType::trans, KTMethodSubType::greentrans10)
{
    setBlockPercent(75);
}

void MethodeSuiveuseTr::computeItems(const KTMethodContext &context)
{
    // At most eleven of the twelve streets.
    setItems(recentGroups(context, m_lastWinIndex, KTBetItemID::T1, 3, 11));
}

void MethodeSuiveuseTr::processResult(const KTMethodContext &context)
{
    recordFollowerWin(*this, context, m_lastWinIndex);
}

bool MethodeSuiveuseTr::undoResult(int, const KTMethodContext &context)
{
    return m_lastWinIndex < context.count() - 1;
}

void MethodeSuiveuseTr::reset(const KTMethodContext &)
{
    m_lastWinIndex = -1;
    setItems({});
}

// ---------------------------------------------------------------------------
// Street quarters

MethodeQuartiersTr::MethodeQuartiersTr(const QString &name, int inverse)
    : KTStatelessMethod(name, KTMethodType::trans, KTMethodSubType::greentrans10)
    , m_inverse(inverse)
{
    setBlockPercent(90);
}

void MethodeQuartiersTr::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    const int newest = n >= 2 ? context.valueAt(n - 1) : -1;
    const int second = n >= 2 ? context.valueAt(n - 2) : -1;
    // A zero or missing result among the two newest, or both results in the same quarter, means no
    // bet.
    if (!isTableNumber(newest) || !isTableNumber(second) || quarterOf(newest) == quarterOf(second)) {
        setItems({});
        return;
    }
    QList<KTBetItemID> streets;
    for (int k = 0; k < 12; ++k) {
        // Street k is given quarter k % 4, so each quarter holds three streets: quarter 1 holds
        // streets 1, 5 and 9. Without inverse the six streets of the two unseen quarters are bet;
        // the inverse bets the six streets of the two seen ones.
        const int quarter = k % 4;
        const bool seen = quarter == quarterOf(newest) || quarter == quarterOf(second);
        if (m_inverse ? seen : !seen)
            streets.append(offsetItem(KTBetItemID::T1, k));
    }
    setItems(streets);
}

// ---------------------------------------------------------------------------
// Speedway

MethodeSpeedwaySix::MethodeSpeedwaySix(const QString &name)
    : KTStatelessMethod(name, KTMethodType::sixain, KTMethodSubType::pinksixt9)
{
}

void MethodeSpeedwaySix::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    // Nothing is bet until a full window of results is available.
    if (n < window) {
        setItems({});
        return;
    }
    std::array<int, 6> hits{};
    for (int i = n - window; i < n; ++i) {
        const int r = context.valueAt(i);
        if (isTableNumber(r))
            ++hits[size_t((r - 1) / 6)];
    }
    QList<KTBetItemID> sixLines;
    for (int k = 0; k < 6; ++k) {
        if (hits[size_t(k)] >= minimumHits)
            sixLines.append(offsetItem(KTBetItemID::SX1, k));
    }
    setItems(sixLines);
}

// ---------------------------------------------------------------------------
// Finals

MethodeTerminaison::MethodeTerminaison(const QString &name)
    : KTMethod(name, KTMethodType::plein, KTMethodSubType::green1)
{
    setBlockPercent(90);
}

QList<int> MethodeTerminaison::finalNumbers(int digit)
{
    QList<int> numbers;
    for (int n = 1; n <= 36; ++n) {
        // Digit 0 gives 10, 20 and 30; digit 7 gives 7, 17 and 27.
        if (n % 10 == digit)
            numbers.append(n);
    }
    return numbers;
}

void MethodeTerminaison::processResult(const KTMethodContext &context)
{
    const int r = newestResult(context);
    if (m_digit >= 0) {
        // Judged against the numbers played on that spin, zero included when it is added.
        if (isWinningNumber(r, context.addZero())) {
            m_misses = 0;
        } else if (++m_misses >= maxMisses) {
            m_digit = -1;
            m_misses = 0;
        }
    }
    // A table number picks the digit for the next bet, even on the spin that just dropped the old
    // one, while a zero leaves no digit. Example: 27 sets 7.
    if (m_digit < 0 && isTableNumber(r))
        m_digit = r % 10;
}

void MethodeTerminaison::computeItems(const KTMethodContext &)
{
    setNumbers(m_digit >= 0 ? finalNumbers(m_digit) : QList<int>{}, true);
}

bool MethodeTerminaison::undoResult(int, const KTMethodContext &)
{
    // Returns false for any withdrawn value; the digit and miss count are not rolled back.
    return false;
}

void MethodeTerminaison::reset(const KTMethodContext &)
{
    m_digit = -1;
    m_misses = 0;
    setNumbers({}, true);
}

// ---------------------------------------------------------------------------
// Space

MethodeEspace::MethodeEspace(const QString &name)
    : KTStatelessMethod(name, KTMethodType::plein, KTMethodSubType::whiteplein0, OnReset::clearItems)
{
    setBlockPercent(90);
}

void MethodeEspace::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    // Needs a full window of results; a negative position for the newest result also means no bet.
    const int newestPosition = n >= window ? wheelPositionOf(context.valueAt(n - 1)) : -1;
    if (newestPosition < 0) {
        setNumbers({}, true);
        return;
    }
    std::array<bool, 37> touched{};
    for (int i = n - window; i < n; ++i) {
        const int position = wheelPositionOf(context.valueAt(i));
        if (position >= 0)
            touched[size_t(position)] = true;
    }

    // Each touched pocket opens the stretch of untouched pockets that follows it clockwise.
    int bestLength = -1;
    int bestStart = 0;
    int bestDistance = 37;
    // The longest stretch of untouched pockets wins. A tie goes to the touched pocket reached
    // first going forward from the newest result's position. The newest result is itself touched,
    // with distance 0, so a gap right after it wins a tie.
    for (int p = 0; p < 37; ++p) {
        if (!touched[size_t(p)])
            continue;
        int length = 0;
        // The cap of 36 ends the count when only one pocket is touched and every other one is
        // free.
        while (length < 36 && !touched[size_t((p + 1 + length) % 37)])
            ++length;
        const int distance = (p - newestPosition + 37) % 37;
        if (length > bestLength || (length == bestLength && distance < bestDistance)) {
            bestLength = length;
            bestStart = p + 1;
            bestDistance = distance;
        }
    }
    // bestLength stays 0 when every pocket was touched, leaving no gap to bet.
    if (bestLength <= 0) {
        setNumbers({}, true);
        return;
    }

    const int played = std::min(bestLength, maxPockets);
    // The played pockets are centred in the gap. With bestStart 10 and bestLength 9, five played
    // pockets give positions 12 to 16, and the centre number sits at position 10 + 4 = 14.
    const int first = bestStart + (bestLength - played) / 2;
    QList<int> pockets;
    for (int k = 0; k < played; ++k)
        pockets.append(wheelPocketItem(first + k).value);
    setNumbers(pockets, true);
    setCentreNumber(wheelPocketItem(bestStart + (bestLength - 1) / 2).value);
}

} // namespace KT
