/*
 * Turns the recent results into even-money bets: a family of lag methods that bets one item of a
 * pair by looking a fixed number of spins back, and a colour-reversal method that keeps its own
 * state. The lag variants differ only in the pair, lag, inverse flag and subtype they hand to one
 * protected constructor, and their computeItems reads the bet from the context alone. The reversal
 * method keeps a phase, an armed flag, a mode and a loss count. processResult advances these after
 * each result and computeItems turns them into at most one item, so processResult must run before
 * the next computeItems.
 */
#include "methodescs.h"

#include "ktbetitem.h"
#include "ktmethodcontext.h"

#include <algorithm>
#include <array>

namespace KT {

namespace {

constexpr KTMethodType csType = KTMethodType::cs;
constexpr KTMethodSubType csSubType = KTMethodSubType::bluecs6;
constexpr KTMethodSubType baccaraSubType = KTMethodSubType::yellow3;
constexpr int mirrorLag = 10;

// Numbers that open a betting phase when they come while the method is idle; isTrigger scans this
// list linearly.
constexpr std::array<int, 22> reverseTriggers = {2,  4,  6,  8,  9,  10, 12, 13, 14, 15, 16,
                                                 19, 21, 23, 26, 27, 28, 29, 31, 32, 35, 36};

// Ends a betting phase: the spin after the second bet.
constexpr int phaseEnd = 4;
// Spins without a win in reverse mode after which the method follows the trigger's colour.
constexpr int lossesBeforeFollowing = 4;

} // namespace

// ---------------------------------------------------------------------------
// Lag family

MethodeCSHawksRN::MethodeCSHawksRN(const QString &name, int lag, int inverse)
    : MethodeCSHawksRN(name, KTBetItemID::CS_R, KTBetItemID::CS_N, lag, inverse, csSubType)
{
}

// Every lag variant goes through here: itemA is the half tested against the reference spin, and
// itemB is bet when the test goes against itemA.
MethodeCSHawksRN::MethodeCSHawksRN(const QString &name, KTBetItemID itemA, KTBetItemID itemB, int lag, int inverse,
                                   KTMethodSubType subType)
    : KTStatelessMethod(name, csType, subType)
    , m_itemA(itemA)
    , m_itemB(itemB)
    , m_lag(lag)
    , m_inverse(inverse)
{
}

void MethodeCSHawksRN::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    // n - m_lag indexes the m_lag-th newest result: lag 1 reads the newest, and lag 10 with 25
    // results reads index 15. A lag below 1 or too short a history gives -1, so the check below
    // covers missing results as well as a zero.
    const int reference = (m_lag >= 1 && n >= m_lag) ? context.valueAt(n - m_lag) : -1;
    if (reference <= 0) {
        setItems({});
        return;
    }
    // Only itemA's numbers are tested; any reference outside them is treated as belonging to
    // itemB.
    const bool inA = findBetItem(m_itemA).numbers.contains(reference);
    // inverse follows the half of the reference spin, otherwise the bet goes against it.
    const bool betA = m_inverse ? inA : !inA;
    // Example: with inverse 0 and the reference among itemA's numbers, betA is false and itemB is
    // bet; with inverse 1 the same reference bets itemA.
    setItems({betA ? m_itemA : m_itemB});
}

// Passes the pair as (CS_N, CS_R) with lag 1 and inverse 1, so CS_N is bet when the newest result
// is among CS_N's numbers, and CS_R otherwise.
MethodeCSInvHawksRN::MethodeCSInvHawksRN(const QString &name)
    : MethodeCSHawksRN(name, KTBetItemID::CS_N, KTBetItemID::CS_R, 1, 1, csSubType)
{
}

MethodeCSHawksPI::MethodeCSHawksPI(const QString &name)
    : MethodeCSHawksRN(name, KTBetItemID::CS_P, KTBetItemID::CS_I, 1, 0, csSubType)
{
}

MethodeCSInvHawksPI::MethodeCSInvHawksPI(const QString &name)
    : MethodeCSHawksRN(name, KTBetItemID::CS_P, KTBetItemID::CS_I, 1, 1, csSubType)
{
}

MethodeCSHawksMP::MethodeCSHawksMP(const QString &name)
    : MethodeCSHawksRN(name, KTBetItemID::CS_1_18, KTBetItemID::CS_19_36, 1, 0, csSubType)
{
}

MethodeCSInvHawksMP::MethodeCSInvHawksMP(const QString &name)
    : MethodeCSHawksRN(name, KTBetItemID::CS_1_18, KTBetItemID::CS_19_36, 1, 1, csSubType)
{
}

MethodeCSMirRN::MethodeCSMirRN(const QString &name, int inverse)
    : MethodeCSMirRN(name, KTBetItemID::CS_R, KTBetItemID::CS_N, inverse, csSubType)
{
}

// Mirror variants are the lag method with the lag fixed at mirrorLag, so the reference is the
// tenth newest result.
MethodeCSMirRN::MethodeCSMirRN(const QString &name, KTBetItemID itemA, KTBetItemID itemB, int inverse, KTMethodSubType subType)
    : MethodeCSHawksRN(name, itemA, itemB, mirrorLag, inverse, subType)
{
}

