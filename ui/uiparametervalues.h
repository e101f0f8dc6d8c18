#pragma once

#include "ktmethodparameter.h"

#include <QVariant>
#include <QVariantList>

/// The parameters of the methods and progressions as the screens edit them,
/// and their values as the screens give them back.
namespace UIParameterValues {

/// The value held, or an invalid QVariant for none.
QVariant toVariant(const KT::KTMethodParameter::Value &value);
/// A value from the screens: integers of every width to int; anything but
/// bool, numbers and text counts as true.
KT::KTMethodParameter::Value fromVariant(const QVariant &value);

/// One map per parameter: name, type ("bool", "int", "double", "string"),
/// value, and for numbers the bounds of the value's type and the precision.
QVariantList descriptors(const QList<KT::KTMethodParameter> &parameters);
/// The names and values of such maps, as the screens send them back.
QList<KT::KTMethodParameter> fromDescriptors(const QVariantList &list);

} // namespace UIParameterValues
