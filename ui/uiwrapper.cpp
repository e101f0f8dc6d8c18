#include "uiwrapper.h"

#include "autobet/uiautobet.h"
#include "uicolourgroups.h"
#include "uiengineconfig.h"
#include "uifilelocations.h"
#include "uifilteredmethodlistmodel.h"
#include "uifinancialconfig.h"
#include "uihistoryfiles.h"
#include "uikeypad.h"
#include "uimainwindow.h"
#include "uimethodchartmodel.h"
#include "uimethodlistmodel.h"
#include "uimethodsettings.h"
#include "uinotificationmodel.h"
#include "uiplayedlistmodel.h"
#include "uiplayermethods.h"
#include "uiprogressions.h"

#include "ktengine.h"
#include "ktmethodstate.h"
#include "ktmethodsort.h"
#include "ktwheel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlPropertyMap>
#include <QSettings>
#include <QTranslator>

namespace {

QVariantList toVariantList(const QList<KT::KTMoney> &values)
{
    QVariantList list;
    list.reserve(values.size());
    for (const KT::KTMoney value : values)
        list << QVariant::fromValue(value);
    return list;
}

QVariantMap statsMap(const KT::KTFinancialStats &stats)
{
    return {
        {QStringLiteral("betLossCount"), stats.betLossCount},
        {QStringLiteral("betWinCount"), stats.betWinCount},
        {QStringLiteral("betTotal"), QVariant::fromValue(stats.betTotal)},
        {QStringLiteral("betMax"), QVariant::fromValue(stats.betMax)},
        {QStringLiteral("profitMax"), QVariant::fromValue(stats.profitMax)},
        {QStringLiteral("profitMin"), QVariant::fromValue(stats.profitMin)},
        {QStringLiteral("profit"), QVariant::fromValue(stats.profit)},
    };
}

// For each number, the results since it last came; all of them when it never did.
QVariantList numberGapsOf(const QList<int> &played)
{
    QList<int> since(37, int(played.size()));
    for (qsizetype i = 0; i < played.size(); ++i) {
        if (played[i] >= 0 && played[i] <= 36)
            since[played[i]] = int(played.size() - 1 - i);
    }
    QVariantList gaps;
    for (const int gap : std::as_const(since))
        gaps << gap;
    return gaps;
}

// The quick list's order: the quick-mode positions, or the scores in smart quick mode.
int quickSortType(bool smartQuickMode)
{
    return int(smartQuickMode ? KT::KTMethodSortType::ScorePastillesVertesOnly : KT::KTMethodSortType::QuickMode);
}

} // namespace

UIWrapper *UIWrapper::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    return new UIWrapper(qmlEngine); // owned by the declarative engine
}

