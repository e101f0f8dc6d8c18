#pragma once

#include "uiplayerfiles.h"
#include "uisummary.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>

class QJSEngine;
class QQmlEngine;
class QTranslator;
class UIAutoBet;
class UICalibrationModel;
class UIConnectModel;
class UIEngineConfig;
class UIFilteredMethodListModel;
class UIFinancialConfig;
class UIHistoryFiles;
class UIMainWindow;
class UIMethodChartModel;
class UIMethodListModel;
class UIMethodSettings;
class UINotificationModel;
class UIPlayedListModel;
class UIPlayerMethods;
class UIProgressions;

namespace KT {
class KTCalibration;
class KTEngine;
}

/// The one object through which the screens reach the engine. It owns the
/// presentation objects and turns the engine's notifications, which arrive on
/// its threads, into property changes on the user-interface thread: a burst of
/// notifications gives one refresh of each kind. Each group of commands is the
/// job of a part it owns (the game's results as text, the methods' settings,
/// the player's methods and files, the progressions, the automatic bet): this
/// class is the screens' surface, and hands them over.
class UIWrapper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The types of the properties and commands, for the meta-object code only.
    Q_MOC_INCLUDE("autobet/uicalibrationmodel.h")
    Q_MOC_INCLUDE("autobet/uiconnectmodel.h")
    Q_MOC_INCLUDE("uiengineconfig.h")
    Q_MOC_INCLUDE("uifilteredmethodlistmodel.h")
    Q_MOC_INCLUDE("uifinancialconfig.h")
    Q_MOC_INCLUDE("uimainwindow.h")
    Q_MOC_INCLUDE("uimethodchartmodel.h")
    Q_MOC_INCLUDE("uimethodlistmodel.h")
    Q_MOC_INCLUDE("uinotificationmodel.h")
    Q_MOC_INCLUDE("uiplayedlistmodel.h")
    Q_PROPERTY(QVariantMap keypad READ keypad WRITE setKeypad NOTIFY keypadChanged)
    Q_PROPERTY(int test READ test NOTIFY testChanged)
    Q_PROPERTY(UIPlayedListModel *playedItems READ playedItems WRITE setPlayedItems NOTIFY playedItemsChanged)
    Q_PROPERTY(UISummary summary READ summary NOTIFY summaryChanged)
    Q_PROPERTY(UIMainWindow *mainWindow READ mainWindow CONSTANT)
    Q_PROPERTY(UIEngineConfig *engineConfig READ engineConfig CONSTANT)
    Q_PROPERTY(UIFinancialConfig *financial READ financial CONSTANT)
    Q_PROPERTY(QVariant financialStats READ financialStats NOTIFY financialStatsChanged)
    Q_PROPERTY(QVariantList financialProfitList READ financialProfitList NOTIFY financialProfitListChanged)
    Q_PROPERTY(QVariantList financialBetList READ financialBetList NOTIFY financialBetListChanged)
    Q_PROPERTY(QVariantList methodColors READ methodColors CONSTANT)
    // The colour groups of the methods, as the settings screens list them (UIColourGroups::forScreens).
    Q_PROPERTY(QVariantList colourGroups READ colourGroups NOTIFY colourGroupsChanged)
    // The numbers of the wheel, clockwise from zero (the racetrack keypad).
    Q_PROPERTY(QVariantList wheelOrder READ wheelOrder CONSTANT)
    // For each number 0 to 36, the spins since it last came (all of them when it never did).
    Q_PROPERTY(QVariantList numberGaps READ numberGaps NOTIFY numberGapsChanged)
    Q_PROPERTY(UINotificationModel *notifications READ notifications CONSTANT)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QVariantMap currentMontanteDetails READ currentMontanteDetails NOTIFY currentMontanteDetailsChanged)
    Q_PROPERTY(bool baccarat READ baccarat CONSTANT)
    Q_PROPERTY(QVariant methodConfig READ methodConfig NOTIFY methodConfigChanged)
    Q_PROPERTY(QVariantMap currentMontantes READ currentMontantes NOTIFY currentMontantesChanged)
    Q_PROPERTY(QVariantMap montantes READ montantes NOTIFY montantesChanged)
    Q_PROPERTY(UIMethodListModel *methodList READ methodList CONSTANT)
    Q_PROPERTY(UIFilteredMethodListModel *filteredMethodList READ filteredMethodList CONSTANT)
    Q_PROPERTY(UIFilteredMethodListModel *userMethods READ userMethods CONSTANT)
    Q_PROPERTY(UIFilteredMethodListModel *quickMethods READ quickMethods CONSTANT)
    Q_PROPERTY(UIFilteredMethodListModel *splitMethods READ splitMethods CONSTANT)
    Q_PROPERTY(UIFilteredMethodListModel *sortedMethodList READ sortedMethodList CONSTANT)
    // The method the screens point at (its chart or details are open): marked
    // with the Focus list flag in every list; -1 for none.
    Q_PROPERTY(UICalibrationModel *calibration READ calibration WRITE setCalibration NOTIFY calibrationChanged)
    Q_PROPERTY(UIConnectModel *connection READ connection CONSTANT)
    Q_PROPERTY(int focusedMethod READ focusedMethod WRITE setFocusedMethod NOTIFY focusedMethodChanged)

