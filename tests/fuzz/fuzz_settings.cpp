// Settings values: an INI file of the settings store, any key with any text,
// read into an engine that then plays a few spins.

#include "fuzzsupport.h"

#include "ktengine.h"
#include "ktmethodinterfaces.h"
#include "ktmethodstate.h"
#include "ktsettings.h"
#include "ktsettingsstore.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cmath>

using namespace KT;

namespace {

constexpr KTMethodType moneyTypes[] = {KTMethodType::plein, KTMethodType::cs,    KTMethodType::sixain,
                                       KTMethodType::col,   KTMethodType::trans, KTMethodType::douz};

// The favourites' whole-number settings have their ranges on the settings screen only.
const QHash<QString, std::pair<int, int>> favouriteRanges = {
    {QStringLiteral("nbVoisinsDoublon"), {0, 18}},
    {QStringLiteral("nbHistorique"), {0, 37}},
    {QStringLiteral("tailleTrou"), {0, 36}},
};

// The whole-number parameters of every method as a new player has them: a
// method's own default may lie outside the range its screen offers.
QHash<QString, int> parameterDefaults(const KTEngine &engine)
{
    QHash<QString, int> defaults;
    engine.forEachState([&defaults](KTMethodState &state) {
        QMutexLocker locker(&state.method()->mutex());
        if (const auto *adjustable = dynamic_cast<const KTMethodParameterInterface *>(state.method()))
            for (const KTMethodParameter &parameter : adjustable->parameters())
                if (const int *value = std::get_if<int>(&parameter.value))
                    defaults.insert(state.method()->key() + u'/' + parameter.name, *value);
    });
    return defaults;
}

void checkRanges(const KTEngine &engine, const QHash<QString, int> &defaults)
{
    const KTFinancial financial = engine.financial();
    for (KTMethodType type : moneyTypes) {
        const KTMethodeTypeConfig &c = financial.configFor(type);
        FUZZ_CHECK(c.jeton >= 1 && c.jeton <= 1'000'000'000'000 && c.jetonOrigine == c.jeton, "a chip of %lld",
                   qlonglong(c.jeton));
    }
    const KTEngineConfig config = engine.engineConfig();
    FUZZ_CHECK(config.shortTermCount >= 5 && config.shortTermCount <= 500, "short term %d", config.shortTermCount);
    FUZZ_CHECK(config.truncateCount >= 0 && config.truncateCount <= 5000, "truncation %d", config.truncateCount);

    engine.forEachState([&defaults](KTMethodState &state) {
        KTMethod *method = state.method();
        QMutexLocker locker(&method->mutex());
        const QByteArray name = method->key().toUtf8();
        FUZZ_CHECK(state.ecartNotif() >= 1 && state.ecartNotif() <= 999, "%s: gap %d", name.data(), state.ecartNotif());
        FUZZ_CHECK(state.customBlockMin() >= 0 && state.customBlockMin() <= 30, "%s: block from %d", name.data(),
                   state.customBlockMin());
        FUZZ_CHECK(state.customBlockMax() >= 0 && state.customBlockMax() <= 30, "%s: block to %d", name.data(),
                   state.customBlockMax());
        FUZZ_CHECK(state.nbBlockDom() >= 1 && state.nbBlockDom() <= 10, "%s: %d dominant blocks", name.data(),
                   state.nbBlockDom());
        const auto *adjustable = dynamic_cast<const KTMethodParameterInterface *>(method);
        if (!adjustable)
            return;
        for (const KTMethodParameter &parameter : adjustable->parameters()) {
            const int *value = std::get_if<int>(&parameter.value);
            if (!value)
                continue;
            std::pair<int, int> range{INT_MIN, INT_MAX};
            if (std::holds_alternative<int>(parameter.minimum) && std::holds_alternative<int>(parameter.maximum))
                range = {std::get<int>(parameter.minimum), std::get<int>(parameter.maximum)};
            else if (method->role() == KTMethodRole::favourites)
                range = favouriteRanges.value(parameter.name, range);
            const bool byDefault = defaults.value(method->key() + u'/' + parameter.name, *value + 1) == *value;
            FUZZ_CHECK(byDefault || (*value >= range.first && *value <= range.second), "%s: %s = %d", name.data(),
                       qPrintable(parameter.name), *value);
        }
    });
}

struct Fixture {
    KTEngine engine;
    std::unique_ptr<QSettings> defaults;
    QHash<QString, int> parameters;

    Fixture()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, FuzzSupport::workDir().path());
        engine.reloadMethods(); // the whole catalogue, as the program plays it
        parameters = parameterDefaults(engine);
        // The settings of a new player, to put back after each input.
        engine.setSettingsEnabled(true, QStringLiteral("defaults"));
        engine.setSettingsEnabled(false);
        defaults = std::make_unique<QSettings>(KTSettings::iniFormat(), QSettings::UserScope,
                                               QStringLiteral("defaults"), QStringLiteral("engine"));
    }

    void write(const QString &store, const QByteArray &bytes)
    {
        const QString path = FuzzSupport::workDir().filePath(store + QStringLiteral("/engine.ini"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(), "write");
    }

    // The keys an input set, back to their values for a new player.
    void restore(const QStringList &keys)
    {
        QSettings reset(KTSettings::iniFormat(), QSettings::UserScope, QStringLiteral("reset"), QStringLiteral("engine"));
        reset.clear();
        for (const QString &key : keys)
            if (defaults->contains(key))
                reset.setValue(key, defaults->value(key));
        reset.sync();
        KTSettingsStore(QStringLiteral("reset"), false).loadSettings(engine);
    }
};

} // namespace

namespace {
Fixture *fixture = nullptr;
}

// The catalogue and the settings of a new player, made once before the inputs
// (their time counts against no input).
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::application();
    fixture = new Fixture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    KTEngine &engine = fixture->engine;

    fixture->write(QStringLiteral("input"), QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QStringList keys;
    {
        const KTSettingsStore store(QStringLiteral("input"), false);
        keys = store.settings().allKeys();
        store.loadSettings(engine);
    }
    checkRanges(engine, fixture->parameters);

    // A few spins with what was read: nothing hangs, overflows or stakes less than nothing.
    for (int value : {17, 0, 32, 17})
        engine.playValue(value).waitForFinished();
    for (const KTItemToPlay &item : engine.itemsToPlay())
        FUZZ_CHECK(item.stake >= 0, "a stake of %lld", qlonglong(item.stake));
    engine.restart(true, true).waitForFinished();
    fixture->restore(keys);
    return 0;
}
