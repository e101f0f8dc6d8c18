#pragma once

// Small helpers shared by the tests of the method families.

#include "ktbetitem.h"
#include "ktmethod.h"
#include "ktmethodinterfaces.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace KT::Testing {

using Items = QList<KTBetItemID>;
/// Makes a method of one class under the name given, with fixed arguments.
using Factory = std::function<std::unique_ptr<KTMethod>(const QString &)>;

template<typename T, typename... Args>
Factory factory(Args... args)
{
    return [=](const QString &name) { return std::make_unique<T>(name, args...); };
}

/// The numbers as straight-number items.
inline Items straight(const QList<int> &numbers)
{
    Items items;
    for (int n : numbers)
        items.append(KTBetItemID(n));
    return items;
}

/// first, first + 1, ... last.
inline QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.append(n);
    return numbers;
}

/// A test-table value as a parameter value; other types give no value.
inline KTMethodParameter::Value toValue(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
        return v.toInt();
    case QMetaType::Double:
        return v.toDouble();
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::QString:
        return v.toString();
    default:
        return std::monostate{};
    }
}

} // namespace KT::Testing
