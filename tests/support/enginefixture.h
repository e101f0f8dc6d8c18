/*
 * Test helpers that build up an engine. addFixedMethod hands ownership of a method, wrapped in a
 * state, to the engine and returns the method's id. ProbeMontante is a progression with a fixed
 * stake that counts the calls made on it. The montante helpers run lambdas under
 * engine.readMontantes or changeMontantes, copy the result into a local and return it. The lambda
 * passed to changeMontantes returns a bool; addMontante returns false, which its own comment ties
 * to not recomputing the bet.
 */
#pragma once

#include "ktengine.h"
#include "ktmethodstate.h"
#include "ktmontante.h"
#include "ktmontanteregistry.h"
#include "ktprofile.h"
#include "ktresources.h"
#include "ktuserfiles.h"

#include <memory>

namespace KT::Testing {

/// Registers a fixed method (no algorithm) with the engine; returns its identifier.
inline int addFixedMethod(KTEngine &engine, const QList<KTBetItemID> &items, KTMethodType type,
                          const QString &name = QStringLiteral("fixed"), bool active = true)
{
    auto method = std::make_unique<KTMethod>(name, type, KTMethodSubType::green1);
    method->setItems(items);
    auto state = std::make_unique<KTMethodState>(std::move(method), -1, 0.0);
    state->setActive(active);
    // The pointer is taken before std::move empties state; the engine owns the state afterwards.
    KTMethodState *added = state.get();
    engine.addMethodState(std::move(state));
    return added->method()->methodId();
}

/// A progression with a fixed multiplier that counts what it is told.
class ProbeMontante : public KTMontante
{
public:
    explicit ProbeMontante(int multiplier, bool perMethod = false, bool userDefined = false,
                           const QString &name = QStringLiteral("probe"))
        : KTMontante(name, perMethod)
        , multiplier(multiplier)
        , userDefined(userDefined)
    {
    }
    // Ignores the method and returns the same multiplier for any item count, keeping the count so
    // tests can check what was asked.
    int nextStake(int itemCount, const KTMethod *) override
    {
        lastItemCount = itemCount;
        return multiplier;
    }
    // Counts every result reported, and the wins among them separately.
    void recordResult(int, bool won, int, const KTMethod *) override
    {
        ++records;
        wins += won ? 1 : 0;
    }
    void reset() override { ++resets; }
    bool isUserDefined() const override { return userDefined; }
    bool inRecovery() const override { return recovering; }

    int multiplier;
    bool userDefined;
    // Set by a test to choose what inRecovery() answers.
    bool recovering = false;
    int lastItemCount = 0;
    int records = 0;
    int wins = 0;
    int resets = 0;
};

// The engine's progressions, read and changed under its lock as the screens will.

inline KTMontante *currentMontante(const KTEngine &engine, KTMethodType type)
{
    // The pointer is copied out of the lambda and points into the registry, so it is used after
    // the read lock is released.
    KTMontante *current = nullptr;
    engine.readMontantes([&](const KTMontanteRegistry &montantes) { current = montantes.current(type); });
    return current;
}

inline KTMontante *montanteById(const KTEngine &engine, KTMethodType type, int montanteId)
{
    KTMontante *found = nullptr;
    engine.readMontantes([&](const KTMontanteRegistry &montantes) { found = montantes.byId(type, montanteId); });
    return found;
}

inline bool selectMontanteByName(KTEngine &engine, KTMethodType type, const QString &name)
{
    return engine.changeMontantes([&](KTMontanteRegistry &montantes) { return montantes.selectByName(type, name); });
}

inline bool selectMontanteById(KTEngine &engine, KTMethodType type, int montanteId)
{
    return engine.changeMontantes(
        [&](KTMontanteRegistry &montantes) { return montantes.selectById(type, montanteId); });
}

/// Registers a progression without recomputing the bet, as registering the
/// engine's own progressions does.
inline KTMontante *addMontante(KTEngine &engine, KTMethodType type, std::unique_ptr<KTMontante> montante)
{
    KTMontante *added = nullptr;
    engine.changeMontantes([&](KTMontanteRegistry &montantes) {
        added = montantes.addMontante(type, std::move(montante));
        return false;
    });
    return added;
}

inline int upsertUserMontante(KTEngine &engine, int montanteId, const QList<KTMethodParameter> &parameters)
{
    int number = -1;
    engine.changeMontantes([&](KTMontanteRegistry &montantes) {
        // A negative number is passed back unchanged, and for it the lambda returns false.
        number = montantes.upsertUserMontante(montanteId, parameters);
        return number >= 0;
    });
    return number;
}

/// Registers a progression and makes it the current one of its type.
template<typename Montante>
Montante *useMontante(KTEngine &engine, KTMethodType type, std::unique_ptr<Montante> montante)
{
    // Taken before ownership moves into the registry, so the caller keeps a typed pointer to the
    // progression.
    Montante *added = montante.get();
    addMontante(engine, type, std::move(montante));
    selectMontanteById(engine, type, added->montanteId());
    return added;
}

/// Plays every type at a flat stake.
inline void useFlatStakes(KTEngine &engine)
{
    for (KTMethodType type : {KTMethodType::plein, KTMethodType::cs, KTMethodType::col, KTMethodType::douz,
                              KTMethodType::sixain, KTMethodType::trans, KTMethodType::carre})
        selectMontanteByName(engine, type, KTMontante::flatStakeName());
}

inline KTMoney stakeOf(const QList<KTItemToPlay> &items, KTBetItemID id)
{
    for (const KTItemToPlay &item : items) {
        if (item.id == id)
            return item.stake;
    }
    // -1 when no item has this id, so a test can tell a missing item from a zero stake; when ids
    // repeat, the first match wins.
    return -1;
}

} // namespace KT::Testing
