#pragma once

#include "ktstatelessmethod.h"

#include "ktmethod.h"
#include "ktmethodinterfaces.h"

namespace KT {

// Straight-number methods that read their bet from the recent results: numerology,
// logs of recently seen numbers, the MARS layout schemes and the Perpetuum hot numbers.
// Each bet is derived from the visible results (and the method's settings) alone,
// so every class is a stateless method.

/// Numerology: the roots of the totals of the last two, three and four results, and the numbers sharing them.
///
/// The root of a number from 1 up is its digit sum taken again until one digit is left (1 ... 9);
/// the numbers of root r are r, r + 9, r + 18 and r + 27. From the fourth result on the method
/// adds up the last two, three and four results, reduces each total to its root and bets the
/// numbers of those roots (each root once, in that order, ascending within a root), then 0.
/// A total of 0 (only zeros) gives no root.
class MethodeNumerologie : public KTStatelessMethod
{
public:
    explicit MethodeNumerologie(const QString &name);

    /// The totals of the last 2, 3 and 4 results are reduced.
    static constexpr int firstTotal = 2;
    static constexpr int lastTotal = 4;

    /// Repeated digit sum of a number from 1 up (1 ... 9); 0 for 0 and below.
    static int rootOf(int number);
    /// The numbers 1 ... 36 of a root, ascending.
    static QList<int> numbersOfRoot(int root);

    void computeItems(const KTMethodContext &context) override;
};

/// Logs: a log of the `window` numbers seen most recently, each once, the newest first.
///
/// The log is full once `window` different numbers have come out; from then on the method bets
/// `sectorSize` entries of it: the ones that have waited longest without coming back (the end of
/// the log, those about to leave it), oldest first; the inverse bets the freshest entries of the
/// log instead, newest first. Zero is logged like any other number. Nothing is bet while the log
/// is not full.
class AbstractMethodeLogs : public KTStatelessMethod
{
public:
    int window() const { return m_window; }
    int inverse() const { return m_inverse; }

    /// The distinct numbers of the visible results, newest first, at most window of them.
    static QList<int> recentLog(const KTMethodContext &context, int window);

    void computeItems(const KTMethodContext &context) override;

protected:
    AbstractMethodeLogs(const QString &name, int window, int inverse);

private:
    int m_window;
    int m_inverse;
};

/// "Logs 15": the five (sectorSize) numbers at the end of a log of fifteen.
class MethodeLogs15 : public AbstractMethodeLogs
{
public:
    explicit MethodeLogs15(const QString &name);
};

/// "Logs 19": the five (sectorSize) numbers at the end of a log of nineteen (inverse: at its head).
class MethodeLogs19 : public AbstractMethodeLogs
{
public:
    MethodeLogs19(const QString &name, int inverse);
};

/// MARS: the layout split into nine blocks of four numbers, one per dozen and column.
///
/// After a result from 1 up the method bets every number that shares neither the dozen nor the
/// column of that result (four blocks, sixteen numbers, ascending), then 0. After a zero it bets nothing.
class MethodeMars : public KTStatelessMethod
{
public:
    explicit MethodeMars(const QString &name);

    void computeItems(const KTMethodContext &context) override;
};

/// MARS 2: the crossing of the last two results on the layout.
///
/// The method bets the numbers that lie in the dozen of one of the last two results and the
/// column of the other one (one or two blocks of four numbers, ascending), then 0. A zero among
/// the last two results means no bet.
class MethodeMars2 : public KTStatelessMethod
{
public:
    explicit MethodeMars2(const QString &name);

    void computeItems(const KTMethodContext &context) override;
};

/// Perpetuum: the numbers that came back in a window of 12 × the argument spins, recounted on every spin.
///
/// Once the window is full (36 spins for 3, 24 for 2), every number that came at least twice in
/// it is hot. Hot numbers are ordered by count, then the most recently seen first, then ascending;
/// they are taken until "NbMaxNumsToPlay" (sectorSize) − 1 numbers other than 0 are taken (0, when
/// hot, is taken without being counted) and 0 is added when not taken. No hot number, no bet.
class MethodePerpetuum : public KTStatelessMethod, public KTMethodParameterInterface
{
public:
    MethodePerpetuum(const QString &name, int argument);

    static constexpr int spinsPerArgument = 12;
    static constexpr int minimumHits = 2;

    int argument() const { return m_argument; }
    int window() const { return spinsPerArgument * m_argument; }

    void computeItems(const KTMethodContext &context) override;

    QList<KTMethodParameter> parameters() const override;
    void setParameters(const QList<KTMethodParameter> &parameters) override;

private:
    int m_argument;
};

} // namespace KT
