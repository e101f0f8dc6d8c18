#pragma once

#include "ktmethod.h"
#include "ktmethodinterfaces.h"

#include <array>

namespace KT {

// Methods whose decision comes from statistics they accumulate themselves and show on a
// details page. They all keep counters, so a withdrawal replays the history.

/// "Thorp": splits the wheel after the newest result into six arcs of six pockets and plays
/// each arc that its decision table marks for the arc's current miss level and the score
/// kept at that level.
///
/// Each arc k has a level (spins it has been missing, capped at 29) and, per level, a
/// counter in 0 ... 29 that goes up when the arc misses at that level and down when it
/// hits there.
class MethodeThorp : public KTMethod, public KTMethodInterface, public KTMethodDetailsInterface
{
public:
    static constexpr int arcCount = 6;
    static constexpr int arcWidth = 6;
    static constexpr int levelCount = 30;
    static constexpr int maxValue = 29;

    explicit MethodeThorp(const QString &name);

    /// The six pockets of arc k relative to result d: wheel offsets 6k + 1 ... 6k + 6 clockwise.
    static QList<int> arcPockets(int d, int k);

    int level(int arc) const { return m_level[size_t(arc)]; }
    int counter(int arc, int level) const { return m_counters[size_t(arc)][size_t(level)]; }

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

    /// Per arc k: "ZE"k (level), "ZEE"k (the 30 counters), "ZEC"k (30 letters: "Y" the table
    /// plays at that level, "R" it plays at the current level, "W" it does not).
    QList<KTMethodParameter> details() const override;

private:
    std::array<std::array<int, levelCount>, arcCount> m_counters{};
    std::array<int, arcCount> m_level{};
};

/// "Ecart TR": counts how often each street has come out in its current cycle and plays the
/// streets that have reached their target count; the next hit starts the cycle again.
class MethodeEcartTr : public KTMethod, public KTMethodInterface, public KTMethodDetailsInterface
{
public:
    static constexpr int streetCount = 12;
    /// Target count of each street, T1 first.
    static constexpr std::array<int, streetCount> validNbTrans = {3, 3, 1, 2, 3, 4, 2, 3, 3, 2, 1, 3};

    explicit MethodeEcartTr(const QString &name);

    const std::array<int, streetCount> &currentTrans() const { return m_currentTrans; }
    const std::array<int, streetCount> &ecartTrans() const { return m_ecartTrans; }

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

    /// "ValidNbTrans", "ValidNbCurrentTrans", "ValidNbEcartTrans": twelve numbers each, joined by ",".
    QList<KTMethodParameter> details() const override;

private:
    std::array<int, streetCount> m_currentTrans{};
    std::array<int, streetCount> m_ecartTrans{};
};

/// "SectOR": marks which of the 37 five-pocket wheel sectors have been hit since its last
/// win. It plays when fewer than sectorSize sectors are still open: the numbers of the open
/// sectors, each once (sector order, then wheel order within a sector). With sectorSize 1 it
/// never plays and serves through its statistics and details page.
///
/// A win, or the last open sector being hit, clears the marks; the next result is not marked.
class MethodeSector : public KTMethod, public KTMethodInterface, public KTMethodDetailsInterface
{
public:
    static constexpr int sectorCount = 37;
    static constexpr int sectorWidth = 5;

    explicit MethodeSector(const QString &name);

    /// The five numbers of sector i: wheel positions i + 1 ... i + 5, modulo 37.
    static QList<int> sectorNumbers(int sector);

    int pause() const { return m_pause; }
    bool isSectorHit(int sector) const { return m_sectorHit[size_t(sector)]; }
    const QString &sectorText() const { return m_sectorText; }

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

    /// "data" (the sector table as text), then "0" ... "36" (whether each sector is hit).
    QList<KTMethodParameter> details() const override;

private:
    int m_pause = 0;
    std::array<bool, sectorCount> m_sectorHit{};
    QString m_sectorText;
};

} // namespace KT
