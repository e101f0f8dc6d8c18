/*
 * Computes the straight-number bets of the sector family, each from the newest results alone. The
 * helpers in the anonymous namespace map numbers to wheel positions, append pockets without
 * repeats and finish every bet through playWithZero, which adds zero and sets the centre. Each
 * computeItems reads the context and plays nothing when it lacks a usable result or enough of
 * them; otherwise it builds its list in play order. MethodeSectionsPlus reuses the static section
 * helpers of MethodeSections, which read the sectionArcs table.
 */
#include "methodessecteurs.h"

#include "ktmethodcontext.h"
#include "ktwheel.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

namespace KT {

namespace {

// Pockets on a single-zero wheel; positions run 0 ... 36.
constexpr int wheelSize = 37;

bool isWheelNumber(int r)
{
    return r >= 0 && r <= 36;
}

int newestResult(const KTMethodContext &context)
{
    // -1 when there is no result yet, which isWheelNumber rejects.
    return context.count() >= 1 ? context.valueAt(context.count() - 1) : -1;
}

/// The number at a wheel position, any position taken modulo 37.
int pocketAt(int position)
{
    return wheelPocketItem(position % wheelSize).value;
}

/// Steps between two wheel positions, the short way round.
int wheelDistance(int a, int b)
{
    const int d = std::abs(a - b) % wheelSize;
    // Example: positions 1 and 35 give d = 34, so the distance is min(34, 3) = 3 steps.
    return std::min(d, wheelSize - d);
}

void appendOnce(QList<int> &numbers, int n)
{
    // A number keeps its first place, so the play order is that of first appearance and a pocket
    // shared by two arcs counts once.
    if (!numbers.contains(n))
        numbers.append(n);
}

/// Appends the pockets from `from` to `to` steps around position, clockwise.
void appendArc(QList<int> &numbers, int position, int from, int to)
{
    // Both ends are inclusive: offsets -2 to 2 append five pockets.
    for (int offset = from; offset <= to; ++offset)
        appendOnce(numbers, pocketAt(position + offset));
}

/// Plays numbers with zero added, and centre (-1 for none) marked.
void playWithZero(KTMethod &method, QList<int> numbers, int centre = -1)
{
    // numbers is taken by value, so adding zero leaves the caller's list untouched; zero goes last
    // unless already present.
    appendOnce(numbers, 0);
    method.setNumbers(numbers, true);
    method.setCentreNumber(centre);
}

// The sections as arcs of wheel positions: {first position, pockets}. Voisins du zéro runs
// from 22 (position 28) through zero to 25 (position 7); Orphelins is two arcs.
struct Arc {
    int first;
    int length;
};
struct SectionArcs {
    std::array<Arc, 2> arcs;
    int arcCount;
};
// A position lies in an arc when (position - first + 37) % 37 is below length: Voisins covers
// positions 28 ... 36 and 0 ... 7, Tiers 11 ... 22, Orphelins 8 ... 10 and 23 ... 27, 17 + 12 + 8
// = 37 pockets, so every position is in exactly one section.
constexpr std::array<SectionArcs, MethodeSections::sectionCount> sectionArcs = {{
    {{{{28, 17}, {0, 0}}}, 1},
    {{{{11, 12}, {0, 0}}}, 1},
    {{{{8, 3}, {23, 5}}}, 2},
}};

} // namespace

// ---------------------------------------------------------------------------
// Shared part

AbstractMethodeSecteur::AbstractMethodeSecteur(const QString &name, KTMethodSubType subType, int blockPercent)
    : KTStatelessMethod(name, KTMethodType::plein, subType)
{
    setBlockPercent(blockPercent);
}

// ---------------------------------------------------------------------------
// Neighbours plus

MethodeVoisinsPlus::MethodeVoisinsPlus(const QString &name)
    : AbstractMethodeSecteur(name, KTMethodSubType::green1, 85)
{
}

void MethodeVoisinsPlus::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    const int newest = newestResult(context);
    // Only the newest result must be a wheel number; older off-wheel results are just skipped in
    // the loop.
    if (!isWheelNumber(newest)) {
        setNumbers({}, true);
        return;
    }
    QList<int> numbers;
    // From the newest backwards, at most resultsUsed results; with n = 2 the loop stops at index
    // 0.
    for (int i = n - 1; i >= std::max(0, n - resultsUsed); --i) {
        const int position = wheelPositionOf(context.valueAt(i));
        if (position >= 0)
            appendArc(numbers, position, -reach, reach);
    }
    playWithZero(*this, numbers, newest);
}

// ---------------------------------------------------------------------------
// Star

MethodeEtoile::MethodeEtoile(const QString &name)
    : AbstractMethodeSecteur(name, KTMethodSubType::green1, 85)
{
}

