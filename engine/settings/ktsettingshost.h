#pragma once

#include "ktengineconfig.h"
#include "ktfinancial.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace KT {

class KTMethod;
class KTMethodState;
class KTMontanteRegistry;
class KTSettingsStore;

/// The game as the settings store, the profiles and the player's files reach
/// it. The engine is the host; through this they need not know it, and it may
/// own the store without the two including each other. Each operation does what
/// the engine's of the same name does.
class KTSettingsHost
{
public:
    virtual bool isBaccarat() const = 0;
    /// The directory of the open store's file, where the player's files live; empty without a store.
    virtual QString settingsDirectory() const = 0;
    virtual KTSettingsStore *settingsStore() const = 0;

    // --- the player's choices -------------------------------------------------
    virtual KTFinancial financial() const = 0;
    virtual void setFinancial(const KTFinancial &config) = 0;
    virtual KTEngineConfig engineConfig() const = 0;
    virtual void setEngineConfig(const KTEngineConfig &config) = 0;
    virtual int methodSortType() const = 0;
    virtual void setMethodSortType(int type) = 0;
    virtual void readMontantes(const std::function<void(const KTMontanteRegistry &)> &read) const = 0;
    virtual bool changeMontantes(const std::function<bool(KTMontanteRegistry &)> &change) = 0;
    virtual void setProfilePath(const QString &path) = 0;

    // --- the method states ----------------------------------------------------
    virtual void forEachState(const std::function<void(KTMethodState &)> &visit) const = 0;
    virtual KTMethodState *stateById(int methodId) const = 0;
    virtual int nextMethodId() const = 0;
    virtual void addMethodState(std::unique_ptr<KTMethodState> state) = 0;
    virtual int removeMethodStates(const std::function<bool(const KTMethod &)> &predicate) = 0;
    virtual void methodChanged(int methodId) = 0;
    virtual void parametersChanged(const QList<KTMethodState *> &states) = 0;
    /// After states were added, removed or shown otherwise: their cached values
    /// dropped and the change said; with bet, the bet recomputed first.
    virtual void refreshStates(bool bet) = 0;

    /// Calls changed, in context's thread, after every change that may touch a
    /// kept setting (and after each spin), until context goes.
    virtual void watchChanges(QObject *context, const std::function<void()> &changed) = 0;

protected:
    // Never owned through this interface.
    ~KTSettingsHost() = default;
};

} // namespace KT
