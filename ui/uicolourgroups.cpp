#include "uicolourgroups.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace UIColourGroups {

namespace {

using KT::KTMethodSubType;

constexpr Group groups[] = {
    {"allWhite", "white", KTMethodSubType::whiteplein0, QT_TRANSLATE_NOOP("ColourGroups", "Pleins")},
    {"allBlue", "blue", KTMethodSubType::bluecs6, QT_TRANSLATE_NOOP("ColourGroups", "Chances simples")},
    {"allDarkOrange", "darkOrange", KTMethodSubType::orangecol7, QT_TRANSLATE_NOOP("ColourGroups", "Colonnes")},
    {"allHotPink", "hotPink", KTMethodSubType::pinkdouz8, QT_TRANSLATE_NOOP("ColourGroups", "Douzaines")},
    {"allPink", "pink", KTMethodSubType::pinksixt9, QT_TRANSLATE_NOOP("ColourGroups", "Sixains")},
    {"allLightGreen", "lightGreen", KTMethodSubType::greentrans10, QT_TRANSLATE_NOOP("ColourGroups", "Transversales")},
    {"allGreen", "green", KTMethodSubType::green1, QT_TRANSLATE_NOOP("ColourGroups", "Groupe vert")},
    {"allAqua", "aqua", KTMethodSubType::aqua2, QT_TRANSLATE_NOOP("ColourGroups", "Groupe turquoise")},
    {"allYellow", "yellow", KTMethodSubType::yellow3, QT_TRANSLATE_NOOP("ColourGroups", "Groupe jaune")},
    {"allOrange", "orange", KTMethodSubType::orange5, QT_TRANSLATE_NOOP("ColourGroups", "Groupe orange")},
    {"allRed", "red", KTMethodSubType::red11, QT_TRANSLATE_NOOP("ColourGroups", "Groupe rouge")},
    {"allPurple", "purple", KTMethodSubType::purpleperso4, QT_TRANSLATE_NOOP("ColourGroups", "Méthodes personnelles")},
};

} // namespace

std::span<const Group> all()
{
    return groups;
}

const Group *byName(QStringView name)
{
    for (const Group &group : groups) {
        if (name == QLatin1String(group.name))
            return &group;
    }
    return nullptr;
}

const Group *bySubType(KT::KTMethodSubType subType)
{
    for (const Group &group : groups) {
        if (group.subType == subType)
            return &group;
    }
    return nullptr;
}

QVariantList forScreens()
{
    QVariantList list;
    for (const Group &group : groups) {
        list << QVariantMap{{QStringLiteral("key"), QString::fromLatin1(group.key)},
                            {QStringLiteral("name"), QString::fromLatin1(group.name)},
                            {QStringLiteral("subType"), int(group.subType)},
                            {QStringLiteral("text"), QCoreApplication::translate("ColourGroups", group.text)},
                            {QStringLiteral("color"), methodColors().value(int(group.subType))}};
    }
    return list;
}

} // namespace UIColourGroups

const QList<QColor> &methodColors()
{
    static const QList<QColor> colors = {
        QColor("#ffffff"), QColor("#73E875"), QColor("#90EBF9"), QColor("#FFF86D"), QColor("#FA8E03"),
        QColor("#DF4F4F"), QColor("#7F4CFF"), QColor("#FF9B18"), QColor("#FB4CD5"), QColor("#FF7979"),
        QColor("#D4FD62"), QColor("#C8102E"), QColor("#189ffe"), QColor("#ff4522"),
    };
    return colors;
}
