#pragma once

#include "ktenums.h"
#include "ktmethodsort.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace KT {

class KTMethod;
class KTMethodState;
struct KTStatsConfig;

/// Builds the built-in catalogue of methods, or one user method. The states come
/// back in catalogue order for the engine to register; the factory numbers them
/// as the engine will, from the first free methodId, so that the automatic
/// methods can name their candidates. Short-lived: one per (re)load.
class KTFactory
{
public:
    // Catalogue constants.
    static constexpr int percentA = 85;
    static constexpr int percentB = 85;
    static constexpr int percentC = 90;
    static constexpr int domA = 2;
    static constexpr int domB = 3;
    static constexpr int domC = 3;
    static constexpr double offsetA = -40.0;
    static constexpr double offsetAuto = -40.0;
    static constexpr double offsetDZ = -60.0;
    static constexpr double offsetWide = -90.0;

    /// Statistics of the baccarat methods and of the tie.
    static const KTStatsConfig &baccaratConfig();
    static const KTStatsConfig &tieConfig();

    using States = std::vector<std::unique_ptr<KTMethodState>>;

    /// firstMethodId: the number the engine gives the next state it registers.
    /// config, when given, is selected by every state the factory builds.
    explicit KTFactory(int firstMethodId = 0, const KTStatsConfig *config = nullptr);

    /// The roulette catalogue.
    States loadGenericMethods();
    /// The baccarat catalogue.
    States loadBaccaraMethods();

    /// A fixed method of the given items, not yet registered; zero is added for plein methods.
    std::unique_ptr<KTMethodState> createFixedMethod(const QString &name, KTMethodType type, KTMethodSubType subType,
                                                     const QList<KTBetItemID> &items);
    /// A single-item fixed method named after its item, with its four settings.
    std::unique_ptr<KTMethodState> createItemMethod(KTBetItemID item, KTMethodSubType subType, int blockPercent,
                                                    int maxDomBlocks, int ecartNotif, double scoreOffset);
    /// A straight-number list with an optional centre (-1 for none); nothing,
    /// with a warning, when a number is not a bet item.
    std::unique_ptr<KTMethodState> createNumberMethod(const QString &name, const QList<int> &numbers, int centre,
                                                      KTMethodSubType subType);

    /// A player's method of straight numbers 0 to 36 (each kept once; in
    /// baccarat, of the game's three results), for the engine to register;
    /// nothing, with a warning, when an item is none of those.
    std::unique_ptr<KTMethodState> createUserMethod(const QString &name, const QList<int> &items,
                                                    bool baccarat = false);

    /// The methodId of every state built so far whose method satisfies the predicate.
    QSet<int> group(const std::function<bool(const KTMethod &)> &predicate) const;

private:
    struct Row {
        int blockPercent;
        int maxDomBlocks;
        int ecartNotif;
        double scoreOffset;
        bool hidden = false;
        int quickModeOrder = -1;
        int sectorSize = -1;
        bool addZero = true; // for plein fixed methods
    };

    /// Selects the factory's statistics (or the given ones), numbers the state
    /// and keeps it among the states built.
    KTMethodState *registerState(std::unique_ptr<KTMethodState> state, const KTStatsConfig *config = nullptr);
    KTMethodState *add(std::unique_ptr<KTMethod> method, const Row &row);
    KTMethodState *addItem(KTBetItemID item, KTMethodSubType subType, const Row &row);
    KTMethodState *addItems(const QString &name, KTMethodType type, KTMethodSubType subType,
                            const QList<KTBetItemID> &items, const Row &row);
    KTMethodState *addNumbers(const QString &name, const QList<int> &numbers, int centre, KTMethodSubType subType,
                              const Row &row);
    KTMethodState *addRow(std::unique_ptr<KTMethodState> state, const Row &row, const KTStatsConfig *config = nullptr);
    /// The "AZ" rows of a number-list resource; returns their methodIds.
    QSet<int> addNumberListsFromResource(const QString &resource);
    /// requiredBits: the visibility bits a candidate's state must have (0: any).
    KTMethodState *addAuto(const QString &name, KTMethodSortType sortType, bool sticky, int requiredBits,
                           const QSet<int> &group,
                           int quickModeOrder = -1, const KTStatsConfig *config = nullptr);
    QSet<int> groupOfNames(std::initializer_list<const char *> names) const;

    const KTStatsConfig *m_config;
    int m_nextMethodId;
    States m_built;
};

} // namespace KT
