#include "ktsettingsstore.h"

#include "ktmethodinterfaces.h"
#include "ktmethodstate.h"
#include "ktmontanteregistry.h"
#include "ktsettings.h"
#include "ktsettingshost.h"
#include "ktuserfiles.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QSettings>
#include <QTimer>

#include <algorithm>

#include <optional>
#include <utility>

namespace KT {

namespace {

// The largest chip the money screen takes, in hundredths (a million units).
constexpr KTMoney maxScreenChip = 100'000'000;
// A straight number's win and the next stake, in chips: 35 to 1, then one more.
constexpr KTMoney straightWinAndStake = 36;

struct FinancialKeys {
    KTMethodType type;
    const char *prefix;
    bool cs, others;
};

// The financial keys in the order they are written. Every type keeps its
// "reset after a gain" choice ("stopMontanteOnProfit"), its chip ("jeton") and
// its progression ("montante"); the flags of the methods follow.
constexpr FinancialKeys financialKeys[] = {
    {KTMethodType::plein, "financial/plein/", false, false},
    {KTMethodType::cs, "financial/cs/", true, false},
    {KTMethodType::sixain, "financial/sixain/", false, true},
    {KTMethodType::col, "financial/col/", false, true},
    {KTMethodType::trans, "financial/trans/", false, true},
    {KTMethodType::douz, "financial/douz/", false, true},
};

QString key(const char *prefix, const char *name)
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(name);
}

QString methodPrefix(const KTMethod &method)
{
    return QStringLiteral("methods/") + method.key() + u'/';
}

/// The range of a whole-number parameter: its own bounds, or for the
/// favourites' settings, which carry none, those of the settings screen (the
/// neighbours of a number within half the wheel, the latest numbers and a
/// hole within the wheel's 37).
std::optional<std::pair<int, int>> rangeOf(const KTMethodParameter &parameter)
{
    if (!std::holds_alternative<int>(parameter.value))
        return std::nullopt;
    if (std::holds_alternative<int>(parameter.minimum) && std::holds_alternative<int>(parameter.maximum))
        return std::pair(std::get<int>(parameter.minimum), std::get<int>(parameter.maximum));
    static const QHash<QString, std::pair<int, int>> favourites = {
        {QStringLiteral("nbVoisinsDoublon"), {0, 18}},
        {QStringLiteral("nbHistorique"), {0, 37}},
        {QStringLiteral("tailleTrou"), {0, 36}},
    };
    const auto found = favourites.constFind(parameter.name);
    return found == favourites.cend() ? std::nullopt : std::optional(*found);
}

KTSettingValue settingOf(const KTMethodParameter::Value &value)
{
    KTSettingValue setting;
    std::visit([&setting](const auto &v) { setting = v; }, value);
    return setting;
}

// Before the toolkit writes the store by itself (after keys were set outside a
// save, as the calibration does), an unheld lock goes, as before every save.
class LockSweeper : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            if (const auto *settings = qobject_cast<QSettings *>(watched))
                KTSettings::removeUnheldLock(settings->fileName());
        }
        return false;
    }
};

// Whether bytes differ from what the file last held: what was last written,
// or at first what is on the disk. Remembers bytes either way.
bool changed(std::optional<QByteArray> &last, const QString &path, const QByteArray &bytes)
{
    if (!last) {
        QFile file(path);
        last = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    if (*last == bytes)
        return false;
    last = bytes;
    return true;
}

} // namespace

KTSettingsStore::KTSettingsStore(const QString &name, bool baccarat)
{
    const QString store = !name.isEmpty() ? name
                          : baccarat      ? QStringLiteral("KTBaccarat")
                                          : QStringLiteral("RUDaderova");
    m_settings =
        std::make_unique<QSettings>(KTSettings::iniFormat(), QSettings::UserScope, store, QStringLiteral("engine"));
    KTSettings::removeLeftoverScratch(m_settings->fileName());
    // The player's files beside it are saved the same way, whole or not at all.
    for (const QString &file : {QStringLiteral("methodes_par_defaut.txt"), QStringLiteral("montantes.dat")})
        KTSettings::removeLeftoverScratch(QFileInfo(m_settings->fileName()).absoluteDir().filePath(file));
    KTSettings::removeUnheldLock(m_settings->fileName());
    m_lockSweeper = std::make_unique<LockSweeper>();
    m_settings->installEventFilter(m_lockSweeper.get());
}

