#pragma once

#include "ktenums.h"
#include "ktfinancial.h"

#include <QList>
#include <QSet>

#include <cstdint>
#include <map>
#include <span>

namespace KT {

class KTMethod;
class KTMethodState;
class KTMontanteRegistry;

/// One item to play with its stake (hundredths) and flags.
struct KTItemToPlay {
    enum Flag : int {
        Selected = 2,   // the item is a number that a playing method has selected
        Favourite = 4,  // the active favourites method covers the item as a number
        Suspended = 8,  // play is suspended (positive stakes only)
        Recovery = 16,  // the type's progression is winning back a deficit (positive stakes only)
    };

    KTBetItemID id = KTBetItemID::none;
    KTMoney stake = 0;
    int flags = 0;

    friend bool operator==(const KTItemToPlay &, const KTItemToPlay &) = default;
};

/// What the playing methods put on the table, before any money: each playing
/// method's items in registration order (a straight number only for the first
/// method that plays it).
struct KTCollectedBet {
    struct Entry {
        KTBetItemID id;
        KTMethodType type;     // the item's bet type
        int method;            // index in methods
    };
    struct Method {
        const KTMethod *method;
        bool neutralOnZero;    // a zero neither wins nor loses for it
    };

    QList<Entry> entries;
    QList<Method> methods;
    QSet<int> selectedNumbers; // the centres of the playing methods
    QList<int> favouriteNumbers;
};

/// The stakes of a collected bet.
struct KTStakes {
    QList<KTItemToPlay> items;      // ascending identifiers
    KTMoney mise = 0;               // their total; 0 while play is suspended
    std::map<KTMethodType, int> multipliers; // of each type's progression
    QList<int> methodStakes;        // per method of the bet: units on each of its even chances
};

/// The items that the active states play in the current play mode (playFlags:
/// the mode bit plus 8 and 16 for play in block and in dominant block);
/// favourites, when given, plays whatever the mode. Takes the mutex of each
/// state it reads. mayBeActive, when it has a byte per state, is a record of the
/// states known to be switched off (0; 1 for any other): those are skipped
/// unread.
KTCollectedBet collectBet(const QList<KTMethodState *> &states, const KTMethodState *favourites, unsigned playFlags,
                          std::span<const uint8_t> mayBeActive = {});

/// The stakes of a bet: units × the chip of the item's type × its progression's
/// multiplier, opposite chances netted when the even-chance settings ask it.
/// The progressions are only asked for their next stake, which changes nothing
/// a later answer depends on.
KTStakes computeStakes(const KTCollectedBet &bet, KTMontanteRegistry &montantes, const KTFinancial &financial,
                       bool suspended);

/// Lets the progressions learn the outcome of the bet staked as stakes says: once
/// per type, and once per method for a progression kept per method. In
/// baccarat a tie hands player and banker stakes back: they learn nothing.
void recordOutcome(const KTCollectedBet &bet, const KTStakes &stakes, int result, KTMontanteRegistry &montantes,
                   bool baccarat);

/// The capital after the bet is settled against result.
KTMoney settledCapital(const KTStakes &stakes, KTMoney capital, int result, bool baccarat);

/// Books a settled spin: after a gain the chips return to their origin and the
/// progressions set to stop on profit start again; the extremes, counts,
/// histories and limit notifications follow the new capital; the stake is added
/// to the total either way.
void bookSpin(KTFinancial &financial, KTFinancialStats &stats, QList<KTNotification> &notifications,
              KTMontanteRegistry &montantes, KTMoney newCapital, KTMoney mise);

} // namespace KT
