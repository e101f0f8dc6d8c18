#pragma once

#include "ktstatelessmethod.h"

#include "ktmethod.h"
#include "ktmethodinterfaces.h"

namespace KT {

// Methods on columns, dozens, six-lines, streets and sets of numbers chosen from recent
// results. Unless a class says otherwise its bet is derived from the visible results (and
// its parameters) alone: processResult does nothing and undoResult needs no replay.

/// Column mirror: bets the two columns other than the one of ten spins back (inverse: that column).
class MethodeColMir : public KTStatelessMethod
{
public:
    MethodeColMir(const QString &name, bool inverse);

    void computeItems(const KTMethodContext &context) override;

private:
    bool m_inverse;
};

/// Dozen mirror: bets the two dozens other than the one of ten spins back (inverse: that dozen).
class MethodeDouzMir : public KTStatelessMethod
{
public:
    MethodeDouzMir(const QString &name, bool inverse);

    void computeItems(const KTMethodContext &context) override;

private:
    bool m_inverse;
};

/// Six-line mirror: bets S1 or S2, whichever misses the result of ten spins back (inverse: holds it).
class MethodeMirS1S2 : public KTStatelessMethod
{
public:
    MethodeMirS1S2(const QString &name, bool inverse);

    void computeItems(const KTMethodContext &context) override;

private:
    bool m_inverse;
};

/// Street mirror: bets T1 or T2, whichever misses the result of ten spins back (inverse: holds it).
class MethodeMirT1T2 : public KTStatelessMethod
{
public:
    MethodeMirT1T2(const QString &name, bool inverse);

    void computeItems(const KTMethodContext &context) override;

private:
    bool m_inverse;
};

/// Column follower: bets the last two different columns (inverse: the two columns other than the last).
class MethodeColSuiv : public KTStatelessMethod
{
public:
    MethodeColSuiv(const QString &name, bool inverse);

    void computeItems(const KTMethodContext &context) override;

private:
    bool m_inverse;
};

/// Dozen follower: bets the last two different dozens (inverse: the two dozens other than the last).
class MethodeDouzSuiv : public KTStatelessMethod
{
public:
    MethodeDouzSuiv(const QString &name, bool inverse);

    void computeItems(const KTMethodContext &context) override;

private:
    bool m_inverse;
};

/// Hot column: the column that came twice in the last three spins, held for up to three spins or until it wins.
///
/// Keeps how long the current bet is held, so a withdrawal replays the history.
class MethodeColHot : public KTMethod, public KTMethodInterface
{
public:
    MethodeColHot(const QString &name, bool inverse);

    int holdCount() const { return m_holdCount; }

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

private:
    bool m_inverse;
    int m_holdCount = 0;
};

/// Hot dozen: the dozen that came twice in the last three spins, held for up to three spins or until it wins.
///
/// The inverse bets the two other dozens and drops them after a loss. Keeps how long the current
/// bet is held, so a withdrawal replays the history.
class MethodeDouzHot : public KTMethod, public KTMethodInterface
{
public:
    MethodeDouzHot(const QString &name, bool inverse);

    int holdCount() const { return m_holdCount; }

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

private:
    bool m_inverse;
    int m_holdCount = 0;
};

/// Law of the third: the numbers that came 0 times (COLD), once (MED) or more (HOT) in the last 37 spins.
///
/// The 37-spin window moves only every "NbPlays" spins, so a selection is kept that long.
class MethodeLoiDuTiers : public KTStatelessMethod, public KTMethodParameterInterface
{
public:
    enum Mode : int { Cold = 1, Med = 2, Hot = 3 };

    MethodeLoiDuTiers(const QString &name, int mode);

    int nbPlays() const { return m_nbPlays; }
    int mode() const { return m_mode; }

    void computeItems(const KTMethodContext &context) override;

    QList<KTMethodParameter> parameters() const override;
    void setParameters(const QList<KTMethodParameter> &parameters) override;

private:
    int m_nbPlays = 5;
    int m_mode;
};

/// Wheel follower: the last number and "NbVoisins" / 2 pockets each side (inverse: of its opposite), plus zero.
class MethodeSuiveuse : public KTStatelessMethod, public KTMethodParameterInterface
{
public:
    MethodeSuiveuse(const QString &name, int inverse);

    int width() const { return m_width; }
    int inverse() const { return m_inverse; }

