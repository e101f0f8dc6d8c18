#pragma once

#include "ktstatelessmethod.h"

#include "ktmethod.h"
#include "ktmethodinterfaces.h"

namespace KT {

/// Even-money lag method: looks `lag` spins back and bets the other half of a pair (inverse: the same half).
///
/// The bet is derived from the visible results alone, so a withdrawal needs no replay.
/// A zero (a tie in baccarat) at the reference spin means no bet.
class MethodeCSHawksRN : public KTStatelessMethod
{
public:
    MethodeCSHawksRN(const QString &name, int lag = 1, int inverse = 0);

    KTBetItemID itemA() const { return m_itemA; }
    KTBetItemID itemB() const { return m_itemB; }
    int lag() const { return m_lag; }
    int inverse() const { return m_inverse; }

    void computeItems(const KTMethodContext &context) override;

protected:
    // For the variants: each only picks its pair, lag, direction and colour category.
    MethodeCSHawksRN(const QString &name, KTBetItemID itemA, KTBetItemID itemB, int lag, int inverse, KTMethodSubType subType);

private:
    KTBetItemID m_itemA;
    KTBetItemID m_itemB;
    int m_lag;
    int m_inverse;
};

/// Hawks on red/black betting the colour of the last result.
class MethodeCSInvHawksRN : public MethodeCSHawksRN
{
public:
    explicit MethodeCSInvHawksRN(const QString &name);
};

/// Hawks on even/odd: bets the parity the last result did not have.
class MethodeCSHawksPI : public MethodeCSHawksRN
{
public:
    explicit MethodeCSHawksPI(const QString &name);
};

/// Hawks on even/odd betting the parity of the last result.
class MethodeCSInvHawksPI : public MethodeCSHawksRN
{
public:
    explicit MethodeCSInvHawksPI(const QString &name);
};

/// Hawks on 1-18/19-36: bets the half the last result did not fall in.
class MethodeCSHawksMP : public MethodeCSHawksRN
{
public:
    explicit MethodeCSHawksMP(const QString &name);
};

/// Hawks on 1-18/19-36 betting the half of the last result.
class MethodeCSInvHawksMP : public MethodeCSHawksRN
{
public:
    explicit MethodeCSInvHawksMP(const QString &name);
};

/// Mirror on red/black: bets against (or with, when inverse) the colour of ten spins back.
class MethodeCSMirRN : public MethodeCSHawksRN
{
public:
    explicit MethodeCSMirRN(const QString &name, int inverse = 0);

protected:
    MethodeCSMirRN(const QString &name, KTBetItemID itemA, KTBetItemID itemB, int inverse, KTMethodSubType subType);
};

/// Mirror on red/black betting the colour of ten spins back.
class MethodeCSInvMirRN : public MethodeCSMirRN
{
public:
    explicit MethodeCSInvMirRN(const QString &name);
};

/// Mirror on even/odd: bets the other parity than ten spins back.
class MethodeCSMirPI : public MethodeCSMirRN
{
public:
    explicit MethodeCSMirPI(const QString &name);
};

/// Mirror on even/odd betting the parity of ten spins back.
class MethodeCSInvMirPI : public MethodeCSMirRN
{
public:
    explicit MethodeCSInvMirPI(const QString &name);
};

/// Mirror on 1-18/19-36: bets the other half than ten spins back.
class MethodeCSMirMP : public MethodeCSMirRN
{
public:
    explicit MethodeCSMirMP(const QString &name);
};

/// Mirror on 1-18/19-36 betting the half of ten spins back.
class MethodeCSInvMirMP : public MethodeCSMirRN
{
public:
    explicit MethodeCSInvMirMP(const QString &name);
};

/// Baccarat Hawks: bets the side (player/banker) that did not win the last coup.
class MethodeBaccaraHawksPB : public MethodeCSHawksRN
{
public:
    explicit MethodeBaccaraHawksPB(const QString &name);
};

/// Baccarat Hawks betting the side that won the last coup.
class MethodeBaccaraInvHawksPB : public MethodeCSHawksRN
{
public:
    explicit MethodeBaccaraInvHawksPB(const QString &name);
};

/// Baccarat mirror: bets the side that did not win ten coups back.
class MethodeBaccaraMirPB : public MethodeCSMirRN
{
public:
    explicit MethodeBaccaraMirPB(const QString &name);
};

/// Colour reversal: after a trigger number, bets a colour for up to two spins.
///
/// The bet goes against the trigger's colour, or with it once four spins in a row went without a
/// win; the next spin without a win turns back to betting against it.
class MethodeCSReverseCouleur : public KTMethod, public KTMethodInterface
{
public:
    explicit MethodeCSReverseCouleur(const QString &name);

    /// True for the numbers that start a bet.
    static bool isTrigger(int number);

    bool reverseMode() const { return m_reverseMode; }
    int lossCount() const { return m_lossCount; }

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

private:
    int m_phase = 0; // 0 idle; 2 and 3 while the two betting spins after a trigger run
    bool m_armed = false;
    bool m_reverseMode = true;
    int m_lossCount = 0; // spins without a win, counted in reverse mode only
    KTBetItemID m_chosenItem = KTBetItemID::none;
};

} // namespace KT