QList<int> MethodeEtoile::star(int number)
{
    if (number == 0)
        return {0, 1, 2, 3, 4, 5, 6};
    if (!isWheelNumber(number))
        return {};

    // Layout cells: rows 0 ... 11 of three columns; zero spans row -1.
    const auto cell = [](int row, int column) {
        // Any cell off the layout maps to -1; row -1 is zero for every column, so several
        // neighbours of 1 ... 6 collapse to 0.
        if (column < 0 || column > 2 || row < -1 || row > 11)
            return -1;
        return row == -1 ? 0 : 3 * row + column + 1;
    };
    const int row = (number - 1) / 3;
    const int column = (number - 1) % 3;
    QList<int> others;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            // The eight cells around the number, the number itself skipped.
            if (dr != 0 || dc != 0)
                others.append(cell(row + dr, column + dc));
        }
    }
    others.append(cell(row - 2, column));
    others.append(cell(row + 2, column));

    // Sorting first lets unique drop every duplicate, then the -1 markers go. Example 1: the cells
    // give four -1, two 0, then 2, 4, 5, 7, leaving 0, 2, 4, 5, 7, so the star is 1, 0, 2, 4, 5,
    // 7.
    std::sort(others.begin(), others.end());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    others.removeAll(-1);
    return QList<int>{number} + others;
}

void MethodeEtoile::computeItems(const KTMethodContext &context)
{
    const int newest = newestResult(context);
    if (!isWheelNumber(newest)) {
        setNumbers({}, true);
        return;
    }
    // The star of 0 ... 6 already holds zero; appendOnce keeps it from being added twice.
    playWithZero(*this, star(newest), newest);
}

// ---------------------------------------------------------------------------
// Association

MethodeAssociation::MethodeAssociation(const QString &name)
    : AbstractMethodeSecteur(name, KTMethodSubType::aqua2, 85)
{
}

QList<int> MethodeAssociation::finals(int digit)
{
    QList<int> numbers;
    // Digit 0 gives 0, 10, 20, 30; digit 7 gives 7, 17, 27.
    for (int n = digit; n <= 36; n += 10)
        numbers.append(n);
    return numbers;
}

int MethodeAssociation::opposite(int number)
{
    const int position = wheelPositionOf(number);
    // pocketAt takes position + 18 modulo 37, so the count wraps past the end of the wheel order.
    return position < 0 ? -1 : pocketAt(position + 18);
}

void MethodeAssociation::computeItems(const KTMethodContext &context)
{
    const int newest = newestResult(context);
    if (!isWheelNumber(newest)) {
        setNumbers({}, true);
        return;
    }
    // The newest number's finals come first, then those of its opposite not already there.
    QList<int> numbers = finals(newest % 10);
    for (int n : finals(opposite(newest) % 10))
        appendOnce(numbers, n);
    playWithZero(*this, numbers, newest);
}

// ---------------------------------------------------------------------------
// Double sector, knight's jump

MethodeDSCavalier::MethodeDSCavalier(const QString &name)
    : AbstractMethodeSecteur(name, KTMethodSubType::green1, 85)
{
}

void MethodeDSCavalier::computeItems(const KTMethodContext &context)
{
    const int position = wheelPositionOf(newestResult(context));
    if (position < 0) {
        setNumbers({}, true);
        return;
    }
    QList<int> numbers;
    // jump ± reach gives offsets 3 ... 7, then -7 ... -3, each appended in clockwise order.
    appendArc(numbers, position, jump - reach, jump + reach);
    appendArc(numbers, position, -jump - reach, -jump + reach);
    playWithZero(*this, numbers);
}

// ---------------------------------------------------------------------------
// Double sector

MethodeDSSecteur::MethodeDSSecteur(const QString &name, int inverse)
    : AbstractMethodeSecteur(name, KTMethodSubType::yellow3, 90)
    , m_inverse(inverse)
{
}

void MethodeDSSecteur::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    const int newest = newestResult(context);
    const int newestPosition = wheelPositionOf(newest);
    // Both the newest and the previous result must lie on the wheel, so a single result plays
    // nothing.
    const int previousPosition = n >= 2 ? wheelPositionOf(context.valueAt(n - 2)) : -1;
    if (newestPosition < 0 || previousPosition < 0) {
        setNumbers({}, true);
        return;
    }
    QList<int> sectors;
    appendArc(sectors, newestPosition, -reach, reach);
    appendArc(sectors, previousPosition, -reach, reach);
    if (!m_inverse) {
        playWithZero(*this, sectors, newest);
        return;
    }
    QList<int> outside;
    // The inverse walks wheelOrder and keeps every number outside both sectors; playWithZero still
    // adds zero afterwards, even when zero lay inside a sector.
    for (int number : wheelOrder) {
        if (!sectors.contains(number))
            outside.append(number);
    }
    playWithZero(*this, outside);
}

// ---------------------------------------------------------------------------
// Ultra double sector

