#pragma once

#include "ktenums.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <span>

namespace KT {

/// One number of the table with its colour; `selected` is free for keypad highlighting.
struct KTItem {
    Q_GADGET
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(KT::KTItemColor color MEMBER color)
    Q_PROPERTY(QString colorName READ colorName)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    int value = 0;
    KTItemColor color = KTItemColor::green;
    bool selected = false;

    QString colorName() const;

    friend bool operator==(const KTItem &, const KTItem &) = default;
};

/// A bet item of the catalogue: what it covers and what it pays (in hundredths).
struct KTBetItem {
    Q_GADGET
    Q_PROPERTY(KT::KTBetItemID id MEMBER id)
    Q_PROPERTY(KT::KTMethodType type MEMBER type)
    Q_PROPERTY(QString name MEMBER name)

public:
    KTBetItemID id = KTBetItemID::none;
    KTMethodType type = KTMethodType::none;
    int payout = 0;
    QList<int> numbers;
    QString name = QStringLiteral("none");

    /// Net winnings of a stake (hundredths, 64-bit like every amount) on this
    /// item, in integer arithmetic.
    qint64 winningsFor(qint64 stake) const { return stake * payout / 100; }
};

/// One bet item with the stake to place on it.
struct KTBetItemValue {
    Q_GADGET
    Q_PROPERTY(KT::KTBetItemID id MEMBER id)
    Q_PROPERTY(qint64 bet MEMBER bet)

public:
    KTBetItemID id = KTBetItemID::none;
    qint64 bet = 0; // hundredths, 64-bit like every amount

    friend bool operator==(const KTBetItemValue &, const KTBetItemValue &) = default;
};

/// The static bet-item catalogue, in its fixed order (148 entries).
std::span<const KTBetItem> betItemCatalogue();

/// The 37 numbers of the table, indexed by number, none selected.
std::span<const KTItem, 37> numberTable();

/// The catalogue entry of an item; an identifier without an entry yields the N0 entry.
const KTBetItem &findBetItem(KTBetItemID id);

/// The catalogue entry of an item, or nullptr when the identifier has no entry.
/// Loaders use it to reject unknown items instead of silently betting on zero.
const KTBetItem *findBetItemIfKnown(KTBetItemID id);

/// The item of number n for 0 <= n <= 36, else the item of 0.
const KTItem &itemForNumber(int n);

} // namespace KT

Q_DECLARE_METATYPE(KT::KTItem)
Q_DECLARE_METATYPE(KT::KTBetItem)
Q_DECLARE_METATYPE(KT::KTBetItemValue)
