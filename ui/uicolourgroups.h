#pragma once

#include "ktenums.h"

#include <QColor>
#include <QList>
#include <QStringView>
#include <QVariantList>

#include <span>

/// The colour groups of the methods (their KTMethodSubType): the one table the
/// facade's group commands, its method configuration and the settings screens read.
namespace UIColourGroups {

struct Group {
    const char *key;  // its switch in the facade's method configuration ("allGreen")
    const char *name; // the colour the group commands take ("green")
    KT::KTMethodSubType subType;
    const char *text; // its name on screen, French (translated under "ColourGroups")
};

/// Every group, in the order the settings screens list them.
std::span<const Group> all();
/// The group of that colour name, or null.
const Group *byName(QStringView name);
/// The group of that family, or null (baccarat's and unknown families have none).
const Group *bySubType(KT::KTMethodSubType subType);

/// The table as the screens read it: one map per group with "key", "name",
/// "subType", "text" (in the installed translation) and "color".
QVariantList forScreens();

} // namespace UIColourGroups

/// The colours of the method families, indexed by KTMethodSubType.
const QList<QColor> &methodColors();
