#pragma once

#include <QList>

namespace KT {

class KTMethodState;
class KTRankingBoard;

/// What a play cycle hands to the methods: the played results and the list of all
/// method states, both shared copies that nobody changes while the methods run,
/// and the scores the pass over the states published for the automatic methods
/// (none outside the engine's passes).
struct KTGameSnapshot {
    QList<int> results;
    QList<KTMethodState *> states;
    const KTRankingBoard *rankingBoard = nullptr;
};

/// The read-only view of the game that a method receives.
class KTMethodContext
{
public:
    virtual ~KTMethodContext() = default;
    /// Zero is played in addition to the items and counts as a win.
    virtual bool addZero() const = 0;
    virtual bool isPlein() const = 0;
    /// Number of results visible to the method.
    virtual int count() const = 0;
    /// The result at index (0 = oldest), or -1 outside 0 ... count() - 1.
    virtual int valueAt(int index) const = 0;
    virtual const QList<KTMethodState *> &methodStates() const = 0;
    /// The scores published for methodStates() in this pass, or null.
    virtual const KTRankingBoard *rankingBoard() const { return nullptr; }
};

/// The context built for each call into a method. During a replay the visible
/// count is the number of results replayed so far, so a method never sees a
/// result that lies after the one it is processing. A null state reads as a
/// non-plein method without addZero, so a method can be driven on its own.
class KTMethodProcessContext final : public KTMethodContext
{
public:
    KTMethodProcessContext(const KTMethodState *state, const KTGameSnapshot &game, int visibleCount);

    bool addZero() const override;
    bool isPlein() const override;
    int count() const override { return m_count; }
    int valueAt(int index) const override;
    const QList<KTMethodState *> &methodStates() const override { return m_game.states; }
    const KTRankingBoard *rankingBoard() const override { return m_game.rankingBoard; }

private:
    const KTMethodState *m_state;
    KTGameSnapshot m_game;
    int m_count;
};

} // namespace KT