MethodeUltraDS::MethodeUltraDS(const QString &name)
    : AbstractMethodeSecteur(name, KTMethodSubType::yellow3, 85)
{
}

void MethodeUltraDS::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    // Below window results nothing is played; otherwise exactly the last window results are
    // scored.
    if (n < window) {
        setNumbers({}, true);
        return;
    }
    // Per sector middle: results caught, how far they lie from the middle (sum of squared
    // steps) and the index of the newest of them.
    std::array<int, wheelSize> caught{};
    std::array<int, wheelSize> spread{};
    std::array<int, wheelSize> lastHit;
    lastHit.fill(-1);
    for (int i = n - window; i < n; ++i) {
        const int position = wheelPositionOf(context.valueAt(i));
        if (position < 0)
            continue;
        // Every middle within reach catches the result. Example: a result at position 10 counts
        // for middles 8 ... 12, adding squared steps 4, 1, 0, 1, 4; lastHit keeps the latest index
        // because i grows.
        for (int middle = 0; middle < wheelSize; ++middle) {
            const int steps = wheelDistance(position, middle);
            if (steps <= reach) {
                ++caught[size_t(middle)];
                spread[size_t(middle)] += steps * steps;
                lastHit[size_t(middle)] = i;
            }
        }
    }
    // Strict order: more caught, then a smaller spread, then a later lastHit; full equality
    // returns false.
    const auto better = [&](int a, int b) {
        if (caught[size_t(a)] != caught[size_t(b)])
            return caught[size_t(a)] > caught[size_t(b)];
        if (spread[size_t(a)] != spread[size_t(b)])
            return spread[size_t(a)] < spread[size_t(b)];
        return lastHit[size_t(a)] > lastHit[size_t(b)]; // equal: the lower position stays
    };
    const auto bestWhere = [&](auto &&allowed) {
        int best = -1;
        for (int middle = 0; middle < wheelSize; ++middle) {
            // Middles are scanned upward and replaced only by a strictly better one, so the lowest
            // middle wins among equals; a middle that caught nothing is never chosen.
            if (caught[size_t(middle)] > 0 && allowed(middle) && (best < 0 || better(middle, best)))
                best = middle;
        }
        return best;
    };
    const int first = bestWhere([](int) { return true; });
    if (first < 0) {
        setNumbers({}, true);
        return;
    }
    // More than 2 * reach apart, at least 5, keeps the two five-pocket arcs disjoint; with no such
    // middle caught, second stays -1 and only the first sector is played.
    const int second = bestWhere([&](int middle) { return wheelDistance(middle, first) > 2 * reach; });

    QList<int> numbers;
    appendArc(numbers, first, -reach, reach);
    if (second >= 0)
        appendArc(numbers, second, -reach, reach);
    // first is a wheel position, so its pocket is the centre number.
    playWithZero(*this, numbers, pocketAt(first));
}

// ---------------------------------------------------------------------------
// Trending sector

MethodeTendanceSecteur::MethodeTendanceSecteur(const QString &name, int inverse)
    : AbstractMethodeSecteur(name, KTMethodSubType::yellow3, 90)
    , m_inverse(inverse)
{
}

int MethodeTendanceSecteur::quarterOf(int number)
{
    const int position = wheelPositionOf(number);
    // Positions 1 ... 9 give quarter 0, 10 ... 18 quarter 1, 19 ... 27 quarter 2, 28 ... 36
    // quarter 3; position 0 and negative positions give -1.
    return position > 0 ? (position - 1) / 9 : -1;
}

void MethodeTendanceSecteur::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    if (n < window) {
        setNumbers({}, true);
        return;
    }
    std::array<int, 4> score{};
    std::array<int, 4> lastHit = {-1, -1, -1, -1};
    for (int i = n - window; i < n; ++i) {
        const int quarter = quarterOf(context.valueAt(i));
        if (quarter < 0)
            continue;
        // The last recentWindow indexes weigh double: with n = 20, indexes 14 ... 19 score 2 and 8
        // ... 13 score 1.
        score[size_t(quarter)] += i >= n - recentWindow ? 2 : 1;
        lastHit[size_t(quarter)] = i;
    }
    std::array<int, 4> ranking;
    std::iota(ranking.begin(), ranking.end(), 0);
    // stable_sort keeps quarters with equal score and lastHit in index order, which is wheel
    // order; quarters never hit (score 0, lastHit -1) keep that order at the bottom, so a window
    // of zeros alone ranks 0, 1, 2, 3.
    std::stable_sort(ranking.begin(), ranking.end(), [&](int a, int b) {
        if (score[size_t(a)] != score[size_t(b)])
            return score[size_t(a)] > score[size_t(b)];
        return lastHit[size_t(a)] > lastHit[size_t(b)];
    });
    std::array<int, 2> chosen = m_inverse ? std::array<int, 2>{ranking[2], ranking[3]}
                                          : std::array<int, 2>{ranking[0], ranking[1]};
    // Sorting the two chosen quarters plays them in wheel order, whatever their rank.
    std::sort(chosen.begin(), chosen.end());

    QList<int> numbers;
    for (int quarter : chosen)
        appendArc(numbers, 9 * quarter + 1, 0, 8);
    playWithZero(*this, numbers);
}