    void computeItems(const KTMethodContext &context) override;

    QList<KTMethodParameter> parameters() const override;
    void setParameters(const QList<KTMethodParameter> &parameters) override;

protected:
    /// Wheel position the arc is centred on for a result (the opposite pocket when inverse), or -1.
    int arcCentre(int result) const;
    /// The pockets from width/2 before to width/2 after position, clockwise.
    QList<int> arcAround(int position) const;

private:
    int m_inverse;
    int m_width = 18;
};

/// Wheel follower plus: the Suiveuse arc, extended by the pocket of the result before and two pockets each side of it.
///
/// Zero is added as in the Suiveuse; inverse takes both pockets on the opposite side of the wheel.
/// The previous result is where the ball landed before the arc last moved: keeping a foothold there
/// covers a ball that falls back instead of moving on.
class MethodeSuiveusePlus : public MethodeSuiveuse
{
public:
    MethodeSuiveusePlus(const QString &name, int inverse);

    /// Pockets taken on each side of the previous result.
    static constexpr int previousReach = 2;

    void computeItems(const KTMethodContext &context) override;
};

/// Six-line follower: the last distinct six-lines seen since the last win, at most five.
///
/// Keeps where the last win lies; a withdrawal replays only when it removes that win.
class MethodeSuiveuseSix : public KTMethod, public KTMethodInterface
{
public:
    explicit MethodeSuiveuseSix(const QString &name);

    int lastWinIndex() const { return m_lastWinIndex; }

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

private:
    int m_lastWinIndex = -1;
};

/// Street follower: the last distinct streets seen since the last win, at most eleven.
///
/// Keeps where the last win lies; a withdrawal replays only when it removes that win.
class MethodeSuiveuseTr : public KTMethod, public KTMethodInterface
{
public:
    explicit MethodeSuiveuseTr(const QString &name);

    int lastWinIndex() const { return m_lastWinIndex; }

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

private:
    int m_lastWinIndex = -1;
};

/// Street quarters: the six streets of the quarters the last two results missed (inverse: hit).
class MethodeQuartiersTr : public KTStatelessMethod
{
public:
    MethodeQuartiersTr(const QString &name, int inverse);

    /// Quarter (0 ... 3) of a number 1 ... 36: the streets T(q+1), T(q+5), T(q+9) form quarter q.
    static int quarterOf(int number) { return ((number - 1) / 3) % 4; }

    void computeItems(const KTMethodContext &context) override;

private:
    int m_inverse;
};

/// Speedway: every six-line that came at least twice in the last six spins, in table order.
///
/// A six-line that repeats within six spins is taken as running fast; nothing is played with
/// fewer than six results, nor when no six-line repeated.
class MethodeSpeedwaySix : public KTStatelessMethod
{
public:
    explicit MethodeSpeedwaySix(const QString &name);

    static constexpr int window = 6;
    static constexpr int minimumHits = 2;

    void computeItems(const KTMethodContext &context) override;
};

/// Finals: the numbers ending with the last digit of a chosen result, kept until they miss six spins in a row.
///
/// The first non-zero result chooses the digit; the sixth miss drops it, and that result (or,
/// when it is zero, the next non-zero one) chooses again. Digit 0 plays 10, 20, 30. A hit starts
/// the count of misses again, so a digit that keeps coming is kept. The digit and the misses are
/// state, so a withdrawal replays the history.
class MethodeTerminaison : public KTMethod, public KTMethodInterface
{
public:
    explicit MethodeTerminaison(const QString &name);

    static constexpr int maxMisses = 6;

    /// The numbers 1 ... 36 whose last digit is digit, ascending.
    static QList<int> finalNumbers(int digit);

    int digit() const { return m_digit; }
    int misses() const { return m_misses; }

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

private:
    int m_digit = -1; // -1 while no digit is chosen
    int m_misses = 0;
};

/// Space: the nine pockets in the middle of the widest stretch of wheel the last five results left untouched.
///
/// A stretch shorter than nine pockets is played whole; the stretch's middle pocket is the centre. Equal
/// stretches are decided by the one that comes first clockwise after the newest result.
class MethodeEspace : public KTStatelessMethod
{
public:
    explicit MethodeEspace(const QString &name);

    static constexpr int window = 5;
    static constexpr int maxPockets = 9;

    void computeItems(const KTMethodContext &context) override;
};

} // namespace KT
