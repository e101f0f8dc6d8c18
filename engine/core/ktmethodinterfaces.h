#pragma once

#include "ktmethodparameter.h"

#include <QList>

namespace KT {

class KTMethodContext;

/// The algorithm of a method: reacts to each result and decides its next items.
class KTMethodInterface
{
public:
    virtual ~KTMethodInterface() = default;
    virtual void computeItems(const KTMethodContext &context) = 0;
    virtual void processResult(const KTMethodContext &context) = 0;
    /// True when the method could withdraw the value itself; false asks for reset and replay.
    virtual bool undoResult(int value, const KTMethodContext &context) = 0;
    virtual void reset(const KTMethodContext &context) = 0;
};

/// User-adjustable parameters; setParameters matches names exactly.
class KTMethodParameterInterface
{
public:
    virtual ~KTMethodParameterInterface() = default;
    virtual QList<KTMethodParameter> parameters() const = 0;
    virtual void setParameters(const QList<KTMethodParameter> &parameters) = 0;
};

/// Internal values shown on a details page (only name and value are filled).
class KTMethodDetailsInterface
{
public:
    virtual ~KTMethodDetailsInterface() = default;
    virtual QList<KTMethodParameter> details() const = 0;
};

} // namespace KT
