#pragma once

#include "ktmethod.h"
#include "ktmethodinterfaces.h"
#include "ktmethodsort.h"

#include <QList>
#include <QSet>

#include <memory>
#include <vector>

namespace KT {

/// Plays what the best-scored candidate method plays. On every spin it ranks
/// its candidates (its group, or every non-automatic method with a sub-type
/// when the group is empty) with one of the score sorts and copies the winner's
/// bet. In sticky mode it only accepts a score of at least 100 and keeps its
/// previous choice while that method's current écart is exactly 1, i.e. while
/// the method has just lost once; the choices are remembered so that a
/// withdrawal restores the previous one without a replay. It registers its sort
/// with its candidates, whose scores the engine's pass then works out
/// (prepareRankingScores) and gathers on the ranking board.
class MethodeAuto : public KTMethod, public KTMethodInterface
{
public:
    MethodeAuto(const QString &name, KTMethodSortType sortType, bool sticky, int requiredBits);
    ~MethodeAuto() override;

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;
    /// As the automatic top method, ranks the candidates again before every bet.
    void beforeCollect(KTMethodState &own, const KTGameSnapshot &game, unsigned playFlags) override;

    /// Adds candidates by methodId (once, by the factory).
    void setGroup(const QSet<int> &group);
    const QSet<int> &group() const { return m_group; }
    /// Changes the criterion; an unknown type is refused with a warning.
    void setSortType(int type);
    int sortType() const { return m_sortType; }
    /// methodId of the method being copied, -1 for none.
    int chosenId() const { return m_chosenId; }
    bool sticky() const { return m_sticky; }
    /// The visibility bits a candidate's state must have; 0 for any.
    int requiredBits() const { return m_requiredBits; }

private:
    /// Finds again the candidates that type, sub-type, id and group admit, and
    /// this method's own state, when the list of states is not the one they
    /// were taken from.
    void refreshStaticCandidates(const QList<KTMethodState *> &states);

    int m_sortType;
    std::unique_ptr<KTMethodFilter> m_sort;
    QSet<int> m_group;
    QList<int> m_chosenHistory;
    int m_chosenId = -1;
    bool m_sticky;
    int m_requiredBits;
    QList<KTMethodState *> m_candidateSource;
    std::vector<const KTMethodState *> m_staticCandidates;
    // Their method ids, beside them: reading each one from its method would be
    // one more object to wait for per candidate and spin.
    std::vector<int> m_candidateIds;
    // Their positions in the list of states, and where a ranking board holds
    // their scores: the slot of this method's sort (-1: not held).
    struct BoardCell {
        qsizetype row = -1;
        int slot = -1;
    };
    std::vector<BoardCell> m_boardCells;
    KTMethodState *m_self = nullptr;
    // Whether this is the only automatic method of the list that sets its mark
    // on its choice (see computeItems), and the row of the state it marked last
    // (-1: it has not marked the list yet).
    bool m_soleMarker = false;
    qsizetype m_markedRow = -1;
    int m_sortChangesSeen = 0;
};

} // namespace KT
