#pragma once

#include "ktengineconfig.h"
#include "ktenums.h"
#include "ktfinancial.h"
#include "ktmethodinterfaces.h"

#include <QFuture>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class QSettings;

namespace KT {

class KTEngine;
class KTMethod;
class KTMethodState;
class KTMontante;
struct KTStatsConfig;

/// An object at the root of an object tree that hands out the engine to use.
class IEngineProvider
{
public:
    virtual ~IEngineProvider() = default;
    virtual KTEngine *engine() const = 0;
};

/// What a read of a methods file did, for the caller to report.
struct KTUserMethodsReport {
    int created = 0;            // methods made from the file's lines
    int dropped = 0;            // lines that are not a method line (no colon, two colons)
    int refused = 0;            // method lines refused: an unknown item or a reserved name
    int removedByEmptyName = 0; // player's methods removed by a line with an empty name
};

/// The game an engine plays; fixed for the engine's life.
enum class KTGameType {
    roulette,
    baccarat,
};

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

/// The game: results, method states, configuration, money, progressions and
/// notifications. Every change of the game is a job on a single-thread queue;
/// inside a job the methods are evaluated in parallel on a method pool.
class KTEngine : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxPlayedValues = 10000;
    static constexpr int64_t maxMoneyInPlay = 100000000;

    explicit KTEngine(KTGameType game = KTGameType::roulette, QObject *parent = nullptr);
    ~KTEngine() override;

    KTEngine(const KTEngine &) = delete;
    KTEngine &operator=(const KTEngine &) = delete;

    /// The engine of the root object's IEngineProvider, else the process-wide engine.
    static KTEngine *findEngine(const QObject *object);

    // --- game changes, each a job on the task queue ----------------------
    QFuture<void> playValue(int value);
    /// Plays a list of results on the global pool; reports progress and stops when cancelled.
    QFuture<void> playValues(const QList<int> &values);
    /// Withdraws the newest result.
    QFuture<void> cancelPlay();
    /// Keeps the newest count results; a negative count stands for truncateCount.
    QFuture<void> truncatePlayedItems(int count);
    QFuture<void> restart(bool resetMoney, bool clearResults);
    QFuture<void> runTask(std::function<void()> job);
    QFuture<void> applyMethods(std::function<bool(KTMethodState *)> function, bool holdLock);

    void setConcurrent(bool on);
    bool concurrent() const { return m_concurrent; }
    bool activeOnly() const { return m_activeOnly; }
    void setActiveOnly(bool on) { m_activeOnly = on; }
    bool isBaccarat() const;

    // --- results and states ----------------------------------------------
    QList<int> playedValues() const;
    /// Takes ownership; numbers the method in registration order.
    void addMethodState(std::unique_ptr<KTMethodState> state);
    KTMethodState *stateById(int methodId) const;
    QList<KTMethodState *> methodStates() const;
    /// Removes and deletes every state whose method matches. Runs in turn with the
    /// game changes, so no running evaluation still holds a removed state; returns
    /// how many were removed.
    int removeMethodStates(const std::function<bool(const KTMethod &)> &predicate);

    // --- catalogue -------------------------------------------------------
    /// Removes every built-in method and builds the catalogue of the engine's game;
    /// the player's methods stay. config, when given, is selected by every new state.
    void reloadMethods(const KTStatsConfig *config = nullptr);
    /// The text of the built-in data file ":/data/" + name; on failure an empty
    /// text and, in error, "Error: missing resource " + name.
    QString readResource(const QString &name, QString *error = nullptr) const;

    // --- the player's methods --------------------------------------------
    /// Reads a methods file (default: the player's file; a file: URL or a path).
    /// clearFirst removes the player's methods first; replaceSameName replaces a
    /// method of the same name (a line with an empty name replaces them all).
    /// False when the file cannot be read; report, when given, says what was done.
    bool loadUserMethods(const QString &location = {}, bool clearFirst = false, bool replaceSameName = true,
                         KTUserMethodsReport *report = nullptr);
    /// Writes the player's methods in registration order. False when the file cannot be written.
    bool saveUserMethods(const QString &location = {});
    /// Why a player's method cannot take this name (a ':' or a line break, the
    /// name of a built-in special method, a character outside Latin-1); empty when it can.
    static QString userMethodNameError(const QString &name);
    /// Changes a player's method, or creates one when no method has that identifier;
    /// returns its identifier, or -1 when nothing was done (the reason in error).
    int upsertUserMethod(int methodId, const QString &name, const QList<int> &numbers, QString *error = nullptr);
    /// Removes a player's method; other identifiers are ignored.
    bool removeUserMethod(int methodId);
    void removeAllUserMethods();
    /// The player's methods file.
    QString userMethodsFile() const;

