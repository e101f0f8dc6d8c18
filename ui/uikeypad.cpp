#include "uikeypad.h"

#include "ktbetitem.h"

#include <QQmlPropertyMap>

namespace UIKeypad {

namespace {

using KT::KTBetItemID;

// First and last identifier of each group of keys, in the order of the map.
struct Range {
    int first;
    int last;
};
constexpr Range rouletteRanges[] = {
    {0, 36},       // numbers
    {1000, 1005},  // even-money chances
    {700, 702},    // columns
    {600, 610},    // six-lines
    {200, 211},    // streets
    {800, 802},    // dozens
};
constexpr Range baccaratRanges[] = {
    {4000, 4002}, // tie, player, banker
};

} // namespace

QList<KTBetItemID> keyItems(bool baccarat)
{
    QList<KTBetItemID> items;
    const std::span<const Range> ranges = baccarat ? std::span<const Range>(baccaratRanges)
                                                   : std::span<const Range>(rouletteRanges);
    for (const Range &range : ranges) {
        for (int id = range.first; id <= range.last; ++id)
            items << KTBetItemID(id);
    }
    return items;
}

QVariantMap build(bool baccarat, QObject *owner)
{
    QVariantMap keypad;
    for (const KTBetItemID id : keyItems(baccarat)) {
        auto *entry = new QQmlPropertyMap(owner);
        const int value = int(id);
        entry->insert(QStringLiteral("value"), value);
        if (!baccarat && value <= 36) {
            const KT::KTItem &number = KT::itemForNumber(value);
            entry->insert(QStringLiteral("color"), int(number.color));
            entry->insert(QStringLiteral("colorName"), number.colorName());
        }
        entry->insert(QStringLiteral("flags"), 0);
        entry->insert(QStringLiteral("bet"), 0);
        entry->freeze(); // the keys are fixed; the values stay writable
        keypad.insert(QString::number(value), QVariant::fromValue(entry));
    }
    return keypad;
}

} // namespace UIKeypad
