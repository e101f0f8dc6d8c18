/*
 * Implements three methods that keep counters between spins: processResult updates them from the
 * newest results, computeItems turns them into the bet, reset clears them and details exposes
 * them. Thorp follows, for each arc after the previous result, a run of misses (its level) and a
 * counter per level, and asks the Thorp tables whether to play. The street method counts hits per
 * street up to a target; the sector method marks sectors as they come, plays the unmarked ones and
 * pauses after a win. undoResult returns false in all three.
 */
#include "methodesstats.h"

#include "ktbetitem.h"
#include "ktmethodcontext.h"
#include "ktwheel.h"
#include "thorptables.h"

#include <QStringList>

#include <algorithm>

namespace KT {

namespace {

// Counters run 0 ... maxValue, so the tables need maxValue + 1 counter values; a shape mismatch
// stops the build.
static_assert(MethodeThorp::arcCount == thorpArcCount && MethodeThorp::levelCount == thorpLevelCount
                  && MethodeThorp::maxValue + 1 == thorpCounterCount,
              "the Thorp method and its decision tables must agree on their shape");

int newestResult(const KTMethodContext &context)
{
    return context.count() >= 1 ? context.valueAt(context.count() - 1) : -1;
}

template<typename Container>
QString joinNumbers(const Container &values)
{
    QStringList texts;
    for (int v : values)
        texts.append(QString::number(v));
    return texts.join(u',');
}

} // namespace

// ---------------------------------------------------------------------------
// Thorp

MethodeThorp::MethodeThorp(const QString &name)
    : KTMethod(name, KTMethodType::plein, KTMethodSubType::green1)
{
    setBlockPercent(80);
}

QList<int> MethodeThorp::arcPockets(int d, int k)
{
    QList<int> pockets;
    // Arc k takes neighbour offsets arcWidth * k + 1 ... arcWidth * k + arcWidth from d, so arc 0
    // starts just after d and successive arcs take successive runs of offsets.
    for (int offset = arcWidth * k + 1; offset <= arcWidth * k + arcWidth; ++offset)
        pockets.append(wheelNeighbourItem(d, offset).value);
    return pockets;
}

void MethodeThorp::processResult(const KTMethodContext &context)
{
    const int n = context.count();
    // Learning needs a pair: the arcs are taken from the previous result d and tested against the
    // newest f.
    if (n < 2)
        return;
    const int d = context.valueAt(n - 2);
    const int f = context.valueAt(n - 1);
    for (int k = 0; k < arcCount; ++k) {
        int &level = m_level[size_t(k)];
        // The counter touched belongs to the level before this spin, so each level learns how its
        // arc fares after that many straight misses.
        int &counter = m_counters[size_t(k)][size_t(level)];
        if (arcPockets(d, k).contains(f)) {
            // A hit lowers that counter, not below 0, and ends the run of misses; a miss raises
            // counter and level, both capped at maxValue.
            counter = std::max(counter - 1, 0);
            level = 0;
        } else {
            counter = std::min(counter + 1, maxValue);
            level = std::min(level + 1, maxValue);
        }
    }
}

void MethodeThorp::computeItems(const KTMethodContext &context)
{
    if (context.count() < 1) {
        setNumbers({}, true);
        return;
    }
    // The arcs are measured from the newest result, the same d that processResult will test
    // against the next one.
    const int d = newestResult(context);
    QList<int> list;
    for (int k = 0; k < arcCount; ++k) {
        const int level = m_level[size_t(k)];
        if (!thorpPlays(k, level, m_counters[size_t(k)][size_t(level)]))
            continue;
        for (int pocket : arcPockets(d, k)) {
            // Playing arcs are joined in arc order without repeating a pocket.
            if (!list.contains(pocket))
                list.append(pocket);
        }
    }
    setNumbers(list, true);
}

bool MethodeThorp::undoResult(int, const KTMethodContext &)
{
    return false;
}

void MethodeThorp::reset(const KTMethodContext &)
{
    m_counters = {};
    m_level = {};
}

QList<KTMethodParameter> MethodeThorp::details() const
{
    QList<KTMethodParameter> entries;
    for (int k = 0; k < arcCount; ++k) {
        const QString digit = QString::number(k);
        const int current = m_level[size_t(k)];
        QStringList letters;
        for (int l = 0; l < levelCount; ++l) {
            const bool plays = thorpPlays(k, l, m_counters[size_t(k)][size_t(l)]);
            // W: this level does not play; R: it plays and is the current level; Y: it plays but
            // is not current.
            letters.append(!plays ? QStringLiteral("W") : l == current ? QStringLiteral("R") : QStringLiteral("Y"));
        }
        entries.append(KTMethodParameter::ofString(QStringLiteral("ZE") + digit, QString::number(current)));
        entries.append(KTMethodParameter::ofString(QStringLiteral("ZEE") + digit, joinNumbers(m_counters[size_t(k)])));
        entries.append(KTMethodParameter::ofString(QStringLiteral("ZEC") + digit, letters.join(u',')));
    }
    return entries;
}

// ---------------------------------------------------------------------------
// Street cycles

MethodeEcartTr::MethodeEcartTr(const QString &name)
    : KTMethod(name, KTMethodType::trans, KTMethodSubType::greentrans10)
{
    setBlockPercent(85);
}

void MethodeEcartTr::processResult(const KTMethodContext &context)
{
    const int r = newestResult(context);
    // Numbers 1 ... 3 are street 0, 34 ... 36 street 11.
    const int street = r >= 1 && r <= 36 ? (r - 1) / 3 : -1; // zero is no street
    for (int k = 0; k < streetCount; ++k) {
        int &current = m_currentTrans[size_t(k)];
        // atTarget is read before current changes.
        const bool atTarget = current == validNbTrans[size_t(k)];
        if (k == street) {
            // Example with a target of 2: hits take current 0, 1, 2, the street is then bet, and
            // its next hit restarts the count at 0.
            current = atTarget ? 0 : current + 1;
            m_ecartTrans[size_t(k)] = 0;
        } else if (atTarget) {
            // Counts the misses of a street since it reached its target; any hit of that street
            // resets it.
            ++m_ecartTrans[size_t(k)];
        }
    }
}

void MethodeEcartTr::computeItems(const KTMethodContext &context)
{
    QList<KTBetItemID> streets;
    if (context.count() >= 1) {
        for (int k = 0; k < streetCount; ++k) {
            // Only streets whose count equals their target are bet, as T1 + k.
            if (m_currentTrans[size_t(k)] == validNbTrans[size_t(k)])
                streets.append(KTBetItemID(int(KTBetItemID::T1) + k));
        }
    }
    setItems(streets);
}

bool MethodeEcartTr::undoResult(int, const KTMethodContext &)
{
    return false;
}

void MethodeEcartTr::reset(const KTMethodContext &)
{
    m_currentTrans = {};
    m_ecartTrans = {};
}

QList<KTMethodParameter> MethodeEcartTr::details() const
{
    return {KTMethodParameter::ofString(QStringLiteral("ValidNbTrans"), joinNumbers(validNbTrans)),
            KTMethodParameter::ofString(QStringLiteral("ValidNbCurrentTrans"), joinNumbers(m_currentTrans)),
            KTMethodParameter::ofString(QStringLiteral("ValidNbEcartTrans"), joinNumbers(m_ecartTrans))};
}

// ---------------------------------------------------------------------------
// Sectors

MethodeSector::MethodeSector(const QString &name)
    : KTMethod(name, KTMethodType::plein, KTMethodSubType::green1)
{
    setBlockPercent(80);
    QList<int> table;
    for (int i = 0; i < sectorCount; ++i)
        table += sectorNumbers(i);
    // Text of every sector in index order, shown by details.
    m_sectorText = joinNumbers(table);
}

QList<int> MethodeSector::sectorNumbers(int sector)
{
    QList<int> numbers;
    // Sector i covers wheel positions i + 1 ... i + sectorWidth, so sectors i and i + 1 share
    // sectorWidth - 1 pockets.
    for (int p = sector + 1; p <= sector + sectorWidth; ++p)
        numbers.append(wheelPocketItem(p).value);
    return numbers;
}

void MethodeSector::computeItems(const KTMethodContext &context)
{
    if (context.count() < 1) {
        setNumbers({}, true);
        return;
    }
    const int g = newestResult(context);
    int open = sectorCount;
    // computeItems itself marks the sectors holding the newest result, so it changes state; no
    // marking happens during a pause.
    if (m_pause < 1) {
        for (int i = 0; i < sectorCount; ++i) {
            if (sectorNumbers(i).contains(g))
                m_sectorHit[size_t(i)] = true;
        }
        open = int(std::ranges::count(m_sectorHit, false));
        if (open == 0) {
            // Every sector came: start over, and leave the next result unmarked.
            m_sectorHit = {};
            m_pause = 2;
            open = sectorCount;
        }
    }
    // Nothing is played during a pause or while sectorSize() or more sectors remain open;
    // otherwise the unmarked sectors are joined in index order without repeats.
    if (open >= sectorSize() || m_pause >= 1) {
        setNumbers({}, true);
        return;
    }
    QList<int> list;
    for (int i = 0; i < sectorCount; ++i) {
        if (m_sectorHit[size_t(i)])
            continue;
        for (int number : sectorNumbers(i)) {
            if (!list.contains(number))
                list.append(number);
        }
    }
    setNumbers(list, true);
}

void MethodeSector::processResult(const KTMethodContext &context)
{
    const int r = newestResult(context);
    // A win against the current bet, using the context's added-zero flag, clears the marks and
    // starts a pause.
    if (r >= 0 && isWinningNumber(r, context.addZero())) {
        // reset sets m_pause to 0, so the pause has to be set after it.
        reset(context);
        m_pause = 2;
    }
    // Each result lowers the pause by one: the 2 set above is 1 after this call.
    if (m_pause > 0)
        --m_pause;
}

bool MethodeSector::undoResult(int, const KTMethodContext &)
{
    return false;
}

void MethodeSector::reset(const KTMethodContext &)
{
    setNumbers({}, true);
    m_pause = 0;
    m_sectorHit = {};
}

QList<KTMethodParameter> MethodeSector::details() const
{
    QList<KTMethodParameter> entries{KTMethodParameter::ofString(QStringLiteral("data"), m_sectorText)};
    // One flag per sector, keyed by its index, true once that sector came.
    for (int i = 0; i < sectorCount; ++i)
        entries.append(KTMethodParameter::ofBool(QString::number(i), m_sectorHit[size_t(i)]));
    return entries;
}

} // namespace KT
