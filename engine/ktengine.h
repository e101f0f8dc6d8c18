#pragma once

#include "ktengineconfig.h"
#include "ktenums.h"
#include "ktfinancial.h"
#include "ktmethodparameter.h"
#include "ktsettingshost.h"
#include "ktsettlement.h"

#include <QFlags>
#include <QFuture>
#include <QList>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QSettings;

namespace KT {

class KTEngine;
class KTMethod;
class KTMethodSettings;
class KTMethodState;
class KTMontanteRegistry;
class KTPlaySettings;
class KTSettingsStore;
struct KTStatsConfig;

/// An object at the root of an object tree that hands out the engine to use.
class IEngineProvider
{
public:
    virtual ~IEngineProvider() = default;
    virtual KTEngine *engine() const = 0;
};

/// The game an engine plays; fixed for the engine's life.
enum class KTGameType {
    roulette,
    baccarat,
};

/// The game: results, method states, configuration, money, progressions and
/// notifications. Every change of the game is a job on a single-thread queue;
/// inside a job the methods are evaluated in parallel on a method pool, one
/// thread per core, each thread with a fixed share of the states.
///
/// Locks: the engine mutex guards the results, the money, the configuration,
/// the progressions, the notifications and the state list; each method's mutex
/// guards its state. The engine mutex may be held while a method mutex is
/// taken, never the reverse, and it is released while the methods run.
///
/// Other units work on the engine through this interface: the settlement
/// (money/ktsettlement); the settings store, the profiles and the player's
/// files (settings/) through KTSettingsHost, so that they need not include it.
/// The settings are kept by parts the engine owns, each with one job: the play
/// and money settings (KTPlaySettings), each method's (KTMethodSettings), the
/// store's opening and closing (KTStoreLink).
class KTEngine final : public QObject, public KTSettingsHost
{
    Q_OBJECT

public:
    static constexpr int maxPlayedValues = 10000;
    static constexpr KTMoney maxMoneyInPlay = KT::maxMoneyInPlay;

    /// What changed in the game, for refresh().
    enum Change {
        PlayedValues = 1,
        ItemsToPlay = 2,  // recompute the bet under the engine lock
        MethodStates = 4, // every state's cached values dropped
        Notifications = 8,
    };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit KTEngine(KTGameType game = KTGameType::roulette, QObject *parent = nullptr);
    ~KTEngine() override;

    // Owns threads, states and a store that other objects point at.
    KTEngine(const KTEngine &) = delete;
    KTEngine &operator=(const KTEngine &) = delete;

    /// The engine of the root object's IEngineProvider, else the process-wide engine.
    static KTEngine *findEngine(const QObject *object);

    // --- game changes, each a job on the task queue ----------------------
    /// Plays a result; a value that is not a result of the game is refused with a warning.
    QFuture<void> playValue(int value);
    /// Plays a list of results on the global pool; reports progress and stops when cancelled.
    QFuture<void> playValues(const QList<int> &values);
    /// Withdraws the newest result.
    QFuture<void> cancelPlay();
    /// Keeps the newest count results; a negative count stands for truncateCount.
    QFuture<void> truncatePlayedItems(int count);
    QFuture<void> restart(bool resetMoney, bool clearResults);
    QFuture<void> runTask(std::function<void()> job);
    /// Runs function on every state (in parallel with the pools on) and returns
    /// once all are done, with a finished future.
    QFuture<void> applyMethods(std::function<bool(KTMethodState *)> function, bool holdLock);

    void setConcurrent(bool on);
    bool concurrent() const { return m_concurrent; }
    bool activeOnly() const { return m_activeOnly; }
    void setActiveOnly(bool on) { m_activeOnly = on; }
    bool isBaccarat() const override;

    // --- results and states ----------------------------------------------
    QList<int> playedValues() const;
    /// Takes ownership; numbers the method in registration order.
    void addMethodState(std::unique_ptr<KTMethodState> state) override;
    /// The methodId the next state registered will get.
    int nextMethodId() const override;
    KTMethodState *stateById(int methodId) const override;
    QList<KTMethodState *> methodStates() const;
    /// Runs visit on every state in registration order under the engine mutex, so
    /// that no state goes while it runs; visit takes the method mutexes it needs.
    void forEachState(const std::function<void(KTMethodState &)> &visit) const override;
    /// Removes and deletes every state whose method matches. Runs in turn with the
    /// game changes, so no running evaluation still holds a removed state; returns
    /// how many were removed.
    int removeMethodStates(const std::function<bool(const KTMethod &)> &predicate) override;
    /// Removes every built-in method and builds the catalogue of the engine's game;
    /// the player's methods stay. config, when given, is selected by every new state.
    void reloadMethods(const KTStatsConfig *config = nullptr);

