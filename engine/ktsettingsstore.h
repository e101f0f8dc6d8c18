#pragma once

#include "ktenums.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class QSettings;
class QTimer;
class QVariant;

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
    /// How long a change waits for the others of its burst before it is saved.
    static constexpr int saveDelayMs = 300;

    /// Opens the store named name, or, when empty, "KTBaccarat" in baccarat
    /// mode and "RUDaderova" otherwise (application name "engine"). What saves
    /// killed midway left beside the file (scratch copies, an unheld lock) goes.
    KTSettingsStore(const QString &name, bool baccarat);
    /// Writes to the file what was set since the last save (the calibration's keys).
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
    void loadSettings(KTEngine &engine) const;
    /// Writes every key from the engine, then the player's methods (roulette)
    /// and progressions beside the settings file. False, with a warning, when a
    /// file could not be written (it then keeps its previous content).
    bool saveSettings(KTEngine &engine);
    /// The same for what changed only: the keys whose value differs, the
    /// player's files whose content changed. Writes nothing when nothing changed.
    bool saveChanges(KTEngine &engine);
    /// From now on every change the engine reports is saved (saveChanges)
    /// within saveDelayMs, a burst of changes in one save. The saves run in the
    /// thread that opened the store, from its event loop.
    void saveChangesOf(KTEngine &engine);
    /// Reads one method's keys into its state (the engine registering a method
    /// while the store is open). Takes the method's mutex.
    void applyMethodKeys(KTMethodState &state) const;
    /// Makes current the progression saved for each bet type, when the engine has one of that name.
    void selectSavedMontantes(KTEngine &engine) const;

private:
    using KeyVisitor = std::function<void(const QString &prefix, QStringView name, const QVariant &value)>;
    /// Every key the store keeps with the engine's value, in the order they are written.
    void visitKeys(KTEngine &engine, const KeyVisitor &put) const;
    /// Writes every key (all), or those whose value differs from the store's;
    /// whether any was written.
    bool writeKeys(KTEngine &engine, bool all);
    /// Writes the player's files and remembers what they hold.
    bool writeSideFiles(KTEngine &engine);
    /// Writes the store to its file and says when it could not.
    bool syncFile();

    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<QObject> m_lockSweeper;
    std::unique_ptr<QTimer> m_saveTimer;
    // What the keys held when last written, and the content last written (or
    // found) in each of the player's files.
    QByteArray m_writtenValues;
    std::optional<QByteArray> m_methodsBytes, m_montantesBytes;
};

} // namespace KT