UIWrapper::UIWrapper(QQmlEngine *qmlEngine, QObject *parent)
    : QObject(parent)
    , m_qmlEngine(qmlEngine)
    , m_engine(KT::KTEngine::findEngine(this))
{
    m_engineConfig = new UIEngineConfig(m_engine, this);
    m_financial = new UIFinancialConfig(m_engine, this);
    m_notifications = new UINotificationModel(m_engine, this);
    createMethodLists();
    m_keypad = UIKeypad::build(baccarat(), this);
    m_playedItems = new UIPlayedListModel(m_engine, this); // resets itself on every change of the history
    m_playerFiles = std::make_unique<UIPlayerFiles>(m_engine);
    m_playerMethods = std::make_unique<UIPlayerMethods>(m_engine, *m_playerFiles);
    m_progressions = std::make_unique<UIProgressions>(m_engine, *m_playerFiles);
    m_methodSettings = std::make_unique<UIMethodSettings>(m_engine);
    m_historyFiles = new UIHistoryFiles(m_engine, this);
    connect(m_historyFiles, &UIHistoryFiles::added, this, &UIWrapper::playedItemsStringAdded);
    m_autoBet = new UIAutoBet(m_engine, this);
    connect(m_autoBet, &UIAutoBet::calibrationChanged, this, &UIWrapper::calibrationChanged);
    if (!m_engine)
        return;
    m_engineConfig->refresh();
    m_financial->refresh();

    // The engine signals from its threads: the "Async" handlers run there and
    // only queue one refresh of each kind; the refreshes run on this thread.
    connect(m_engine, &KT::KTEngine::playedValuesChanged, this, &UIWrapper::onPlayedItemsChanged);
    connect(m_engine, &KT::KTEngine::itemsToPlayChanged, this, &UIWrapper::onItemsToPlayChangedAsync,
            Qt::DirectConnection);
    connect(m_engine, &KT::KTEngine::methodStatesChanged, this, &UIWrapper::onMethodStatesChangedAsync,
            Qt::DirectConnection);
    connect(m_engine, &KT::KTEngine::methodStateChanged, this, &UIWrapper::onMethodStatesChangedAsync,
            Qt::DirectConnection);
    connect(this, &UIWrapper::itemsToPlayChangedInternal, this, &UIWrapper::onItemsToPlayChanged,
            Qt::QueuedConnection);
    connect(this, &UIWrapper::methodStatesChangedInternal, this, &UIWrapper::onMethodStatesChanged,
            Qt::QueuedConnection);

    // The lists follow the configuration the player changes on the settings screens.
    connect(m_engineConfig, &UIEngineConfig::smartQuickModeChanged, this, [this] {
        m_quickMethods->setSortType(quickSortType(m_engineConfig->smartQuickMode()));
        m_quickMethods->setActiveIsolateEnabled(m_engineConfig->smartQuickModeIsolate());
    });
    connect(m_engineConfig, &UIEngineConfig::smartQuickModeIsolateChanged, this,
            [this] { m_quickMethods->setActiveIsolateEnabled(m_engineConfig->smartQuickModeIsolate()); });
    connect(m_engineConfig, &UIEngineConfig::signalBlocksChanged, this,
            [this] { m_filteredMethodList->setSignalBlocksFilter(int(m_engineConfig->signalBlocks()) - 1); });
    connect(m_engineConfig, &UIEngineConfig::signalBlocDominantConfirmeChanged, this, [this] {
        m_filteredMethodList->setSignalBlocDominantConfirmeFilter(int(m_engineConfig->signalBlocDominantConfirme()) - 1);
    });
    connect(m_engineConfig, &UIEngineConfig::signalTendanceBackChanged, this, [this] {
        m_filteredMethodList->setSignalTendanceFilter(int(m_engineConfig->signalTendanceBack()) - 1);
    });
    applyListConfig();
    // The order the player last chose for the pro list, kept by the engine with the settings.
    m_filteredMethodList->setSortType(m_engine->methodSortType());
    connect(m_filteredMethodList, &UIFilteredMethodListModel::sortTypeChanged, m_engine,
            [engine = m_engine](KT::KTMethodSortType type) { engine->setMethodSortType(int(type)); },
            Qt::QueuedConnection);
}

void UIWrapper::createMethodLists()
{
    m_methodList = new UIMethodListModel(m_engine, ::methodColors(), this);
    connect(m_methodList, &UIMethodListModel::focusedMethodChanged, this, &UIWrapper::focusedMethodChanged);
    // visibleFilter: the play-mode bits (KTMethodState::VisibilityBit) a listed method needs; 0 lists them all.
    const auto list = [this](const char *name, int visibleFilter) {
        auto *model = new UIFilteredMethodListModel(m_methodList, this);
        model->setObjectName(QString::fromLatin1(name));
        model->setVisibleFilterEnabled(visibleFilter);
        return model;
    };
    m_filteredMethodList = list("filteredMethodList", KT::KTMethodState::VisiblePro);
    m_userMethods = list("userMethods", 0);
    m_userMethods->setSubTypeFilter(KT::KTMethodSubType::purpleperso4);
    m_sortedMethodList = list("sortedMethodList", 0);
    m_sortedMethodList->setSortType(int(KT::KTMethodSortType::Default));
    m_quickMethods = list("quickMethods", KT::KTMethodState::VisibleQuick);
    m_splitMethods = list("splitMethods", KT::KTMethodState::VisibleSplit);
    m_splitMethods->setSortType(int(KT::KTMethodSortType::Default));
}

