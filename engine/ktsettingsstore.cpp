#include "ktsettingsstore.h"

#include "ktengine.h"
#include "ktmethodinterfaces.h"
#include "ktmethodstate.h"
#include "ktmontanteregistry.h"
#include "ktsettings.h"
#include "ktuserfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QSettings>

#include <optional>
#include <utility>

namespace KT {

namespace {

// The largest chip read from the store, in hundredths: ten billion units, far
// above any table's chip yet within the 64-bit amounts.
constexpr qint64 maxChipValue = 1'000'000'000'000;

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

} // namespace

KTSettingsStore::KTSettingsStore(const QString &name, bool baccarat)
{
    const QString store = !name.isEmpty() ? name
                          : baccarat      ? QStringLiteral("KTBaccarat")
                                          : QStringLiteral("RUDaderova");
    m_settings =
        std::make_unique<QSettings>(KTSettings::iniFormat(), QSettings::UserScope, store, QStringLiteral("engine"));
}

KTSettingsStore::~KTSettingsStore() = default;

QString KTSettingsStore::fileName() const
{
    return m_settings->fileName();
}

QString KTSettingsStore::directory() const
{
    return QFileInfo(m_settings->fileName()).absolutePath();
}

void KTSettingsStore::selectSavedMontantes(KTEngine &engine) const
{
    engine.changeMontantes([this](KTMontanteRegistry &montantes) {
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

void KTSettingsStore::load(KTEngine &engine) const
{
    const QSettings &store = *m_settings;

    KTFinancial financial = engine.financial();
    for (const FinancialKeys &keys : financialKeys) {
        KTMethodeTypeConfig &c = financial.configFor(keys.type);
        // A chip of at least one hundredth: zero or less would stake nothing or pay to lose.
        c.jeton = c.jetonOrigine =
            KTSettings::readMoneyIn(store, key(keys.prefix, "jeton"), c.jetonOrigine, 1, maxChipValue);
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
    engine.setFinancial(financial);
    selectSavedMontantes(engine);

    KTEngineConfig config = engine.engineConfig();
    for (const KTConfigSwitch &flag : storedSwitches())
        config.*flag.field = KTSettings::readBool(store, key("engine/", flag.key), config.*flag.field);
    // The ranges of the history settings' spin boxes.
    config.shortTermCount =
        KTSettings::readIntIn(store, QStringLiteral("engine/shortTermCount"), config.shortTermCount, 5, 500);
    config.truncateCount =
        KTSettings::readIntIn(store, QStringLiteral("engine/truncateCount"), config.truncateCount, 0, 5000);
    engine.setEngineConfig(config);
    engine.setMethodSortType(KTSettings::readInt(store, QStringLiteral("engine/sortType"), engine.methodSortType()));

    QList<KTMethodState *> adjusted;
    engine.forEachState([&](KTMethodState &state) {
        applyMethodKeys(state);
        if (dynamic_cast<KTMethodParameterInterface *>(state.method()))
            adjusted.append(&state);
    });
    engine.parametersChanged(adjusted);
}

bool KTSettingsStore::save(KTEngine &engine)
{
    QSettings &store = *m_settings;

    const KTFinancial financial = engine.financial();
    QHash<KTMethodType, QString> montanteNames;
    engine.readMontantes([&montanteNames](const KTMontanteRegistry &montantes) {
        for (const FinancialKeys &keys : financialKeys) {
            if (const KTMontante *montante = montantes.current(keys.type))
                montanteNames.insert(keys.type, montante->name());
        }
    });
    for (const FinancialKeys &keys : financialKeys) {
        const KTMethodeTypeConfig &c = financial.configFor(keys.type);
        KTSettings::writeMoney(store, key(keys.prefix, "jeton"), c.jetonOrigine);
        KTSettings::write(store, key(keys.prefix, "stopMontanteOnProfit"), c.stopProfit);
        if (keys.cs || keys.others) {
            KTSettings::write(store, key(keys.prefix, "addZero"), c.addZero);
            KTSettings::write(store, key(keys.prefix, "modeNum"), c.modeNum);
        }
        if (keys.cs)
            KTSettings::write(store, key(keys.prefix, "diff0"), c.diff0);
        if (keys.others)
            KTSettings::write(store, key(keys.prefix, "useMontante"), c.useMontante);
        if (montanteNames.contains(keys.type))
            KTSettings::write(store, key(keys.prefix, "montante"), montanteNames.value(keys.type));
    }
    KTSettings::write(store, QStringLiteral("financial/perso/addZero"), financial.persoConfig.addZero);

    const KTEngineConfig config = engine.engineConfig();
    for (const KTConfigSwitch &flag : storedSwitches())
        KTSettings::write(store, key("engine/", flag.key), config.*flag.field);
    KTSettings::write(store, QStringLiteral("engine/shortTermCount"), config.shortTermCount);
    KTSettings::write(store, QStringLiteral("engine/truncateCount"), config.truncateCount);
    KTSettings::write(store, QStringLiteral("engine/sortType"), engine.methodSortType());

    engine.forEachState([&store](KTMethodState &state) {
        const KTMethod *method = state.method();
        const QString prefix = methodPrefix(*method);
        QMutexLocker locker(&method->mutex());
        const auto put = [&](const char *name, const KTSettingValue &value) {
            KTSettings::write(store, prefix + QLatin1String(name), value);
        };
        put("visible", bool(state.visibilityMask() & KTMethodState::VisiblePro));
        put("split", bool(state.visibilityMask() & KTMethodState::VisibleSplit));
        put("useNotif", state.useNotif());
        put("ecartNotif", state.ecartNotif());
        put("useCustomBlock", state.useCustomBlock());
        put("customBlockMin", state.customBlockMin());
        put("customBlockMax", state.customBlockMax());
        put("maxDomBlocks", state.nbBlockDom());
        if (method->role() == KTMethodRole::favourites)
            put("active", state.active());
        if (const auto *adjustable = dynamic_cast<const KTMethodParameterInterface *>(method)) {
            for (const KTMethodParameter &parameter : adjustable->parameters())
                KTSettings::write(store, prefix + parameter.name, settingOf(parameter.value));
        }
    });

    // The toolkit writes the whole file aside and swaps it in: a full disk
    // leaves the previous settings, and says so here.
    store.sync();
    bool written = store.status() == QSettings::NoError;
    if (!written)
        qWarning().noquote() << QStringLiteral("Cannot write the settings file %1").arg(fileName());
    QDir().mkpath(directory()); // the side files live beside the settings file
    if (!engine.isBaccarat())
        written &= KTUserFiles::saveMethods(engine);
    written &= KTUserFiles::saveMontantes(engine);
    return written;
}

} // namespace KT
