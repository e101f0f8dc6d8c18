#pragma once

#include "ktenums.h"

#include <QString>

#include <memory>

class QSettings;

namespace KT {

class KTEngine;
class KTMethodState;

/// The player's choices kept from one run to the next: an INI file in the user
/// scope holding the money settings of each bet type ("financial/"), the engine
/// configuration ("engine/") and each method's settings ("methods/" + its key).
/// Owned by the engine while it is open; works on the engine through its public
/// interface.
class KTSettingsStore
{
public:
    /// Opens the store named name, or, when empty, "KTBaccarat" in baccarat
    /// mode and "RUDaderova" otherwise (application name "engine").
    KTSettingsStore(const QString &name, bool baccarat);
    ~KTSettingsStore();

    KTSettingsStore(const KTSettingsStore &) = delete;
    KTSettingsStore &operator=(const KTSettingsStore &) = delete;

    QString fileName() const;
    /// The directory of the settings file, where the player's files live too.
    QString directory() const;
    QSettings &settings() const { return *m_settings; }

    /// Reads every key into the engine: the money settings type by type, the
    /// progression of each type by name, the engine configuration, then each
    /// method's keys; every key that is absent keeps the engine's value.
    void load(KTEngine &engine) const;
    /// Writes every key from the engine, then the player's methods (roulette)
    /// and progressions beside the settings file. False, with a warning, when a
    /// file could not be written (it then keeps its previous content).
    bool save(KTEngine &engine);
    /// Reads one method's keys into its state (the engine registering a method
    /// while the store is open). Takes the method's mutex.
    void applyMethodKeys(KTMethodState &state) const;
    /// Makes current the progression saved for each bet type, when the engine has one of that name.
    void selectSavedMontantes(KTEngine &engine) const;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace KT