public:
    /// The instance the declarative engine hands out: one per declarative engine.
    static UIWrapper *create(QQmlEngine *qmlEngine, QJSEngine *);

    explicit UIWrapper(QQmlEngine *qmlEngine, QObject *parent = nullptr);
    ~UIWrapper() override;

    KT::KTEngine *engine() const { return m_engine; }

    QVariantMap keypad() const { return m_keypad; }
    void setKeypad(const QVariantMap &keypad);
    int test() const { return m_refreshCounter; }
    UIPlayedListModel *playedItems() const { return m_playedItems; }
    void setPlayedItems(UIPlayedListModel *model);
    UISummary summary() const { return m_summary; }
    UIEngineConfig *engineConfig() const { return m_engineConfig; }
    UIFinancialConfig *financial() const { return m_financial; }
    QVariant financialStats() const;
    QVariantList financialProfitList() const;
    QVariantList financialBetList() const;
    QVariantList methodColors() const;
    QVariantList colourGroups() const;
    QVariantList wheelOrder() const;
    QVariantList numberGaps() const { return m_numberGaps; }
    UINotificationModel *notifications() const { return m_notifications; }
    UIMethodListModel *methodList() const { return m_methodList; }
    /// The pro list: methods shown in pro mode, signal filters from the configuration.
    UIFilteredMethodListModel *filteredMethodList() const { return m_filteredMethodList; }
    /// The player's own methods.
    UIFilteredMethodListModel *userMethods() const { return m_userMethods; }
    /// The quick list, in quick-mode order (or by score in smart quick mode).
    UIFilteredMethodListModel *quickMethods() const { return m_quickMethods; }
    UIFilteredMethodListModel *splitMethods() const { return m_splitMethods; }
    /// Every listed method in the catalogue's default order.
    UIFilteredMethodListModel *sortedMethodList() const { return m_sortedMethodList; }
    int focusedMethod() const;
    void setFocusedMethod(int methodId);
    QVariantMap currentMontanteDetails() const;
    /// Which colour groups are wholly shown, the notification and block
    /// switches of all methods, the profile and the two counts.
    QVariant methodConfig() const;

    /// The declarative engine's interface language ("fr", "en").
    QString language() const;
    /// Loads the translation of code and makes it the only one installed; a
    /// code without a translation changes nothing.
    Q_INVOKABLE void setLanguage(const QString &code);

    /// The first root object of the declarative engine, when it is the main window.
    UIMainWindow *mainWindow() const;
    /// The game is baccarat (its pages are lower).
    bool baccarat() const;

    // --- the game ---------------------------------------------------------
    /// Plays a number 0 to 36; anything else is ignored. Returns at once.
    Q_INVOKABLE void play(int value);
    /// Withdraws the newest result. Returns at once.
    Q_INVOKABLE void unplay();
    /// A new game: money and results cleared; returns when it is done.
    Q_INVOKABLE void restart();
    /// The money starts again, the results stay; returns when it is done.
    Q_INVOKABLE void resetFinancial();
    Q_INVOKABLE void resetFinancialStats();
    Q_INVOKABLE void resetMontante();
    Q_INVOKABLE void suspend();
    Q_INVOKABLE void resume();
    /// The player confirmed the notification of that number (UINotification::id):
    /// it is marked read in the engine, and the next unread one comes forward.
    Q_INVOKABLE void markNotificationRead(int id);
    /// Keeps the newest toKeep results (negative: the configured count). Returns at once.
    Q_INVOKABLE void truncatePlayedItems(int toKeep = -1);
    /// "shortTermCount" or "truncateCount"; other names change nothing.
    Q_INVOKABLE void setEngineConfigValue(const QString &name, const QVariant &value);

    // --- the results as text (UIHistoryFiles) -----------------------------------
    /// The results, one a line, oldest first.
    Q_INVOKABLE QString getPlayedItemsString() const;
    /// Writes the results, one a line, to a text file (a file: URL or a path);
    /// the reason when it cannot be written, else "".
    Q_INVOKABLE QString writePlayedItemsFile(const QString &location) const;
    /// "text": the content of a history file (a file: URL or a path) for
    /// addPlayedItemsString, or "error": why it cannot be read.
    Q_INVOKABLE QVariantMap readPlayedItemsFile(const QString &location) const;
    /// Where a name typed in a file chooser leads: "url" (a file: URL; a relative
    /// name is taken in folder, "~" is the home folder), "exists", "isFolder",
    /// "folder" (the URL of the folder it is in) and "folderExists". Empty for a
    /// blank name.
    Q_INVOKABLE QVariantMap locateFile(const QString &name, const QString &folder) const;
    /// Plays the results of a pasted text on the engine's threads; callback(done,
    /// total) reports the progress, and false (or an exception) from it stops the
    /// rest. Its last call is (total, total), stopped or not; playedItemsStringAdded
    /// follows with what the import did.
    Q_INVOKABLE void addPlayedItemsString(const QString &text, const QJSValue &callback = {});

    // --- methods (UIMethodSettings) ---------------------------------------------
    Q_INVOKABLE void setMethodActive(int id, bool active);
    /// Whether the method is being played (false for no such method).
    Q_INVOKABLE bool isMethodActive(int id) const;
    /// Shown in the pro list (KTMethodState::VisiblePro) or not.
    Q_INVOKABLE void setMethodVisible(int id, bool visible);
    /// Shown in the split list (KTMethodState::VisibleSplit) or not.
    Q_INVOKABLE void setMethodSplitVisible(int id, bool visible);
    /// Every method of a colour group (or pseudo-group) shown in the pro list or not.
    Q_INVOKABLE void setMethodsVisible(const QString &color, bool visible);
    /// "useNotif", "ecartNotif", "customBlockMin", "customBlockMax",
    /// "useCustomBlock" or "nbBlockDom"; other keys change nothing.
    Q_INVOKABLE void setMethodConfigValue(int id, const QString &key, const QVariant &value);
    Q_INVOKABLE void setMethodsConfigValue(const QString &color, const QString &key, const QVariant &value);
    /// The identifier of the method of that name, or -1.
    Q_INVOKABLE int getMethodId(const QString &name) const;
    Q_INVOKABLE QVariantList getMethodParameters(int id) const;
    Q_INVOKABLE void setMethodParameters(int id, const QVariantList &parameters);
    /// The method's detail entries and its state's figures, read under its lock.
    Q_INVOKABLE QVariantMap getMethodDetails(int id) const;
    /// A new chart of the method, owned by the caller (the declarative engine).
    Q_INVOKABLE UIMethodChartModel *getMethodChart(int id, bool splitView = false);

    // --- automatic betting (UIAutoBet) -------------------------------------------
    UICalibrationModel *calibration() const;
    /// Takes another model's calibration (every spot, the delay and the table's
    /// peculiarities) as the engine's; the facade's own model stays the one read.
    void setCalibration(UICalibrationModel *model);
    UIConnectModel *connection() const;
    KT::KTCalibration *calibrationData() const;
    /// Places the bet on the casino's table: the plan of the bet-planning
    /// service clicked at the calibrated spots (none while play is suspended).
    /// True when the sequence ran to its end or was interrupted; false when no
    /// chip is calibrated, so that nothing could be placed.
    Q_INVOKABLE bool bet();
    /// Moves the cursor over every calibrated spot in turn, without clicking,
    /// so that the player sees the map fits the table; the control key stops
    /// it. Returns the number of spots visited.
    Q_INVOKABLE int testCalibration();

    // --- the player's files that start-up could not use as they were (UIPlayerFiles)
    using KeptFile = UIPlayerFiles::KeptFile;
    void setKeptFiles(const QList<KeptFile> &files);
    /// What the player must know of them, in the screen's language, as
    /// [{title, text}]; given once, to the first screen that asks.
    Q_INVOKABLE QVariantList takeStartupNotices();

    // --- the player's methods (UIPlayerMethods) and profiles (UIPlayerFiles) -----
    Q_INVOKABLE QVariant getUserMethod(int id) const;
    /// Why a player's method (id: the one being edited, -1 for a new one)
    /// cannot take this name, in the screen's language; "" when it can.
    Q_INVOKABLE QString userMethodNameProblem(const QString &name, int id = -1) const;
    /// Why it cannot be saved with this name and these numbers; "" when it can.
    Q_INVOKABLE QString userMethodProblem(int id, const QString &name, const QVariantList &numbers) const;
    /// model: "name" and "nums" (a list of numbers); id < 0 creates one. Returns
    /// the method's identifier, or -1 when userMethodProblem refuses it.
    /// The player's methods file is written at once: a crash loses nothing.
    Q_INVOKABLE int upsertUserMethod(int id, const QVariant &model);
    Q_INVOKABLE void removeUserMethod(int id);
    Q_INVOKABLE void removeAllUserMethods();
    /// Adds the methods of a file. When lines would replace methods of the same
    /// name and replace is false, nothing changes and "needsConfirmation" is
    /// set. The report: "ok", "error" (why the file was not read), "added",
    /// "replaced" (names), "refused" ([{ line, text, reason }]), "tooMany" (a
    /// count); texts in the screen's language. Before a change the player's file
    /// is kept as it was beside it (".bak").
    Q_INVOKABLE QVariantMap importUserMethods(const QString &path, bool replace = false);
    /// Reads the player's methods file again, in place of the methods in use.
    Q_INVOKABLE void loadTestMethods();
    /// The reason when the profile cannot be read or is damaged (nothing is
    /// then changed), else "".
    Q_INVOKABLE QString loadProfile(const QString &path);
    /// The reason when the profile cannot be written, else "".
    Q_INVOKABLE QString saveProfile(const QString &path);

    // --- progressions (UIProgressions) ------------------------------------------
    /// Bet-type key ("plein", "cs", "col", "douz", "sixain", "trans") → the current one's name.
    QVariantMap currentMontantes() const;
    /// Bet-type key → the names of its progressions.
    QVariantMap montantes() const;
    /// Makes the progression of that type shown under that name the current one.
    Q_INVOKABLE void setCurrentMontante(const QString &type, const QString &name);
    Q_INVOKABLE QVariantList getUserMontantes() const;
    Q_INVOKABLE QVariant getUserMontante(int id) const;
    /// model: parameter name → value; id < 0 creates one. Returns its number, or
    /// -1. The progressions file is written at once.
    Q_INVOKABLE int upsertUserMontante(int id, const QVariant &model);
    /// Why a player's progression (id: the one being edited, -1 for a new one)
    /// cannot take this name, in the screen's language; "" when it can.
    Q_INVOKABLE QString userMontanteNameProblem(const QString &name, int id = -1) const;
    Q_INVOKABLE void removeUserMontante(int id);
    Q_INVOKABLE QVariantList getMontanteParameters(int id) const;
    Q_INVOKABLE void setMontanteParameters(int id, const QVariantList &parameters);

