#pragma once

#include "ktmethodsort.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The orders of the method lists that the screens name (the engine's
/// KTMethodSortType, which is no meta-object enumeration), for sortType.
namespace UIMethodSort {
Q_NAMESPACE
QML_NAMED_ELEMENT(MethodSort)

enum Order : int {
    Name = int(KT::KTMethodSortType::Name),
    Score = int(KT::KTMethodSortType::Score), // the order the game starts with
};
Q_ENUM_NS(Order)

} // namespace UIMethodSort
