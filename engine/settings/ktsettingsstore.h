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

class KTMethodState;
class KTSettingsHost;

/// The player's choices kept from one run to the next: an INI file in the user
/// scope holding the money settings of each bet type ("financial/"), the engine
/// configuration ("engine/") and each method's settings ("methods/" + its key).
/// Owned by the engine while it is open; works on the game through the host
/// interface the engine gives it.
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

    /// Reads every key into the host: the money settings type by type, the
    /// progression of each type by name, the engine configuration, then each
    /// method's keys; every key that is absent keeps the host's value.
    void loadSettings(KTSettingsHost &host) const;
    /// Writes every key from the host, then the player's methods (roulette)
    /// and progressions beside the settings file. False, with a warning, when a
    /// file could not be written (it then keeps its previous content).
    bool saveSettings(KTSettingsHost &host);
    /// The same for what changed only: the keys whose value differs, the
    /// player's files whose content changed. Writes nothing when nothing changed.
    bool saveChanges(KTSettingsHost &host);
    /// From now on every change the host reports is saved (saveChanges)
    /// within saveDelayMs, a burst of changes in one save. The saves run in the
    /// thread that opened the store, from its event loop.
    void saveChangesOf(KTSettingsHost &host);
    /// Reads one method's keys into its state (the engine registering a method
    /// while the store is open). Takes the method's mutex.
    void applyMethodKeys(KTMethodState &state) const;
    /// Makes current the progression saved for each bet type, when the host has one of that name.
    void selectSavedMontantes(KTSettingsHost &host) const;

private:
    using KeyVisitor = std::function<void(const QString &prefix, QStringView name, const QVariant &value)>;
    /// Every key the store keeps with the host's value, in the order they are written.
    void visitKeys(KTSettingsHost &host, const KeyVisitor &put) const;
    /// Writes every key (all), or those whose value differs from the store's;
    /// whether any was written.
    bool writeKeys(KTSettingsHost &host, bool all);
    /// Writes the player's files and remembers what they hold.
    bool writeSideFiles(KTSettingsHost &host);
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