Q_SIGNALS:
    /// The end of an addPlayedItemsString: "added", the results the engine took;
    /// "refused", those it turned down at its play limit (0 when stopped early:
    /// not known then); "skipped", the lines that are not results; "stopped",
    /// whether the callback stopped it before its end.
    void playedItemsStringAdded(const QVariantMap &report);
    void currentMontantesChanged();
    void montantesChanged();
    void keypadChanged(const QVariantMap &keypad);
    void testChanged(int test);
    void playedItemsChanged(UIPlayedListModel *model);
    void summaryChanged(const QVariant &summary);
    void financialStatsChanged(const QVariant &stats);
    void financialProfitListChanged(const QVariantList &profits);
    void financialBetListChanged(const QVariantList &bets);
    void currentMontanteDetailsChanged();
    /// The engine's calibration changed (a spot, the delay, a peculiarity).
    void calibrationChanged();
    void languageChanged();
    void currenProfileChanged();
    // The hand-over from the engine's threads (queued to this thread).
    void itemsToPlayChangedInternal();
    void methodStatesChangedInternal();
    void methodConfigChanged(const QVariant &config);
    void focusedMethodChanged();
    void numberGapsChanged();
    /// The colour groups' names on screen follow the installed translation.
    void colourGroupsChanged();

private Q_SLOTS:
    void onItemsToPlayChanged();
    void onPlayedItemsChanged();
    void onMethodStatesChanged();