KTSettingsStore::~KTSettingsStore()
{
    m_saveTimer.reset();
    KTSettings::sync(*m_settings);
}

void KTSettingsStore::saveChangesOf(KTSettingsHost &host)
{
    if (m_saveTimer)
        return;
    m_saveTimer = std::make_unique<QTimer>();
    QTimer *timer = m_saveTimer.get();
    timer->setSingleShot(true);
    timer->setInterval(saveDelayMs);
    timer->callOnTimeout([this, &host] { saveChanges(host); });
    // Every change of a setting is reported, and each spin too, when
    // saveChanges finds nothing to write. Reports come from the host's own
    // threads too: the timer starts in the store's.
    host.watchChanges(timer, [timer] {
        if (!timer->isActive())
            timer->start(); // not restarted: a long burst is still saved within the delay
    });
}

QString KTSettingsStore::fileName() const
{
    return m_settings->fileName();
}

QString KTSettingsStore::directory() const
{
    return QFileInfo(m_settings->fileName()).absolutePath();
}

void KTSettingsStore::selectSavedMontantes(KTSettingsHost &host) const
{
    host.changeMontantes([this](KTMontanteRegistry &montantes) {
        for (const FinancialKeys &keys : financialKeys) {
            KTMontante *current = montantes.current(keys.type);
            const QString name = KTSettings::readText(*m_settings, key(keys.prefix, "montante"),
                                                      current ? current->name() : QString());
            if (!name.isEmpty())
                montantes.selectByName(keys.type, name);
        }
        return true;
    });
}

void KTSettingsStore::applyMethodKeys(KTMethodState &state) const
{
    const QSettings &store = *m_settings;
    KTMethod *method = state.method();
    const QString prefix = methodPrefix(*method);
    const auto readBool = [&](const char *name, bool current) {
        return KTSettings::readBool(store, prefix + QLatin1String(name), current);
    };
    // The ranges of the settings screens: a gap of notification from 1, block
    // bounds within the histogram's 30 lengths, up to 10 dominant gaps.
    const auto readInt = [&](const char *name, int current, int low, int high) {
        return KTSettings::readIntIn(store, prefix + QLatin1String(name), current, low, high);
    };
    QMutexLocker locker(&method->mutex());
    const bool visible = state.visibilityMask() & KTMethodState::VisiblePro;
    const bool split = state.visibilityMask() & KTMethodState::VisibleSplit;
    const bool useNotif = state.useNotif();
    const int ecartNotif = state.ecartNotif();
    const bool useCustom = state.useCustomBlock();
    const int customMin = state.customBlockMin();
    const int customMax = state.customBlockMax();
    const int domBlocks = state.nbBlockDom();
    const bool active = state.active();
    locker.unlock(); // each setter takes the mutex itself

    state.setVisibility(KTMethodState::VisiblePro, readBool("visible", visible));
    state.setVisibility(KTMethodState::VisibleSplit, readBool("split", split));
    state.setUseNotif(readBool("useNotif", useNotif));
    state.setEcartNotif(readInt("ecartNotif", ecartNotif, 1, 999));
    state.setUseCustomBlock(readBool("useCustomBlock", useCustom));
    state.setCustomBlockMin(readInt("customBlockMin", customMin, 0, 30));
    state.setCustomBlockMax(readInt("customBlockMax", customMax, 0, 30));
    state.setNbBlockDom(readInt("maxDomBlocks", domBlocks, 1, 10));
    if (method->role() == KTMethodRole::favourites)
        state.setActive(readBool("active", active));

    locker.relock();
    if (auto *adjustable = dynamic_cast<KTMethodParameterInterface *>(method)) {
        QList<KTMethodParameter> parameters = adjustable->parameters();
        for (KTMethodParameter &parameter : parameters) {
            const QString key = prefix + parameter.name;
            // A whole-number parameter keeps its value when the stored one is outside its range.
            if (const std::optional<std::pair<int, int>> range = rangeOf(parameter)) {
                parameter.value = KTSettings::readIntIn(store, key, std::get<int>(parameter.value), range->first,
                                                        range->second);
                continue;
            }
            const KTSettingValue value = KTSettings::read(store, key, settingOf(parameter.value));
            std::visit(
                [&parameter](const auto &v) {
                    if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                        parameter.value = v;
                },
                value);
        }
        adjustable->setParameters(parameters);
    }
}

