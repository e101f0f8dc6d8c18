#pragma once

#include "ktmethod.h"
#include "ktmethodinterfaces.h"

namespace KT {

/// A method that keeps nothing between spins: computeItems works its items out
/// from the results alone, so a result teaches it nothing and a withdrawal has
/// nothing to undo. A reset keeps its items, or clears them when asked to.
class KTStatelessMethod : public KTMethod, public KTMethodInterface
{
public:
    enum class OnReset { keepItems, clearItems };

    KTStatelessMethod(const QString &name, KTMethodType type, KTMethodSubType subType,
                      OnReset onReset = OnReset::keepItems, const QString &context = {}, const QString &key = {})
        : KTMethod(name, type, subType, context, key)
        , m_onReset(onReset)
    {
    }

    void processResult(const KTMethodContext &) override {}
    bool undoResult(int, const KTMethodContext &) override { return true; }
    void reset(const KTMethodContext &) override
    {
        if (m_onReset == OnReset::clearItems)
            setNumbers({}, true);
    }

private:
    OnReset m_onReset;
};

} // namespace KT