void UIWrapper::applyListConfig()
{
    const KT::KTEngineConfig &config = m_engineConfig->config();
    m_quickMethods->setSortType(quickSortType(config.smartQuickMode));
    m_quickMethods->setActiveIsolateEnabled(config.smartQuickModeIsolate);
    m_filteredMethodList->setSignalBlocksFilter(int(config.signalBlocks) - 1);
    m_filteredMethodList->setSignalBlocDominantConfirmeFilter(int(config.signalBlocDominantConfirme) - 1);
    m_filteredMethodList->setSignalTendanceFilter(int(config.signalTendanceBack) - 1);
}

int UIWrapper::focusedMethod() const
{
    return m_methodList->focusedMethod();
}

void UIWrapper::setFocusedMethod(int methodId)
{
    m_methodList->setFocusedMethod(methodId);
}

UIMethodChartModel *UIWrapper::getMethodChart(int id, bool splitView)
{
    auto *chart = new UIMethodChartModel(m_engine, id, splitView);
    QQmlEngine::setObjectOwnership(chart, QQmlEngine::JavaScriptOwnership);
    return chart;
}

UIWrapper::~UIWrapper()
{
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    if (m_installedTranslator) {
        QCoreApplication::removeTranslator(m_installedTranslator);
        delete m_installedTranslator;
    }
}

// ---------------------------------------------------------------------------
// Hand-over from the engine's threads

void UIWrapper::onItemsToPlayChangedAsync()
{
    if (!m_itemsRefreshPending.exchange(true))
        Q_EMIT itemsToPlayChangedInternal();
}

void UIWrapper::onMethodStatesChangedAsync()
{
    if (!m_statesRefreshPending.exchange(true))
        Q_EMIT methodStatesChangedInternal();
}

void UIWrapper::onItemsToPlayChanged()
{
    qDebug("UIWrapper::onItemsToPlayChanged()");
    m_itemsRefreshPending = false;
    // The configuration copy is refreshed here, on this thread, so that its
    // signals (and the lists bound to them) never fire on the engine's threads.
    m_engineConfig->refresh();

    const QList<KT::KTItemToPlay> items = m_engine->itemsToPlay();
    QHash<int, const KT::KTItemToPlay *> wanted;
    for (const KT::KTItemToPlay &item : items)
        wanted.insert(int(item.id), &item);

    bool keypadChanged = false;
    const auto update = [&](int id) {
        auto *entry = m_keypad.value(QString::number(id)).value<QQmlPropertyMap *>();
        if (!entry)
            return;
        const KT::KTItemToPlay *item = wanted.value(id);
        const int flags = item ? (item->flags | UIKeypad::Selected) : 0;
        const qint64 bet = item ? item->stake : 0;
        if (entry->value(QStringLiteral("flags")).toInt() == flags
            && entry->value(QStringLiteral("bet")).toLongLong() == bet)
            return;
        entry->insert(QStringLiteral("flags"), flags);
        entry->insert(QStringLiteral("bet"), bet);
        keypadChanged = true;
    };
    for (const KT::KTItemToPlay &item : items)
        update(int(item.id));
    for (const int id : std::as_const(m_previousFlaggedItems)) {
        if (!wanted.contains(id))
            update(id);
    }

    m_previousFlaggedItems.clear();
    for (const KT::KTItemToPlay &item : items)
        m_previousFlaggedItems << int(item.id);
    ++m_refreshCounter;
    Q_EMIT testChanged(m_refreshCounter);
    if (keypadChanged)
        Q_EMIT this->keypadChanged(m_keypad);
    onPlayedItemsChanged();
}

