#pragma once

#include "ktstatelessmethod.h"

#include "ktmethod.h"
#include "ktmethodinterfaces.h"

#include <array>
#include <map>

namespace KT {

// Methods that bet straight numbers chosen by their place on the wheel or on the table
// layout relative to recent results.

/// Neighbour accumulator: after each losing spin adds the newest result's row of a
/// neighbour table (the number and up to four neighbours) to the bet, always with zero,
/// at most 35 numbers; a win starts again from the winning number's row.
///
/// The bet depends on the wins since the start, so a withdrawal replays the history.
class AbstractMethode37x5 : public KTMethod, public KTMethodInterface
{
public:
    /// Row n: the numbers associated with n, -1 for an empty place.
    using NeighbourTable = std::array<std::array<int, 5>, 37>;

    static constexpr int maxNumbers = 35;

    const NeighbourTable &table() const { return m_table; }

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

protected:
    AbstractMethode37x5(const QString &name, const NeighbourTable &table);

private:
    const NeighbourTable &m_table;
};

/// "Voisin 4": each number with its two wheel neighbours on each side.
class MethodeVoisin4 : public AbstractMethode37x5
{
public:
    explicit MethodeVoisin4(const QString &name);
    static const NeighbourTable &neighbourTable();
};

/// "Plus": each number with its horizontal and vertical neighbours on the layout.
class MethodePlus : public AbstractMethode37x5
{
public:
    explicit MethodePlus(const QString &name);
    static const NeighbourTable &neighbourTable();
};

/// "Minus": each number with the numbers above and below it in its column.
class MethodeMinus : public AbstractMethode37x5
{
public:
    explicit MethodeMinus(const QString &name);
    static const NeighbourTable &neighbourTable();
};

/// "Cross": each number with its diagonal neighbours on the layout.
class MethodeCross : public AbstractMethode37x5
{
public:
    explicit MethodeCross(const QString &name);
    static const NeighbourTable &neighbourTable();
};

/// "Voisin X(x)": accumulates, since the last win, each result with x / 2 wheel pockets on
/// each side, plus zero, at most 35 numbers ("NbVoisins" = x).
///
/// The bet depends on the wins since the start, so a withdrawal replays the history.
class MethodeVoisinX : public KTMethod, public KTMethodInterface, public KTMethodParameterInterface
{
public:
    MethodeVoisinX(const QString &name, int x);

    static constexpr int maxNumbers = 35;

    int nbVoisins() const { return m_x; }

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

    /// "NbVoisins" {int x, 1 ... 35}.
    QList<KTMethodParameter> parameters() const override;
    /// "NbVoisins": an int as given, a text read as a decimal integer (0 when it is none),
    /// any other value 0; no bounds are applied. Other names are ignored.
    void setParameters(const QList<KTMethodParameter> &parameters) override;

private:
    int m_x;
};

/// "Triés HOT/MED/COLD": the numbers ordered by their last appearance, newest first, the
/// numbers never seen after them in ascending order; HOT plays ranks 0 ... 12 (once 13
/// numbers have come), MED ranks 13 ... 24 and COLD ranks 25 ... 36 (once more than 24
/// numbers have come), each with zero.
///
/// The order is derived from the results alone, so a withdrawal rebuilds it without replay.
class MethodeNumsTries : public KTMethod, public KTMethodInterface
{
public:
    enum Mode : int { Hot = 0, Med = 1, Cold = 2 };

    MethodeNumsTries(const QString &name, int mode);

    int mode() const { return m_mode; }
    /// The numbers seen so far, most recent first, each once.
    const QList<int> &recency() const { return m_recency; }

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

private:
    void moveToFront(int number);

    int m_mode;
    QList<int> m_recency;
};

/// "Top": once twelve different numbers have come, the sectorSize - 1 most frequent
/// non-zero numbers (ties: the more recent first, then the lower number), plus zero.
/// The parameter "NbMaxNumsToPlay" is sectorSize.
///
/// The frequencies are derived from the results alone, so a withdrawal recounts them
/// without replay.
class MethodeTop : public KTMethod, public KTMethodInterface, public KTMethodParameterInterface
{
public:
    struct Frequency {
        int count = 0;
        int lastIndex = -1;
    };

    /// Distinct numbers needed before the method plays.
    static constexpr int minDistinct = 12;

    explicit MethodeTop(const QString &name);

    const std::map<int, Frequency> &frequencies() const { return m_frequencies; }

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

    /// "NbMaxNumsToPlay" {int sectorSize, 1 ... 35}.
    QList<KTMethodParameter> parameters() const override;
    /// "NbMaxNumsToPlay" sets sectorSize: an int as given, a text read as a decimal integer
    /// (0 when it is none), any other value 0; no bounds are applied.
    void setParameters(const QList<KTMethodParameter> &parameters) override;

private:
    void record(int value, int index);

    std::map<int, Frequency> m_frequencies;
};

/// "Triplette" / "Doublette": the numbers that came at least repeatCount times, most
/// recently seen first, followed (when nbVoisins > 0) by nbVoisins / 2 wheel neighbours on
/// each side of each of them while the bet stays below sectorSize numbers.
///
/// Keeps nothing between spins: a withdrawal only recomputes the bet.
class MethodeTriplette : public KTStatelessMethod, public KTMethodParameterInterface
{
public:
    MethodeTriplette(const QString &name, int repeatCount, int nbVoisins, int nbMaxNumsToPlay);

    int repeatCount() const { return m_repeatCount; }
    int nbVoisins() const { return m_nbVoisins; }
    int nbMaxNumsToPlay() const { return m_nbMaxNumsToPlay; }

    void computeItems(const KTMethodContext &context) override;

    /// "NbMaxNumsToPlay" {int, 1 ... 35}, then "NbVoisins" {int, 0 ... 35}.
    QList<KTMethodParameter> parameters() const override;
    /// Each entry stored by name: an int as given, a text read as a decimal integer (0 when
    /// it is none), any other value 0; no bounds are applied.
    void setParameters(const QList<KTMethodParameter> &parameters) override;

private:
    int m_repeatCount;
    int m_nbVoisins;
    int m_nbMaxNumsToPlay;
};

} // namespace KT
