#include "uiparametervalues.h"

using KT::KTMethodParameter;

namespace UIParameterValues {

QVariant toVariant(const KTMethodParameter::Value &value)
{
    return std::visit(
        [](const auto &held) -> QVariant {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
                return {};
            else
                return QVariant::fromValue(held);
        },
        value);
}

KTMethodParameter::Value fromVariant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toInt();
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString();
    default:
        return true;
    }
}

namespace {

QVariantMap descriptor(const KTMethodParameter &parameter)
{
    static const char *const typeNames[] = {"", "bool", "int", "double", "string"};
    QVariantMap map{{QStringLiteral("name"), parameter.name},
                    {QStringLiteral("type"), QString::fromLatin1(typeNames[parameter.value.index()])},
                    {QStringLiteral("value"), toVariant(parameter.value)}};
    if (std::holds_alternative<int>(parameter.value) || std::holds_alternative<double>(parameter.value)) {
        if (parameter.minimum.index() == parameter.value.index())
            map.insert(QStringLiteral("minimum"), toVariant(parameter.minimum));
        if (parameter.maximum.index() == parameter.value.index())
            map.insert(QStringLiteral("maximum"), toVariant(parameter.maximum));
        map.insert(QStringLiteral("precision"), parameter.precision);
    }
    return map;
}

} // namespace

QVariantList descriptors(const QList<KTMethodParameter> &parameters)
{
    QVariantList list;
    for (const KTMethodParameter &parameter : parameters)
        list << descriptor(parameter);
    return list;
}

QList<KTMethodParameter> fromDescriptors(const QVariantList &list)
{
    QList<KTMethodParameter> parameters;
    for (const QVariant &element : list) {
        const QVariantMap map = element.toMap();
        KTMethodParameter parameter;
        parameter.name = map.value(QStringLiteral("name")).toString();
        parameter.value = fromVariant(map.value(QStringLiteral("value")));
        parameters << parameter;
    }
    return parameters;
}

} // namespace UIParameterValues
