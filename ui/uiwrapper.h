#pragma once

#include "uisummary.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <atomic>

class QJSEngine;
class QQmlEngine;
class QTranslator;
class UIEngineConfig;
class UIFinancialConfig;
class UIMainWindow;
class UINotificationModel;
class UIPlayedListModel;

namespace KT {
class KTEngine;
}

/// The one object through which the screens reach the engine. It owns the
/// presentation objects and turns the engine's notifications, which arrive on
/// its threads, into property changes on the user-interface thread: a burst of
/// notifications gives one refresh of each kind.
class UIWrapper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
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
    Q_PROPERTY(UINotificationModel *notifications READ notifications CONSTANT)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QVariantMap currentMontanteDetails READ currentMontanteDetails NOTIFY currentMontanteDetailsChanged)
    Q_PROPERTY(bool baccarat READ baccarat CONSTANT)
    Q_PROPERTY(QVariant methodConfig READ methodConfig NOTIFY methodConfigChanged)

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
    UINotificationModel *notifications() const { return m_notifications; }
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
    /// Keeps the newest toKeep results (negative: the configured count). Returns at once.
    Q_INVOKABLE void truncatePlayedItems(int toKeep = -1);
    /// "shortTermCount" or "truncateCount"; other names change nothing.
    Q_INVOKABLE void setEngineConfigValue(const QString &name, const QVariant &value);

    /// The results, one a line, oldest first.
    Q_INVOKABLE QString getPlayedItemsString() const;
    /// Plays the results of a pasted text on the engine's threads; callback(done,
    /// total) reports the progress, and false (or an exception) from it stops the rest.
    Q_INVOKABLE void addPlayedItemsString(const QString &text, const QJSValue &callback = {});

Q_SIGNALS:
    void keypadChanged(const QVariantMap &keypad);
    void testChanged(int test);
    void playedItemsChanged(UIPlayedListModel *model);
    void summaryChanged(const QVariant &summary);
    void financialStatsChanged(const QVariant &stats);
    void financialProfitListChanged(const QVariantList &profits);
    void financialBetListChanged(const QVariantList &bets);
    void currentMontanteDetailsChanged();
    void languageChanged();
    void currenProfileChanged();
    // The hand-over from the engine's threads (queued to this thread).
    void itemsToPlayChangedInternal();
    void methodStatesChangedInternal();
    void methodConfigChanged(const QVariant &config);

private Q_SLOTS:
    void onItemsToPlayChanged();
    void onPlayedItemsChanged();
    void onMethodStatesChanged();

private:
    void onItemsToPlayChangedAsync();
    void onMethodStatesChangedAsync();

    QQmlEngine *m_qmlEngine = nullptr;
    KT::KTEngine *m_engine = nullptr;
    QPointer<QTranslator> m_installedTranslator;

    UISummary m_summary;
    UIEngineConfig *m_engineConfig = nullptr;
    UIFinancialConfig *m_financial = nullptr;
    UINotificationModel *m_notifications = nullptr;
    QVariantMap m_keypad;
    UIPlayedListModel *m_playedItems = nullptr;
    QList<int> m_previousFlaggedItems; // in the order the engine listed them
    int m_refreshCounter = 0;
    // Set on the engine's threads, cleared here at the start of each refresh.
    std::atomic<bool> m_itemsRefreshPending = false;
    std::atomic<bool> m_statesRefreshPending = false;
};
