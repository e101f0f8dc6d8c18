#pragma once

#include "ktenums.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <map>

namespace KT {

/// A money amount in hundredths of the currency unit. Kept in 64 bits end to end:
/// large chips times a deep progression pass the 32-bit range long before any
/// real bankroll does, and a total held at a bound would no longer add up.
using KTMoney = qint64;

/// The most money a game lets be in play, the capital and the stake together:
/// a spin past it is refused.
inline constexpr KTMoney maxMoneyInPlay = 100000000;

/// Money settings of one bet type: chip values and the flags of its methods.
struct KTMethodeTypeConfig {
    Q_GADGET
    Q_PROPERTY(qint64 jeton MEMBER jeton)
    Q_PROPERTY(qint64 jetonOrigine MEMBER jetonOrigine)
    Q_PROPERTY(qint64 jetonIncrement MEMBER jetonIncrement)
    Q_PROPERTY(bool modeNum MEMBER modeNum)
    Q_PROPERTY(bool addZero MEMBER addZero)
    Q_PROPERTY(bool diff0 MEMBER diff0)
    Q_PROPERTY(bool stopProfit MEMBER stopProfit)

public:
    KTMoney jeton = 10;
    KTMoney jetonOrigine = 10;
    KTMoney jetonIncrement = 10;
    bool modeNum = false;
    bool addZero = false;
    bool diff0 = false;
    bool stopProfit = false;
    bool useMontante = true;

    friend bool operator==(const KTMethodeTypeConfig &, const KTMethodeTypeConfig &) = default;
};

/// The bankroll, its limits and the money settings of each bet type. Amounts are
/// in hundredths of the currency unit.
struct KTFinancial {
    KTMoney capitalOrigine = 100000;
    KTMoney capital = 100000;
    KTMoney stopLoss = -10000;
    KTMoney takeProfit = 10000;
    KTMoney mise = 0;
    KTMoney capitalMin = 100000;
    KTMoney capitalMax = 100000;
    KTMethodeTypeConfig pleinConfig;
    KTMethodeTypeConfig csConfig;
    KTMethodeTypeConfig colConfig;
    KTMethodeTypeConfig douzConfig;
    KTMethodeTypeConfig sixtConfig;
    KTMethodeTypeConfig transConfig;
    KTMethodeTypeConfig persoConfig;

    /// The configuration whose chip an item of this type uses: col, douz, sixain,
    /// trans and cs have their own; every other type uses the plein one.
    KTMethodeTypeConfig &configFor(KTMethodType type);
    const KTMethodeTypeConfig &configFor(KTMethodType type) const;

    friend bool operator==(const KTFinancial &, const KTFinancial &) = default;
};

/// Betting statistics of the game; the histories keep the last historyLimit
/// settled spins that changed the capital.
struct KTFinancialStats {
    int betLossCount = 0;
    int betWinCount = 0;
    QList<KTMoney> profitHistory;
    QList<KTMoney> betHistory;
    KTMoney betTotal = 0;
    KTMoney betMax = 0;
    KTMoney profitMax = 0;
    KTMoney profitMin = 0;
    KTMoney profit = 0;
    int historyLimit = 100;

    void recordProfit(KTMoney mise, KTMoney profit);

    friend bool operator==(const KTFinancialStats &, const KTFinancialStats &) = default;
};

/// One notification of the engine (limits reached, a method at its notification gap).
struct KTNotification {
    KTNotificationType type = KTNotificationType::None;
    QString title;
    QString content;
    bool read = false;
    int id = 0; // given by the engine when it takes the notification in, from 1
    // A method's notification gap: which method, the écart it was at and its gap.
    int methodId = -1;
    QString methodName;
    int ecart = 0;
    int ecartNotif = 0;

    static KTNotification takeProfit(KTMoney profit);
    static KTNotification stopLoss(KTMoney loss);

    friend bool operator==(const KTNotification &, const KTNotification &) = default;
};

/// A count of units (progression steps, deficits in units) computed in 64 bits and
/// kept in 32: a value out of range is held at the nearest bound instead of
/// wrapping round.
int saturated(int64_t amount);

/// Money arithmetic that holds an overflowing result at the nearest bound.
KTMoney moneySum(KTMoney a, KTMoney b);
KTMoney moneyDifference(KTMoney a, KTMoney b);
KTMoney moneyProduct(KTMoney a, KTMoney b);
KTMoney moneyAbs(KTMoney a);

/// Nets opposite even-money chances (black against red, even against odd, low
/// against high): the larger side keeps the difference, the other drops to 0.
void netOppositeChances(std::map<KTBetItemID, int64_t> &units);

} // namespace KT

Q_DECLARE_METATYPE(KT::KTMethodeTypeConfig)