void UIWrapper::onPlayedItemsChanged()
{
    qDebug("UIWrapper::onPlayedItemsChanged()");
    const QList<int> played = m_engine->playedValues();
    m_summary.played = int(played.size());
    m_summary.toPlay = 0;
    m_summary.jeton = 0;
    for (const int id : std::as_const(m_previousFlaggedItems)) {
        const bool number = id >= 0 && id <= 36;
        if (number && !baccarat())
            ++m_summary.toPlay;
        if (m_summary.jeton == 0 && (number || baccarat())) {
            const auto *entry = m_keypad.value(QString::number(id)).value<QQmlPropertyMap *>();
            const qint64 bet = entry ? entry->value(QStringLiteral("bet")).toLongLong() : 0;
            if (bet > 0)
                m_summary.jeton = int(bet);
        }
    }
    m_financial->refresh();
    const QVariantList gaps = baccarat() ? QVariantList() : numberGapsOf(played);
    if (gaps != m_numberGaps) {
        m_numberGaps = gaps;
        Q_EMIT numberGapsChanged();
    }
    const double gain = double(m_financial->capital() - m_financial->capitalOrigine());
    m_summary.mise = double(m_financial->mise());
    m_summary.sansMise = gain;
    // The coming stake is neither won nor lost yet: the profit is the capital's move alone,
    // the figure the profit curve ends on.
    m_summary.profit = gain;
    m_summary.suspended = m_engine->suspended();

    const KT::KTFinancialStats stats = m_engine->financialStats(); // one copy for the three signals
    Q_EMIT summaryChanged(QVariant::fromValue(m_summary));
    Q_EMIT financialStatsChanged(statsMap(stats));
    Q_EMIT financialBetListChanged(toVariantList(stats.betHistory));
    Q_EMIT financialProfitListChanged(toVariantList(stats.profitHistory));
    Q_EMIT currentMontanteDetailsChanged();
}

void UIWrapper::onMethodStatesChanged()
{
    qDebug("UIWrapper::onMethodStatesChanged()");
    m_statesRefreshPending = false;
    Q_EMIT methodConfigChanged(methodConfig());
}

// ---------------------------------------------------------------------------
// Properties

void UIWrapper::setKeypad(const QVariantMap &keypad)
{
    if (keypad == m_keypad)
        return;
    m_keypad = keypad;
    Q_EMIT keypadChanged(m_keypad);
}

void UIWrapper::setPlayedItems(UIPlayedListModel *model)
{
    if (model == m_playedItems)
        return;
    m_playedItems = model;
    Q_EMIT playedItemsChanged(m_playedItems);
}

QVariant UIWrapper::financialStats() const
{
    return m_engine ? statsMap(m_engine->financialStats()) : QVariantMap();
}

QVariantList UIWrapper::financialProfitList() const
{
    return m_engine ? toVariantList(m_engine->financialStats().profitHistory) : QVariantList();
}

QVariantList UIWrapper::financialBetList() const
{
    return m_engine ? toVariantList(m_engine->financialStats().betHistory) : QVariantList();
}

QVariantList UIWrapper::methodColors() const
{
    QVariantList colours;
    for (const QColor &colour : ::methodColors())
        colours << colour;
    return colours;
}

QVariantList UIWrapper::wheelOrder() const
{
    QVariantList numbers;
    for (const int number : KT::wheelOrder)
        numbers << number;
    return numbers;
}

QVariantList UIWrapper::colourGroups() const
{
    return UIColourGroups::forScreens();
}

QVariant UIWrapper::methodConfig() const
{
    return m_methodSettings->config();
}

// ---------------------------------------------------------------------------
// Language and window

QString UIWrapper::language() const
{
    return m_qmlEngine ? m_qmlEngine->uiLanguage() : QString();
}

void UIWrapper::setLanguage(const QString &code)
{
    auto translator = std::make_unique<QTranslator>();
    if (code.isEmpty() || !translator->load(QStringLiteral(":/qt/qml/RUDaderovaUi/i18n/qml_") + code + QStringLiteral(".qm")))
        return;
    if (m_installedTranslator)
        QCoreApplication::removeTranslator(m_installedTranslator);
    QCoreApplication::installTranslator(translator.get());
    QTranslator *previous = m_installedTranslator;
    m_installedTranslator = translator.release();
    const bool changed = language() != code;
    if (m_qmlEngine) {
        m_qmlEngine->setUiLanguage(code);
        m_qmlEngine->retranslate(); // every translated text of the screens is evaluated again
    }
    Q_EMIT colourGroupsChanged(); // their names are translated here, not by the screens
    QSettings settings;
    settings.setValue(QStringLiteral("language"), code);
    qDebug().noquote() << QStringLiteral("UI SETTINGS ") + settings.fileName();
    delete previous;
    if (changed)
        Q_EMIT languageChanged();
}

