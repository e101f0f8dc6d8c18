#pragma once

#include "ktmethodparameter.h"

#include <QList>

namespace KT {

class KTEngine;
class KTMethodState;

/// The engine's per-method settings: each changes one state, drops its cached
/// values and says so; those that change what is played recompute the bet. An
/// unknown methodId does nothing. Owned by the engine, which hands these
/// operations to it.
class KTMethodSettings
{
public:
    explicit KTMethodSettings(KTEngine &engine)
        : m_engine(engine)
    {
    }
    KTMethodSettings(const KTMethodSettings &) = delete;
    KTMethodSettings &operator=(const KTMethodSettings &) = delete;

    void setActive(int methodId, bool on);
    void setVisibility(int methodId, unsigned bits, bool on);
    void setCustomBlockMin(int methodId, int gap);
    void setCustomBlockMax(int methodId, int gap);
    void setUseCustomBlock(int methodId, bool on);
    void setUseNotif(int methodId, bool on);
    void setEcartNotif(int methodId, int gap);
    void setNbBlockDom(int methodId, int count);
    void setParameters(int methodId, const QList<KTMethodParameter> &parameters);
    void methodChanged(int methodId);
    void parametersChanged(const QList<KTMethodState *> &states);

private:
    /// Runs edit on a state; when it reports a change, the state's cached values
    /// are dropped and methodStateChanged emitted.
    template<typename Edit>
    void changeState(int methodId, Edit &&edit);
    /// The bet recomputed, the favourites' items too when state is theirs (they
    /// follow their parameters even while switched off), then said.
    void recomputeBet(const KTMethodState *state);

    KTEngine &m_engine;
};

} // namespace KT
