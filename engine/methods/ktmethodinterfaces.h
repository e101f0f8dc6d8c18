#pragma once

#include <QList>
#include <QString>

#include <variant>

namespace KT {

class KTMethodContext;

/// One user-adjustable parameter of a method, or one entry of its details list.
struct KTMethodParameter {
    /// Nothing, or the value of a bool, int, double or string parameter.
    using Value = std::variant<std::monostate, bool, int, double, QString>;

    Value value;
    QString name;
    Value minimum;
    Value maximum;
    int precision = 0;

    static KTMethodParameter ofInt(const QString &name, int value, int minimum, int maximum)
    {
        return {value, name, minimum, maximum, 0};
    }
    static KTMethodParameter ofDouble(const QString &name, double value, double minimum, double maximum, int precision)
    {
        return {value, name, minimum, maximum, precision};
    }
    static KTMethodParameter ofBool(const QString &name, bool value) { return {value, name, {}, {}, 0}; }
    static KTMethodParameter ofString(const QString &name, const QString &value) { return {value, name, {}, {}, 0}; }

    bool hasValue() const { return !std::holds_alternative<std::monostate>(value); }

    friend bool operator==(const KTMethodParameter &, const KTMethodParameter &) = default;
};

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