UIMainWindow *UIWrapper::mainWindow() const
{
    auto *application = qobject_cast<QQmlApplicationEngine *>(m_qmlEngine);
    if (!application || application->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<UIMainWindow *>(application->rootObjects().constFirst());
}

bool UIWrapper::baccarat() const
{
    return m_engine && m_engine->isBaccarat();
}

// ---------------------------------------------------------------------------
// The game

void UIWrapper::play(int value)
{
    if (m_engine && value >= 0 && value <= 36)
        m_engine->playValue(value);
}

void UIWrapper::unplay()
{
    if (m_engine)
        m_engine->cancelPlay();
}

void UIWrapper::restart()
{
    if (m_engine)
        m_engine->restart(true, true).waitForFinished();
}

void UIWrapper::resetFinancial()
{
    if (m_engine)
        m_engine->restart(true, false).waitForFinished();
}

void UIWrapper::resetFinancialStats()
{
    if (m_engine)
        m_engine->resetStatistics();
}

void UIWrapper::resetMontante()
{
    if (m_engine)
        m_engine->resetProgressions();
}

void UIWrapper::suspend()
{
    if (m_engine)
        m_engine->setSuspended(true);
}

void UIWrapper::resume()
{
    if (m_engine)
        m_engine->setSuspended(false);
}

void UIWrapper::markNotificationRead(int id)
{
    if (m_engine)
        m_engine->markNotificationRead(id);
}

void UIWrapper::truncatePlayedItems(int toKeep)
{
    if (m_engine)
        m_engine->truncatePlayedItems(toKeep);
}

void UIWrapper::setEngineConfigValue(const QString &name, const QVariant &value)
{
    if (!m_engine)
        return;
    KT::KTEngineConfig config = m_engine->engineConfig();
    if (name == u"shortTermCount")
        config.shortTermCount = value.toInt();
    else if (name == u"truncateCount")
        config.truncateCount = value.toInt();
    m_engine->setEngineConfig(config);
}

// ---------------------------------------------------------------------------
// The parts' commands

QString UIWrapper::getPlayedItemsString() const
{
    return m_historyFiles->text();
}

QString UIWrapper::writePlayedItemsFile(const QString &location) const
{
    return m_historyFiles->write(location);
}

QVariantMap UIWrapper::readPlayedItemsFile(const QString &location) const
{
    return m_historyFiles->read(location);
}

QVariantMap UIWrapper::locateFile(const QString &name, const QString &folder) const
{
    return UIFileLocations::locate(name, folder);
}

void UIWrapper::addPlayedItemsString(const QString &text, const QJSValue &callback)
{
    m_historyFiles->add(text, callback);
}

void UIWrapper::setMethodActive(int id, bool active)
{
    m_methodSettings->setActive(id, active);
}

bool UIWrapper::isMethodActive(int id) const
{
    return m_methodSettings->isActive(id);
}

void UIWrapper::setMethodVisible(int id, bool visible)
{
    m_methodSettings->setVisible(id, visible);
}

void UIWrapper::setMethodSplitVisible(int id, bool visible)
{
    m_methodSettings->setSplitVisible(id, visible);
}

void UIWrapper::setMethodsVisible(const QString &color, bool visible)
{
    m_methodSettings->setGroupVisible(color, visible);
    // The screen that asked reads the new configuration at once.
    onMethodStatesChanged();
}

void UIWrapper::setMethodConfigValue(int id, const QString &key, const QVariant &value)
{
    m_methodSettings->setValue(id, key, value);
}

void UIWrapper::setMethodsConfigValue(const QString &color, const QString &key, const QVariant &value)
{
    m_methodSettings->setGroupValue(color, key, value);
}

int UIWrapper::getMethodId(const QString &name) const
{
    return m_methodSettings->idOf(name);
}

QVariantList UIWrapper::getMethodParameters(int id) const
{
    return m_methodSettings->parameters(id);
}

void UIWrapper::setMethodParameters(int id, const QVariantList &parameters)
{
    m_methodSettings->setParameters(id, parameters);
}

QVariantMap UIWrapper::getMethodDetails(int id) const
{
    return m_methodSettings->details(id);
}

UICalibrationModel *UIWrapper::calibration() const
{
    return m_autoBet->calibrationModel();
}

void UIWrapper::setCalibration(UICalibrationModel *model)
{
    m_autoBet->setCalibration(model);
}

UIConnectModel *UIWrapper::connection() const
{
    return m_autoBet->connection();
}

KT::KTCalibration *UIWrapper::calibrationData() const
{
    return m_autoBet->calibration();
}

bool UIWrapper::bet()
{
    return m_autoBet->bet();
}

int UIWrapper::testCalibration()
{
    return m_autoBet->testCalibration();
}

void UIWrapper::setKeptFiles(const QList<KeptFile> &files)
{
    m_playerFiles->setKeptFiles(files);
}

QVariantList UIWrapper::takeStartupNotices()
{
    return m_playerFiles->takeStartupNotices();
}

QVariant UIWrapper::getUserMethod(int id) const
{
    return m_playerMethods->method(id);
}

QString UIWrapper::userMethodNameProblem(const QString &name, int id) const
{
    return m_playerMethods->nameProblem(name, id);
}

QString UIWrapper::userMethodProblem(int id, const QString &name, const QVariantList &numbers) const
{
    return m_playerMethods->problem(id, name, numbers);
}

int UIWrapper::upsertUserMethod(int id, const QVariant &model)
{
    return m_playerMethods->upsert(id, model);
}

void UIWrapper::removeUserMethod(int id)
{
    m_playerMethods->remove(id);
}

void UIWrapper::removeAllUserMethods()
{
    m_playerMethods->removeAll();
}

QVariantMap UIWrapper::importUserMethods(const QString &path, bool replace)
{
    return m_playerMethods->import(path, replace);
}

void UIWrapper::loadTestMethods()
{
    m_playerMethods->reload();
}

QString UIWrapper::loadProfile(const QString &path)
{
    return m_playerFiles->loadProfile(path);
}

QString UIWrapper::saveProfile(const QString &path)
{
    return m_playerFiles->saveProfile(path);
}

QVariantMap UIWrapper::currentMontantes() const
{
    return m_progressions->currentNames();
}

QVariantMap UIWrapper::montantes() const
{
    return m_progressions->names();
}

QVariantMap UIWrapper::currentMontanteDetails() const
{
    return m_progressions->currentDetails();
}

void UIWrapper::setCurrentMontante(const QString &type, const QString &name)
{
    if (m_progressions->setCurrent(type, name))
        Q_EMIT currentMontantesChanged();
}

QVariantList UIWrapper::getUserMontantes() const
{
    return m_progressions->userMontantes();
}

QVariant UIWrapper::getUserMontante(int id) const
{
    return m_progressions->userMontante(id);
}

int UIWrapper::upsertUserMontante(int id, const QVariant &model)
{
    const int result = m_progressions->upsert(id, model);
    if (m_engine)
        Q_EMIT montantesChanged();
    return result;
}

QString UIWrapper::userMontanteNameProblem(const QString &name, int id) const
{
    return m_progressions->nameProblem(name, id);
}

void UIWrapper::removeUserMontante(int id)
{
    m_progressions->remove(id);
    if (m_engine)
        Q_EMIT montantesChanged();
}

QVariantList UIWrapper::getMontanteParameters(int id) const
{
    return m_progressions->parameters(id);
}

void UIWrapper::setMontanteParameters(int id, const QVariantList &parameters)
{
    m_progressions->setParameters(id, parameters);
    if (m_engine)
        Q_EMIT montantesChanged();
}