void KTSettingsStore::loadSettings(KTSettingsHost &host) const
{
    const QSettings &store = *m_settings;

    KTFinancial financial = host.financial();
    // A chip of at least one hundredth (zero or less would stake nothing or pay
    // to lose) and at most the money screen's. The game refuses a spin once
    // the capital and the stake together pass the money it lets be in play: a
    // chip on a straight number that wins (35 to 1) must leave the next spin,
    // staked alike, within it, or every spin after the first is refused.
    const KTMoney maxChip =
        std::clamp<KTMoney>((maxMoneyInPlay - moneyAbs(financial.capitalOrigine)) / straightWinAndStake, 1,
                            maxScreenChip);
    for (const FinancialKeys &keys : financialKeys) {
        KTMethodeTypeConfig &c = financial.configFor(keys.type);
        c.jeton = c.jetonOrigine =
            KTSettings::readMoneyIn(store, key(keys.prefix, "jeton"), c.jetonOrigine, 1, maxChip);
        c.stopProfit = KTSettings::readBool(store, key(keys.prefix, "stopMontanteOnProfit"), c.stopProfit);
        if (keys.cs || keys.others) {
            c.addZero = KTSettings::readBool(store, key(keys.prefix, "addZero"), c.addZero);
            c.modeNum = KTSettings::readBool(store, key(keys.prefix, "modeNum"), c.modeNum);
        }
        if (keys.cs)
            c.diff0 = KTSettings::readBool(store, key(keys.prefix, "diff0"), c.diff0);
        if (keys.others)
            c.useMontante = KTSettings::readBool(store, key(keys.prefix, "useMontante"), c.useMontante);
    }
    financial.persoConfig.addZero =
        KTSettings::readBool(store, QStringLiteral("financial/perso/addZero"), financial.persoConfig.addZero);
    host.setFinancial(financial);
    selectSavedMontantes(host);

    KTEngineConfig config = host.engineConfig();
    for (const KTConfigSwitch &flag : storedSwitches())
        config.*flag.field = KTSettings::readBool(store, key("engine/", flag.key), config.*flag.field);
    // The ranges of the history settings' spin boxes.
    config.shortTermCount =
        KTSettings::readIntIn(store, QStringLiteral("engine/shortTermCount"), config.shortTermCount, 5, 500);
    config.truncateCount =
        KTSettings::readIntIn(store, QStringLiteral("engine/truncateCount"), config.truncateCount, 0, 5000);
    host.setEngineConfig(config);
    host.setMethodSortType(KTSettings::readInt(store, QStringLiteral("engine/sortType"), host.methodSortType()));

    QList<KTMethodState *> adjusted;
    host.forEachState([&](KTMethodState &state) {
        applyMethodKeys(state);
        if (dynamic_cast<KTMethodParameterInterface *>(state.method()))
            adjusted.append(&state);
    });
    host.parametersChanged(adjusted);
}

bool KTSettingsStore::saveSettings(KTSettingsHost &host)
{
    writeKeys(host, true);
    bool written = syncFile();
    written &= writeSideFiles(host);
    return written;
}

bool KTSettingsStore::saveChanges(KTSettingsHost &host)
{
    bool written = true;
    const bool keys = writeKeys(host, false);
    if (keys)
        written = syncFile();
    const bool methods = !host.isBaccarat() &&
                         changed(m_methodsBytes, KTUserFiles::methodsFile(host), KTUserFiles::methodsText(host));
    const bool montantes = changed(m_montantesBytes, KTUserFiles::montantesFile(host), KTUserFiles::montantesBytes(host));
    if (methods || montantes)
        QDir().mkpath(directory());
    if (methods)
        written &= KTUserFiles::saveMethods(host);
    if (montantes)
        written &= KTUserFiles::saveUserMontantes(host);
    if (keys || methods || montantes)
        qDebug().noquote() << QStringLiteral("SETTINGS SAVED ") + fileName();
    return written;
}

bool KTSettingsStore::syncFile()
{
    // The toolkit writes the whole file aside and swaps it in: a full disk
    // leaves the previous settings, and says so here.
    KTSettings::sync(*m_settings);
    if (m_settings->status() == QSettings::NoError)
        return true;
    qWarning().noquote() << QStringLiteral("Cannot write the settings file %1").arg(fileName());
    return false;
}