    // --- per-method settings (an unknown methodId does nothing) -----------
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
    /// After one method's name or items were changed from outside (the player's
    /// methods): the bet recomputed, then itemsToPlayChanged and methodStateChanged.
    void methodChanged(int methodId) override;
    /// After the parameters of these states were changed from outside (the
    /// settings store): each recomputes its items, the favourites follow theirs
    /// even while switched off, then the bet is recomputed and the states and
    /// items signals are emitted.
    void parametersChanged(const QList<KTMethodState *> &states) override;

    // --- play ------------------------------------------------------------
    bool suspended() const;
    void setSuspended(bool on);
    /// The next bet, collected afresh; asks the progressions without changing them.
    QList<KTItemToPlay> itemsToPlay() const;
    /// The player's "Annuler": every current progression starts again.
    void resetProgressions();
    void resetStatistics();
    KTEngineConfig engineConfig() const override;
    void setEngineConfig(const KTEngineConfig &config) override;
    /// The order the player chose for the method list (a KTMethodSortType), kept
    /// with the settings; an unknown type is ignored.
    int methodSortType() const override;
    void setMethodSortType(int type) override;

    // --- money -----------------------------------------------------------
    KTFinancial financial() const override;
    void setFinancial(const KTFinancial &config) override;
    KTFinancialStats financialStats() const;
    /// The take-profit and stop-loss notifications (at most one of each until the
    /// money starts again) and one per method whose current écart is at or past
    /// its notification gap, in the order they came.
    QList<KTNotification> notifications() const;
    /// Marks the notification of that number read; false when there is no unread
    /// one of that number (read already, or gone).
    bool markNotificationRead(int id);

    // --- progressions ----------------------------------------------------
    /// Runs read on the progressions under the engine mutex.
    void readMontantes(const std::function<void(const KTMontanteRegistry &)> &read) const override;
    /// Runs change on the progressions under the engine mutex, then, when it
    /// returns true, recomputes the items to play and emits itemsToPlayChanged.
    bool changeMontantes(const std::function<bool(KTMontanteRegistry &)> &change) override;

    // --- settings store --------------------------------------------------
    /// On: opens the settings store (the given name, else "KTBaccarat" in
    /// baccarat mode and "RUDaderova" otherwise) and reads it. Off: saves and
    /// closes it. Switching to the current state does nothing.
    void setSettingsEnabled(bool on, const QString &name = {});
    bool settingsEnabled() const;
    /// The open store, or null.
    KTSettingsStore *settingsStore() const override;
    /// The directory of the settings file; empty without a store.
    QString settingsDirectory() const override;
    /// Called with the store once it is read, and with null before it closes.
    void setSettingsListener(std::function<void(QSettings *)> listener);
    /// The profile last loaded or saved; empty at start.
    QString profilePath() const;
    void setProfilePath(const QString &path) override;

    /// After a change made to the game from outside a job: the items to play
    /// recomputed (ItemsToPlay), the states' cached values dropped
    /// (MethodStates), and the signals of the changes emitted in the order they
    /// are declared.
    void refresh(Changes changes);

Q_SIGNALS:
    void playedValuesChanged();
    void itemsToPlayChanged();
    void methodStatesChanged();
    /// The state of one method changed (its statistics or its settings).
    void methodStateChanged(int methodId);
    void notificationsChanged();
    /// A setting kept by the settings store changed that no other signal reports (the method order).
    void settingsChanged();
    /// Method states were deleted (emitted by removeMethodStates in the caller's
    /// thread once they are gone): whoever holds references to states drops them.
    void methodStatesRemoved();

private:
    struct Private;
    // They change the game's data under the engine mutex and emit its signals.
    friend KTPlaySettings;
    friend KTMethodSettings;

    // The rest of KTSettingsHost, for the settings units only.
    void refreshStates(bool bet) override;
    void watchChanges(QObject *context, const std::function<void()> &changed) override;

    bool isValidResult(int value) const;
    /// Whether a job waits in the queue behind the one running (never without the pools).
    bool taskWaiting() const;
    void playValueInternal(int value, bool notify);
    void cancelPlayInternal();
    void replayFrom(const QList<int> &kept);
    void truncateInternal(int count);
    void restartInternal(bool resetMoney, bool clearResults);
    /// Calls function on each state once, in parallel when the pool is on;
    /// result is the one the pass adds, if any (see KTMethodState::prefetch).
    template<typename Function>
    void forEachState(const QList<KTMethodState *> &states, Function &&function, int result = -1);
    template<typename Function>
    void applyToAll(Function &&function, int result = -1);
    template<typename Step>
    void evaluate(Step &&step, const QList<KTMethodState *> &states, int result = -1);
    void clearStateCaches();
    /// Brings the gap notifications in line with every state; true when they changed.
    bool syncGapNotifications();

    QList<int> m_playedValues;
    std::unique_ptr<Private> d;
    bool m_activeOnly = false;
    std::atomic<bool> m_concurrent = false; // read by the jobs, written by the caller
};

} // namespace KT

Q_DECLARE_OPERATORS_FOR_FLAGS(KT::KTEngine::Changes)
Q_DECLARE_INTERFACE(KT::IEngineProvider, "IEngineProvider")
