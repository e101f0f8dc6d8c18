#pragma once

#include "ktenums.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <map>

namespace KT {

/// Money settings of one bet type: chip values and the flags of its methods.
struct KTMethodeTypeConfig {
    Q_GADGET
    Q_PROPERTY(int jeton MEMBER jeton)
    Q_PROPERTY(int jetonOrigine MEMBER jetonOrigine)
    Q_PROPERTY(int jetonIncrement MEMBER jetonIncrement)
    Q_PROPERTY(bool modeNum MEMBER modeNum)
    Q_PROPERTY(bool addZero MEMBER addZero)
    Q_PROPERTY(bool diff0 MEMBER diff0)
    Q_PROPERTY(bool stopProfit MEMBER stopProfit)

public:
    int jeton = 10;
    int jetonOrigine = 10;
    int jetonIncrement = 10;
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
    int capitalOrigine = 100000;
    int capital = 100000;
    int stopLoss = -10000;
    int takeProfit = 10000;
    int mise = 0;
    int capitalMin = 100000;
    int capitalMax = 100000;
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
    QList<int> profitHistory;
    QList<int> betHistory;
    int betTotal = 0;
    int betMax = 0;
    int profitMax = 0;
    int profitMin = 0;
    int profit = 0;
    int historyLimit = 100;

    void recordProfit(int mise, int profit);

    friend bool operator==(const KTFinancialStats &, const KTFinancialStats &) = default;
};

/// One notification of the engine (limits reached).
struct KTNotification {
    KTNotificationType type = KTNotificationType::None;
    QString title;
    QString content;
    bool read = false;

    static KTNotification takeProfit(int profit);
    static KTNotification stopLoss(int loss);

    friend bool operator==(const KTNotification &, const KTNotification &) = default;
};

/// Money amounts are computed in 64 bits and stored in 32: a value out of range
/// is held at the nearest bound instead of wrapping round.
int saturated(int64_t amount);

/// Nets opposite even-money chances (black against red, even against odd, low
/// against high): the larger side keeps the difference, the other drops to 0.
void netOppositeChances(std::map<KTBetItemID, int64_t> &units);

} // namespace KT

Q_DECLARE_METATYPE(KT::KTMethodeTypeConfig)
