/*
 * Applies per-method settings to the engine's states. Most setters go through changeState, which
 * finds the state by id, runs an edit that reports whether anything changed and, when it did,
 * drops the state's cached values and emits methodStateChanged. Settings that change what is
 * played recompute the bet under the engine mutex through recomputeBet and then emit
 * itemsToPlayChanged. The notification settings resync the gap notifications afterwards and emit
 * notificationsChanged only when the list changed. Parameter changes refresh the items of the
 * affected states from a snapshot of the game before the bet is recomputed.
 */
#include "ktmethodsettings.h"

#include "ktengine.h"
#include "ktengine_p.h"
#include "ktmethodinterfaces.h"

namespace KT {

using namespace EngineDetail;

template<typename Edit>
void KTMethodSettings::changeState(int methodId, Edit &&edit)
{
    KTMethodState *state = m_engine.stateById(methodId);
    // An unknown id, or an edit that reports no change, ends here with no cache cleared and no
    // signal.
    if (!state || !edit(*state))
        return;
    // The cache is cleared while the method's lock is held; the lambda's return value is not used.
    lockedRead(state, [](const KTMethodState &s) {
        s.clearCache();
        return 0;
    });
    Q_EMIT m_engine.methodStateChanged(methodId);
}

void KTMethodSettings::recomputeBet(const KTMethodState *state)
{
    KTEngine::Private &d = *m_engine.d;
    QMutexLocker locker(&d.mutex);
    // The favourites state is passed on only when it is the one that changed.
    d.recomputeItemsToPlay(m_engine.m_playedValues, state == d.favouritesState ? state : nullptr);
}

void KTMethodSettings::setActive(int methodId, bool on)
{
    KTMethodState *state = m_engine.stateById(methodId);
    // Nothing happens when the state is unknown or already in the asked state; otherwise the bet
    // is recomputed first, and the edit that always reports a change only clears the cache and
    // emits.
    if (!state || !state->setActive(on))
        return;
    recomputeBet(state);
    changeState(methodId, [](KTMethodState &) { return true; });
    Q_EMIT m_engine.itemsToPlayChanged();
}

void KTMethodSettings::setVisibility(int methodId, unsigned bits, bool on)
{
    bool changed = false;
    // The edit's result is kept in changed so the split limit below runs only after a real change.
    changeState(methodId, [&](KTMethodState &state) { return changed = state.setVisibility(bits, on); });
    if (!changed)
        return;
    if (bits == KTMethodState::VisibleSplit) {
        // At most two methods in split mode: this one and the first other one.
        bool keptOne = false;
        for (KTMethodState *other : m_engine.methodStates()) {
            const bool split = lockedRead(other, [](const KTMethodState &s) {
                return bool(s.visibilityMask() & KTMethodState::VisibleSplit);
            });
            if (other->method()->methodId() == methodId || !split)
                continue;
            // exchange returns the old value, so the first other split method is skipped and kept,
            // and every later one is cleared. Example: A, B and C are split and D is switched on;
            // D and A stay split, B and C lose it.
            if (!std::exchange(keptOne, true))
                continue;
            changeState(other->method()->methodId(),
                        [](KTMethodState &s) { return s.setVisibility(KTMethodState::VisibleSplit, false); });
        }
    }
    m_engine.refresh(KTEngine::ItemsToPlay);
}

void KTMethodSettings::setCustomBlockMin(int methodId, int gap)
{
    changeState(methodId, [gap](KTMethodState &state) {
        // The maximum is read under the lock before the minimum changes. When the new minimum
        // exceeds it, the maximum is raised to match: max 5 and setCustomBlockMin(8) give min 8
        // and max 8.
        const int max = lockedRead(&state, [](const KTMethodState &s) { return s.customBlockMax(); });
        const bool changed = state.setCustomBlockMin(gap);
        return (max < gap && state.setCustomBlockMax(gap)) || changed;
    });
}

void KTMethodSettings::setCustomBlockMax(int methodId, int gap)
{
    changeState(methodId, [gap](KTMethodState &state) {
        // The mirror case: min 6 and setCustomBlockMax(3) lower the minimum too, giving min 3 and
        // max 3.
        const int min = lockedRead(&state, [](const KTMethodState &s) { return s.customBlockMin(); });
        const bool changed = state.setCustomBlockMax(gap);
        return (gap < min && state.setCustomBlockMin(gap)) || changed;
    });
}

void KTMethodSettings::setUseCustomBlock(int methodId, bool on)
{
    changeState(methodId, [on](KTMethodState &state) { return state.setUseCustomBlock(on); });
}

void KTMethodSettings::setUseNotif(int methodId, bool on)
{
    changeState(methodId, [on](KTMethodState &state) { return state.setUseNotif(on); });
    // Turning notification use on or off can add or drop a gap notification, so the list is
    // resynced.
    if (m_engine.syncGapNotifications())
        Q_EMIT m_engine.notificationsChanged();
}

void KTMethodSettings::setEcartNotif(int methodId, int gap)
{
    changeState(methodId, [gap](KTMethodState &state) {
        // A negative gap restores the method's own ecartNotif.
        return state.setEcartNotif(gap < 0 ? state.method()->ecartNotif() : gap);
    });
    if (m_engine.syncGapNotifications())
        Q_EMIT m_engine.notificationsChanged();
}

void KTMethodSettings::setNbBlockDom(int methodId, int count)
{
    changeState(methodId, [count](KTMethodState &state) {
        // A negative count restores the method's maxDomBlocks.
        return state.setNbBlockDom(count < 0 ? state.method()->maxDomBlocks() : count);
    });
}

void KTMethodSettings::setParameters(int methodId, const QList<KTMethodParameter> &parameters)
{
    KTMethodState *state = m_engine.stateById(methodId);
    if (!state)
        return;
    {
        // Parameters are set under the method's mutex; a method without the parameter interface
        // returns here, leaving the state, the bet and the signals as they were.
        QMutexLocker locker(&state->method()->mutex());
        auto *adjustable = dynamic_cast<KTMethodParameterInterface *>(state->method());
        if (!adjustable)
            return;
        adjustable->setParameters(parameters);
    }
    // Items are refreshed from one snapshot of the played values and states; when the changed
    // method is not automatic, every automatic state is refreshed from the same snapshot as well.
    const KTGameSnapshot game{m_engine.playedValues(), m_engine.methodStates()};
    state->refreshItems(game);
    if (!isAutomatic(state)) {
        for (KTMethodState *other : game.states) {
            if (isAutomatic(other))
                other->refreshItems(game);
        }
    }
    recomputeBet(state);
    changeState(methodId, [](KTMethodState &) { return true; });
    Q_EMIT m_engine.itemsToPlayChanged();
}

void KTMethodSettings::methodChanged(int methodId)
{
    // The bet is refreshed first, then the state's cache is cleared and its change emitted.
    m_engine.refresh(KTEngine::ItemsToPlay);
    changeState(methodId, [](KTMethodState &) { return true; });
}

void KTMethodSettings::parametersChanged(const QList<KTMethodState *> &states)
{
    const KTGameSnapshot game{m_engine.playedValues(), m_engine.methodStates()};
    for (KTMethodState *state : states)
        state->refreshItems(game);
    {
        KTEngine::Private &d = *m_engine.d;
        QMutexLocker locker(&d.mutex);
        // Unlike recomputeBet, the favourites' items are always recomputed here.
        d.recomputeItemsToPlay(m_engine.m_playedValues, d.favouritesState);
    }
    m_engine.refresh(KTEngine::MethodStates);
    Q_EMIT m_engine.itemsToPlayChanged();
}

} // namespace KT