MethodeCSInvMirRN::MethodeCSInvMirRN(const QString &name)
    : MethodeCSMirRN(name, KTBetItemID::CS_R, KTBetItemID::CS_N, 1, csSubType)
{
}

MethodeCSMirPI::MethodeCSMirPI(const QString &name)
    : MethodeCSMirRN(name, KTBetItemID::CS_P, KTBetItemID::CS_I, 0, csSubType)
{
}

MethodeCSInvMirPI::MethodeCSInvMirPI(const QString &name)
    : MethodeCSMirRN(name, KTBetItemID::CS_P, KTBetItemID::CS_I, 1, csSubType)
{
}

MethodeCSMirMP::MethodeCSMirMP(const QString &name)
    : MethodeCSMirRN(name, KTBetItemID::CS_1_18, KTBetItemID::CS_19_36, 0, csSubType)
{
}

MethodeCSInvMirMP::MethodeCSInvMirMP(const QString &name)
    : MethodeCSMirRN(name, KTBetItemID::CS_1_18, KTBetItemID::CS_19_36, 1, csSubType)
{
}

MethodeBaccaraHawksPB::MethodeBaccaraHawksPB(const QString &name)
    : MethodeCSHawksRN(name, KTBetItemID::B_PLAYER, KTBetItemID::B_BANKER, 1, 0, baccaraSubType)
{
}

MethodeBaccaraInvHawksPB::MethodeBaccaraInvHawksPB(const QString &name)
    : MethodeCSHawksRN(name, KTBetItemID::B_PLAYER, KTBetItemID::B_BANKER, 1, 1, baccaraSubType)
{
}

MethodeBaccaraMirPB::MethodeBaccaraMirPB(const QString &name)
    : MethodeCSMirRN(name, KTBetItemID::B_PLAYER, KTBetItemID::B_BANKER, 0, baccaraSubType)
{
}

// ---------------------------------------------------------------------------
// Colour reversal

MethodeCSReverseCouleur::MethodeCSReverseCouleur(const QString &name)
    : KTMethod(name, csType, csSubType)
{
    setBlockPercent(85);
}

bool MethodeCSReverseCouleur::isTrigger(int number)
{
    return std::ranges::find(reverseTriggers, number) != reverseTriggers.end();
}

void MethodeCSReverseCouleur::processResult(const KTMethodContext &context)
{
    const int n = context.count();
    const int newest = n >= 1 ? context.valueAt(n - 1) : -1;
    // Judged against the bet of that spin; a spin without a bet is a spin without a win.
    const bool won = isWinningNumber(newest, false);
    // The mode before this result decides whether a loss ends a following stretch, because
    // m_reverseMode may change in the next lines.
    const bool wasReverse = m_reverseMode;

    if (won) {
        if (m_reverseMode)
            m_lossCount = 0;
        m_armed = false;
    } else {
        // In reverse mode every spin without a win counts, whether or not a bet was placed, and
        // the fourth switches to following. Example: a count of 3 plus this non-win reaches 4, and
        // the block below is skipped because wasReverse is still true.
        if (m_reverseMode && ++m_lossCount >= lossesBeforeFollowing)
            m_reverseMode = false;
        // Following the trigger's colour lasts only until the next spin without a win.
        if (!wasReverse) {
            m_lossCount = 0;
            m_armed = false;
            m_reverseMode = true;
        }
        if (m_phase == 3)
            m_armed = false;
    }

    // The mode is settled before the colour is picked, so a trigger that is itself the fourth
    // losing spin already bets with its own colour. Triggers that come while a phase runs are
    // ignored.
    if (n >= 1 && m_phase == 0 && isTrigger(newest)) {
        const bool red = itemForNumber(newest).color == KTItemColor::red;
        const bool betRed = m_reverseMode ? !red : red;
        m_chosenItem = betRed ? KTBetItemID::CS_R : KTBetItemID::CS_N;
        m_armed = true;
        m_phase = 1;
    }

    // The trigger step sets phase 1 and this step raises it to 2 at once, so the bet covers the
    // next two spins (phases 2 and 3). The result after phase 3 raises it to 4 and returns to
    // idle. A win on the first bet clears m_armed, so the second spin is not bet.
    if (m_phase >= 1 && ++m_phase >= phaseEnd) {
        m_phase = 0;
        m_armed = false;
    }
}

void MethodeCSReverseCouleur::computeItems(const KTMethodContext &)
{
    // All conditions must hold, because m_armed can be cleared by a win, or by a loss in following
    // mode, while the phase still runs.
    if (m_chosenItem != KTBetItemID::none && m_phase >= 1 && m_phase <= 3 && m_armed)
        setItems({m_chosenItem});
    else
        setItems({});
}

// Returns false for any withdrawn value; nothing kept by processResult is rolled back here.
bool MethodeCSReverseCouleur::undoResult(int, const KTMethodContext &)
{
    return false;
}

void MethodeCSReverseCouleur::reset(const KTMethodContext &)
{
    // Restores the same values as the member initialisers, so the method starts again in reverse
    // mode.
    m_chosenItem = KTBetItemID::none;
    m_phase = 0;
    m_lossCount = 0;
    m_armed = false;
    m_reverseMode = true;
}

} // namespace KT
