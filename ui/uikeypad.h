#pragma once

#include "ktenums.h"

#include <QList>
#include <QVariantMap>

class QObject;

/// The keypad map the keypads read: one frozen property map per bet item
/// ("value", "flags", "bet", and for the numbers "color" and "colorName"),
/// keyed by the decimal text of the item's identifier.
namespace UIKeypad {

/// Bits of an entry's "flags".
enum Flag {
    Selected = 0x01,  // the item is to be played
    Centre = 0x02,    // the number is the centre of the bet
    Favourite = 0x04,
    Suspended = 0x08,
    Recovery = 0x10,
};

/// The items that have a key, in the order their entries are made: roulette's
/// numbers, chances, columns, six-lines, streets and dozens; or baccarat's three.
QList<KT::KTBetItemID> keyItems(bool baccarat);

/// Makes the map; its entries are children of owner.
QVariantMap build(bool baccarat, QObject *owner);

} // namespace UIKeypad