bool KTSettingsStore::writeSideFiles(KTSettingsHost &host)
{
    QDir().mkpath(directory()); // the side files live beside the settings file
    bool written = true;
    if (!host.isBaccarat()) {
        m_methodsBytes = KTUserFiles::methodsText(host);
        written &= KTUserFiles::saveMethods(host);
    }
    m_montantesBytes = KTUserFiles::montantesBytes(host);
    written &= KTUserFiles::saveUserMontantes(host);
    return written;
}

void KTSettingsStore::visitKeys(KTSettingsHost &host, const KeyVisitor &put) const
{
    const KTFinancial financial = host.financial();
    QHash<KTMethodType, QString> montanteNames;
    host.readMontantes([&montanteNames](const KTMontanteRegistry &montantes) {
        for (const FinancialKeys &keys : financialKeys) {
            if (const KTMontante *montante = montantes.current(keys.type))
                montanteNames.insert(keys.type, montante->name());
        }
    });
    for (const FinancialKeys &keys : financialKeys) {
        const QString prefix = QString::fromLatin1(keys.prefix);
        const KTMethodeTypeConfig &c = financial.configFor(keys.type);
        put(prefix, u"jeton", QVariant::fromValue(c.jetonOrigine));
        put(prefix, u"stopMontanteOnProfit", c.stopProfit);
        if (keys.cs || keys.others) {
            put(prefix, u"addZero", c.addZero);
            put(prefix, u"modeNum", c.modeNum);
        }
        if (keys.cs)
            put(prefix, u"diff0", c.diff0);
        if (keys.others)
            put(prefix, u"useMontante", c.useMontante);
        if (montanteNames.contains(keys.type))
            put(prefix, u"montante", montanteNames.value(keys.type));
    }
    put(QStringLiteral("financial/perso/"), u"addZero", financial.persoConfig.addZero);

    const QString engineKeys = QStringLiteral("engine/");
    const KTEngineConfig config = host.engineConfig();
    for (const KTConfigSwitch &flag : storedSwitches())
        put(engineKeys, QString::fromLatin1(flag.key), config.*flag.field);
    put(engineKeys, u"shortTermCount", config.shortTermCount);
    put(engineKeys, u"truncateCount", config.truncateCount);
    put(engineKeys, u"sortType", host.methodSortType());

    host.forEachState([&put](KTMethodState &state) {
        const KTMethod *method = state.method();
        const QString prefix = methodPrefix(*method);
        QMutexLocker locker(&method->mutex());
        put(prefix, u"visible", bool(state.visibilityMask() & KTMethodState::VisiblePro));
        put(prefix, u"split", bool(state.visibilityMask() & KTMethodState::VisibleSplit));
        put(prefix, u"useNotif", state.useNotif());
        put(prefix, u"ecartNotif", state.ecartNotif());
        put(prefix, u"useCustomBlock", state.useCustomBlock());
        put(prefix, u"customBlockMin", state.customBlockMin());
        put(prefix, u"customBlockMax", state.customBlockMax());
        put(prefix, u"maxDomBlocks", state.nbBlockDom());
        if (method->role() == KTMethodRole::favourites)
            put(prefix, u"active", state.active());
        if (const auto *adjustable = dynamic_cast<const KTMethodParameterInterface *>(method)) {
            for (const KTMethodParameter &parameter : adjustable->parameters())
                put(prefix, parameter.name, KTSettings::toVariant(settingOf(parameter.value)));
        }
    });
}

bool KTSettingsStore::writeKeys(KTSettingsHost &host, bool all)
{
    // Thousands of keys: what they hold is first compared in one piece with
    // what was last written, so that a look after a spin, which changes no
    // setting, costs little.
    QByteArray values;
    values.reserve(m_writtenValues.size());
    visitKeys(host, [&values](const QString &prefix, QStringView name, const QVariant &value) {
        values.append(reinterpret_cast<const char *>(prefix.utf16()), prefix.size() * 2);
        values.append(reinterpret_cast<const char *>(name.utf16()), name.size() * 2);
        const QString text = value.toString();
        values.append(char(value.typeId()));
        values.append(reinterpret_cast<const char *>(text.utf16()), (text.size() + 1) * 2);
    });
    if (!all && values == m_writtenValues)
        return false;
    m_writtenValues = values;

    QSettings &store = *m_settings;
    bool wrote = false;
    visitKeys(host, [&](const QString &prefix, QStringView name, const QVariant &value) {
        const QString key = prefix + name.toString();
        if (all)
            store.setValue(key, value);
        wrote = (all || KTSettings::update(store, key, value)) || wrote;
    });
    return wrote;
}

} // namespace KT