private:
    void onItemsToPlayChangedAsync();
    void onMethodStatesChangedAsync();
    /// The five lists over the method list, set up as the screens use them.
    void createMethodLists();
    /// The quick list and the pro list's signal filters follow the engine configuration.
    void applyListConfig();

    QQmlEngine *m_qmlEngine = nullptr;
    KT::KTEngine *m_engine = nullptr;
    QPointer<QTranslator> m_installedTranslator;

    UISummary m_summary;
    UIEngineConfig *m_engineConfig = nullptr;
    UIFinancialConfig *m_financial = nullptr;
    UINotificationModel *m_notifications = nullptr;
    UIMethodListModel *m_methodList = nullptr;
    UIFilteredMethodListModel *m_filteredMethodList = nullptr;
    UIFilteredMethodListModel *m_userMethods = nullptr;
    UIFilteredMethodListModel *m_quickMethods = nullptr;
    UIFilteredMethodListModel *m_splitMethods = nullptr;
    UIFilteredMethodListModel *m_sortedMethodList = nullptr;
    QVariantMap m_keypad;
    UIPlayedListModel *m_playedItems = nullptr;
    QList<int> m_previousFlaggedItems; // in the order the engine listed them
    QVariantList m_numberGaps;
    int m_refreshCounter = 0;
    // Set on the engine's threads, cleared here at the start of each refresh.
    std::atomic<bool> m_itemsRefreshPending = false;
    std::atomic<bool> m_statesRefreshPending = false;

    // The parts the commands are handed to.
    std::unique_ptr<UIPlayerFiles> m_playerFiles;
    std::unique_ptr<UIPlayerMethods> m_playerMethods;
    std::unique_ptr<UIProgressions> m_progressions;
    std::unique_ptr<UIMethodSettings> m_methodSettings;
    UIHistoryFiles *m_historyFiles = nullptr;
    UIAutoBet *m_autoBet = nullptr;
};