    // --- per-method settings ---------------------------------------------
    void setMethodActive(int methodId, bool on);
    void setMethodVisibility(int methodId, unsigned bits, bool on);
    void setCustomBlockMin(int methodId, int gap);
    void setCustomBlockMax(int methodId, int gap);
    void setUseCustomBlock(int methodId, bool on);
    void setUseNotif(int methodId, bool on);
    /// A negative gap restores the method's default.
    void setEcartNotif(int methodId, int gap);
    /// A negative count restores the method's default.
    void setNbBlockDom(int methodId, int count);
    void setMethodParameters(int methodId, const QList<KTMethodParameter> &parameters);

    // --- play ----------------------------------------------------------
    bool suspended() const;
    void setSuspended(bool on);
    QList<KTItemToPlay> itemsToPlay();
    void resetProgressions();
    void resetStatistics();

    KTEngineConfig engineConfig() const;
    void setEngineConfig(const KTEngineConfig &config);

    // --- money -----------------------------------------------------------
    KTFinancial financial() const;
    void setFinancial(const KTFinancial &config);
    KTFinancialStats financialStats() const;
    QList<KTNotification> notifications() const;

    // --- progressions ----------------------------------------------------
    KTMontante *addMontante(int type, std::unique_ptr<KTMontante> montante);
    KTMontante *currentMontante(int type) const;
    /// The names of the progressions of a type, in list order.
    QStringList montanteNames(int type) const;
    KTMontante *montanteById(int type, int montanteId) const;
    bool selectMontanteByName(int type, const QString &name);
    /// Makes the progression current, then recomputes the items to play.
    bool selectMontanteById(int type, int montanteId);
    void removeUserMontantes(bool userDefined);
    bool removeUserMontante(int montanteId);
    QList<KTMethodParameter> montanteParameters(int montanteId) const;
    QList<KTMethodParameter> montanteState(int montanteId) const;
    /// Creates (negative number) or updates a user progression; returns its number, or -1.
    int upsertUserMontante(int montanteId, const QList<KTMethodParameter> &parameters);
    /// Destroys every progression and registers the default set of the game.
    void reinitialiseMontantes();
    /// Registers the progressions of a montantes file under plein. Without a file:
    /// the player's file, else the built-in one; a player's file that cannot be
    /// read is moved aside to montantes.dat.bad first. clearFirst removes the user
    /// progressions first. False when nothing could be read.
    bool loadMontantes(const QString &file = {}, bool clearFirst = false);
    /// Writes the user progressions; without a file, to the player's file.
    bool saveUserMontantes(const QString &file = {});
    /// The player's progressions file.
    QString montantesFile() const;

    // --- settings and profiles -------------------------------------------
    /// On: opens the settings store (the given name, else "KTBaccarat" in
    /// baccarat mode and "RUDaderova" otherwise) and reads it. Off: saves and
    /// closes it. Switching to the current state does nothing.
    void setSettingsEnabled(bool on, const QString &name = {});
    bool settingsEnabled() const;
    /// The directory of the settings file; empty without a store.
    QString settingsDirectory() const;
    /// Reads every key of the store (nothing without a store).
    void loadSettings();
    /// Writes every key, then the player's methods (roulette) and progressions.
    void saveSettings();
    /// Called with the store once it is read, and with null before it closes.
    void setSettingsListener(std::function<void(QSettings *)> listener);
    /// Shows in the pro list the methods a profile shows (a file: URL or a path).
    /// False, with the reason in error and nothing changed, when the file cannot
    /// be read or is damaged.
    bool loadProfile(const QString &location, QString *error = nullptr);
    /// Writes which methods the pro list shows. False, with the reason in error,
    /// when the file cannot be written.
    bool saveProfile(const QString &location, QString *error = nullptr);
    /// The profile last loaded or saved; empty at start.
    QString profilePath() const;

Q_SIGNALS:
    void playedValuesChanged();
    void itemsToPlayChanged();
    void methodStatesChanged();
    void methodStateChanged(int idx);
    void notificationsChanged();

private:
    struct Private;

    void playValueInternal(int value, bool notify);
    void cancelPlayInternal();
    void replayFrom(const QList<int> &kept);
    void truncateInternal(int count);
    void restartInternal(bool resetMoney, bool clearResults);
    void applyToAll(const std::function<void(KTMethodState *)> &function);
    void clearStateCaches();
    void applyMethodSettings(KTMethodState *state) const;
    void selectMontantesFromSettings();
    void setAsideDamagedMontantes();
    bool isValidResult(int value) const;
    template<typename Change>
    void changeState(int methodId, Change &&change);

    QList<int> m_playedValues;
    std::unique_ptr<Private> d;
    bool m_activeOnly = false;
    bool m_concurrent = false;
};

} // namespace KT

Q_DECLARE_INTERFACE(KT::IEngineProvider, "IEngineProvider")
