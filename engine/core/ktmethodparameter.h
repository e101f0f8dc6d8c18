#pragma once

#include "ktwholenumber.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <variant>

namespace KT {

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

/// A parameter value as a whole number: an int or a bool as it is, a double
/// rounded, a text read in base 10; nothing for no value or a text that is no number.
inline std::optional<int> parameterInt(const KTMethodParameter::Value &value)
{
    return std::visit(
        [](const auto &v) -> std::optional<int> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, QString>) {
                return wholeNumber(v);
            } else if constexpr (std::is_same_v<T, double>) {
                return qRound(v);
            } else {
                return int(v);
            }
        },
        value);
}

/// An int as it is, a text read in base 10 (0 when it is no number), anything else 0.
inline int parameterIntOrZero(const KTMethodParameter::Value &value)
{
    if (const int *i = std::get_if<int>(&value))
        return *i;
    if (const QString *text = std::get_if<QString>(&value))
        return text->toInt(nullptr, 10);
    return 0;
}

/// Applies the first parameter named name to field, clamped to minimum ... maximum;
/// a parameter that holds no number leaves the field unchanged.
inline void readIntParameter(const QList<KTMethodParameter> &parameters, const QString &name, int minimum,
                             int maximum, int &field)
{
    for (const KTMethodParameter &parameter : parameters) {
        if (parameter.name != name)
            continue;
        if (const std::optional<int> value = parameterInt(parameter.value))
            field = std::clamp(*value, minimum, maximum);
        return;
    }
}

} // namespace KT
