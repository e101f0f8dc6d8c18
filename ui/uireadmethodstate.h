#pragma once

#include "ktengine.h"
#include "ktmethod.h"
#include "ktmethodstate.h"

#include <QMutexLocker>

#include <optional>

/// What read makes of the state of method id, under the method's lock; none
/// when there is no such method. The engine's lock is held meanwhile, so the
/// state cannot be removed while it is read.
template <typename Result, typename Read>
Result readMethodState(const KT::KTEngine *engine, int id, Read &&read, Result none = {})
{
    std::optional<Result> result;
    if (engine) {
        engine->forEachState([&](KT::KTMethodState &state) {
            if (result || state.method()->methodId() != id)
                return;
            QMutexLocker lock(&state.method()->mutex());
            result = read(state);
        });
    }
    return result ? *std::move(result) : std::move(none);
}