// ---------------------------------------------------------------------------
// Sections

MethodeSections::MethodeSections(const QString &name, int inverse)
    : AbstractMethodeSecteur(name, KTMethodSubType::yellow3, 90)
    , m_inverse(inverse)
{
}

int MethodeSections::sectionOf(int number)
{
    const int position = wheelPositionOf(number);
    if (position < 0)
        return -1;
    for (int section = 0; section < sectionCount; ++section) {
        const SectionArcs &s = sectionArcs[size_t(section)];
        for (int k = 0; k < s.arcCount; ++k) {
            const Arc &arc = s.arcs[size_t(k)];
            // Offset of the position from the arc start, wrapped into 0 ... 36. Example: position
            // 3 gives (3 - 28 + 37) % 37 = 12 < 17, Voisins du zéro.
            if ((position - arc.first + wheelSize) % wheelSize < arc.length)
                return section;
        }
    }
    return -1;
}

int MethodeSections::sectionSize(int section)
{
    if (section < 0 || section >= sectionCount)
        return 0;
    const SectionArcs &s = sectionArcs[size_t(section)];
    int size = 0;
    for (int k = 0; k < s.arcCount; ++k)
        size += s.arcs[size_t(k)].length;
    return size;
}

QList<int> MethodeSections::sectionNumbers(int section, int margin)
{
    QList<int> numbers;
    if (section < 0 || section >= sectionCount)
        return numbers;
    const SectionArcs &s = sectionArcs[size_t(section)];
    for (int k = 0; k < s.arcCount; ++k) {
        const Arc &arc = s.arcs[size_t(k)];
        // Offsets -margin ... length - 1 + margin from the arc start: margin 0 gives the arc
        // exactly, margin 2 two extra pockets at each end, repeats dropped within the section.
        appendArc(numbers, arc.first, -margin, arc.length - 1 + margin);
    }
    return numbers;
}

void MethodeSections::computeItems(const KTMethodContext &context)
{
    const int section = sectionOf(newestResult(context));
    if (section < 0) {
        setNumbers({}, true);
        return;
    }
    QList<int> numbers;
    for (int s = 0; s < sectionCount; ++s) {
        // Non-inverse keeps only the hit section; inverse keeps the two others in index order. The
        // sections do not overlap, so += adds no repeat.
        if ((s == section) != bool(m_inverse))
            numbers += sectionNumbers(s);
    }
    // When the inverse skips Voisins du zéro, zero is still added here.
    playWithZero(*this, numbers);
}

// ---------------------------------------------------------------------------
// Sections plus

MethodeSectionsPlus::MethodeSectionsPlus(const QString &name)
    : AbstractMethodeSecteur(name, KTMethodSubType::yellow3, 90)
{
}

void MethodeSectionsPlus::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    if (n < window) {
        setNumbers({}, true);
        return;
    }
    std::array<int, MethodeSections::sectionCount> hits{};
    std::array<int, MethodeSections::sectionCount> lastHit = {-1, -1, -1};
    for (int i = n - window; i < n; ++i) {
        // Off-wheel results are skipped; every wheel number lies in some section.
        const int section = MethodeSections::sectionOf(context.valueAt(i));
        if (section < 0)
            continue;
        ++hits[size_t(section)];
        lastHit[size_t(section)] = i;
    }
    // Hits per pocket compared without division: a/sa > b/sb when a*sb > b*sa.
    int best = -1;
    for (int s = 0; s < MethodeSections::sectionCount; ++s) {
        if (hits[size_t(s)] == 0)
            continue;
        if (best < 0) {
            best = s;
            continue;
        }
        // Example: Orphelins with 2 hits against Voisins du zéro with 4: mine = 2 * 17 = 34,
        // theirs = 4 * 8 = 32, so the 8-pocket Orphelins wins.
        const int mine = hits[size_t(s)] * MethodeSections::sectionSize(best);
        const int theirs = hits[size_t(best)] * MethodeSections::sectionSize(s);
        // An equal rate goes to the section whose latest hit is newer.
        if (mine > theirs || (mine == theirs && lastHit[size_t(s)] > lastHit[size_t(best)]))
            best = s;
    }
    // Only when none of the last window results lies on the wheel.
    if (best < 0) {
        setNumbers({}, true);
        return;
    }
    playWithZero(*this, MethodeSections::sectionNumbers(best, margin));
}

} // namespace KT
