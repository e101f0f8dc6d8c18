#include "soakrun.h"

#include "ktengine.h"
#include "ktengineconfig.h"
#include "ktmethodrow.h"
#include "ktmethodstate.h"
#include "ktmontanteregistry.h"
#include "ktsettlement.h"
#include "ktuserfiles.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSettings>

#include <cmath>
#include <memory>

namespace KT::Soak {

namespace {

constexpr KTMethodType moneyTypes[] = {KTMethodType::plein, KTMethodType::cs,    KTMethodType::sixain,
                                       KTMethodType::col,   KTMethodType::trans, KTMethodType::douz};
const QString storeName = QStringLiteral("soak");
const QString builtInMontantes = QStringLiteral(":/data/montantes.dat");

// One step of the game, drawn once and taken by every engine.
struct Step {
    enum Kind { play, cancel, truncate, chip, montante, activate, notification, block, userMethod, userMontante, signal, restart };
    Kind kind = play;
    int a = 0, b = 0;
    QString key;
    QList<int> numbers;

    QString describe() const
    {
        static const char *names[] = {"play",         "cancel",      "truncate", "chip",          "montante", "activate",
                                      "notification", "block",       "userMethod", "userMontante", "signal",  "restart"};
        QStringList numberTexts;
        for (int n : numbers)
            numberTexts << QString::number(n);
        return QStringLiteral("%1 a=%2 b=%3 key=%4 numbers=%5")
            .arg(QLatin1String(names[kind]))
            .arg(a)
            .arg(b)
            .arg(key, numberTexts.join(u','));
    }
};

// Keeps one built-in method in spacing, the favourites and the player's
// methods; the automatic methods go (they follow the whole catalogue).
void keepSample(KTEngine &engine, int spacing)
{
    engine.removeMethodStates([spacing](const KTMethod &method) {
        if (method.isUserMethod() || method.role() == KTMethodRole::favourites)
            return false;
        return method.type() == KTMethodType::automatic || method.methodId() % spacing != 0;
    });
}

std::unique_ptr<KTEngine> twinEngine(int spacing)
{
    auto engine = std::make_unique<KTEngine>();
    engine->setConcurrent(true);
    engine->reloadMethods();
    KTUserFiles::loadUserMontantes(*engine, builtInMontantes, true);
    keepSample(*engine, spacing);
    return engine;
}

// The player's engine as the program starts it: the catalogue, the settings,
// then the player's methods and progressions from their files.
std::unique_ptr<KTEngine> playerEngine(int spacing)
{
    auto engine = std::make_unique<KTEngine>();
    engine->setConcurrent(true);
    engine->reloadMethods();
    engine->setSettingsEnabled(true, storeName);
    KTUserFiles::loadMethods(*engine, {}, true, true);
    KTUserFiles::loadUserMontantes(*engine, {}, true);
    keepSample(*engine, spacing);
    return engine;
}

int idOf(const KTEngine &engine, const QString &key)
{
    int id = -1;
    engine.forEachState([&](KTMethodState &state) {
        if (id < 0 && state.method()->key() == key)
            id = state.method()->methodId();
    });
    return id;
}

int montanteIdOf(KTEngine &engine, const QString &name)
{
    int id = -1;
    engine.readMontantes([&](const KTMontanteRegistry &montantes) {
        for (const KTMontante *montante : montantes.userMontantes())
            if (montante->name() == name)
                id = montante->montanteId();
    });
    return id;
}

void apply(KTEngine &engine, const Step &step)
{
    switch (step.kind) {
    case Step::play:
        engine.playValue(step.a).waitForFinished();
        break;
    case Step::cancel:
        engine.cancelPlay().waitForFinished();
        break;
    case Step::truncate:
        engine.truncatePlayedItems(step.a).waitForFinished();
        break;
    case Step::chip: {
        KTFinancial financial = engine.financial();
        KTMethodeTypeConfig &config = financial.configFor(moneyTypes[step.a]);
        config.jeton = config.jetonOrigine = step.b;
        engine.setFinancial(financial);
        break;
    }
    case Step::montante:
        engine.changeMontantes([&](KTMontanteRegistry &montantes) {
            return montantes.selectByName(moneyTypes[step.a], step.key);
        });
        break;
    case Step::activate:
        engine.setMethodActive(idOf(engine, step.key), step.a != 0);
        break;
    case Step::notification: {
        const int id = idOf(engine, step.key);
        engine.setUseNotif(id, step.a != 0);
        engine.setEcartNotif(id, step.b);
        break;
    }
    case Step::block: {
        const int id = idOf(engine, step.key);
        engine.setUseCustomBlock(id, true);
        engine.setCustomBlockMin(id, step.a);
        engine.setCustomBlockMax(id, step.b);
        engine.setNbBlockDom(id, 1 + step.a % 10);
        break;
    }
    case Step::userMethod: {
        int id = -1;
        engine.forEachState([&](KTMethodState &state) {
            if (state.method()->isUserMethod() && state.method()->name() == step.key)
                id = state.method()->methodId();
        });
        KTUserFiles::upsertMethod(engine, id, step.key, step.numbers);
        break;
    }
    case Step::userMontante: {
        QStringList steps;
        for (int n : step.numbers)
            steps << QString::number(n);
        const QList<KTMethodParameter> parameters = {
            KTMethodParameter::ofString(QStringLiteral("name"), step.key),
            KTMethodParameter::ofString(QStringLiteral("steps"), steps.join(u',')),
            KTMethodParameter::ofBool(QStringLiteral("recupEnabled"), step.a % 2 == 1),
            {step.b, QStringLiteral("recupLossDivider"), {}, {}, 0},
        };
        const int id = montanteIdOf(engine, step.key);
        engine.changeMontantes(
            [&](KTMontanteRegistry &montantes) { return montantes.upsertUserMontante(id, parameters) >= 0; });
        break;
    }
    case Step::signal: {
        KTEngineConfig config = engine.engineConfig();
        const KTConfigSwitch &flag = storedSwitches()[size_t(step.a)];
        config.*flag.field = !(config.*flag.field);
        engine.setEngineConfig(config);
        break;
    }
    case Step::restart:
        break; // each engine its own way, below
    }
}

QString shown(const KTRowValue &value)
{
    return std::visit(
        [](const auto &v) -> QString {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, double>)
                return QString::number(v);
            else if constexpr (std::is_same_v<T, std::optional<double>>)
                return v ? QString::number(*v) : QStringLiteral("none");
            else if constexpr (std::is_same_v<T, QString>)
                return v;
            else if constexpr (std::is_same_v<T, QStringList>)
                return v.join(u',');
            else {
                QStringList texts;
                for (int n : v)
                    texts << QString::number(n);
                return texts.join(u',');
            }
        },
        value);
}

// What the player sees of every method, the identifier left out (a method
// created again after a restart may be numbered otherwise).
QString compareRows(const KTEngine &left, const KTEngine &right, const QSet<QString> &skipped = {},
                    bool playState = true)
{
    const auto rowsOf = [](const KTEngine &engine) {
        QList<KTMethodRow> rows;
        engine.forEachState([&rows](KTMethodState &state) { rows << KTMethodRow::read(state); });
        return rows;
    };
    const QList<KTMethodRow> a = rowsOf(left), b = rowsOf(right);
    if (a.size() != b.size())
        return QStringLiteral("%1 methods against %2").arg(a.size()).arg(b.size());
    const auto close = [](double x, double y) {
        return x == y || (std::isnan(x) && std::isnan(y)) || std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(x));
    };
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (skipped.contains(a[i].key))
            continue;
        for (const KTMethodRowField &field : methodRowFields()) {
            if (qstrcmp(field.name, "methodId") == 0)
                continue;
            // Whether a method plays (and the flags that say so) follows the
            // player's switches and the signals as the game went: a replay of
            // the results alone cannot know it.
            if (!playState && (qstrcmp(field.name, "active") == 0 || qstrcmp(field.name, "flags") == 0))
                continue;
            const KTRowValue x = field.value(a[i]), y = field.value(b[i]);
            bool same = x == y;
            if (!same && std::holds_alternative<double>(x) && std::holds_alternative<double>(y))
                same = close(std::get<double>(x), std::get<double>(y));
            if (!same && std::holds_alternative<std::optional<double>>(x)
                && std::holds_alternative<std::optional<double>>(y)) {
                const auto &ox = std::get<std::optional<double>>(x), &oy = std::get<std::optional<double>>(y);
                same = ox.has_value() == oy.has_value() && (!ox || close(*ox, *oy));
            }
            if (!same)
                return QStringLiteral("method %1 (%2): %3 differs (%4 against %5)")
                    .arg(a[i].key, a[i].name, QLatin1String(field.name), shown(x), shown(y));
        }
    }
    return {};
}

QString compareBets(const KTEngine &left, const KTEngine &right, bool stakes)
{
    const QList<KTItemToPlay> a = left.itemsToPlay(), b = right.itemsToPlay();
    if (a.size() != b.size())
        return QStringLiteral("a bet of %1 items against %2").arg(a.size()).arg(b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].id != b[i].id)
            return QStringLiteral("bet item %1: %2 against %3").arg(i).arg(int(a[i].id)).arg(int(b[i].id));
        if (stakes && a[i] != b[i])
            return QStringLiteral("bet item %1 (%2): stake %3 against %4")
                .arg(i)
                .arg(int(a[i].id))
                .arg(a[i].stake)
                .arg(b[i].stake);
    }
    return {};
}

class Game
{
public:
    explicit Game(const Options &options)
        : m_options(options)
        , m_random(options.seed)
    {
    }

    Step draw()
    {
        const int n = int(m_player->playedValues().size());
        const int roll = int(m_random.bounded(1000));
        Step step;
        if (roll < 620 || n == 0) {
            step.kind = Step::play;
            step.a = int(m_random.bounded(37));
        } else if (roll < 700) {
            step.kind = Step::cancel;
        } else if (roll < 715 || n > 400) {
            step.kind = Step::truncate;
            step.a = int(m_random.bounded(n + 1));
        } else if (roll < 750) {
            step.kind = Step::chip;
            step.a = int(m_random.bounded(6));
            step.b = 10 * (1 + int(m_random.bounded(20)));
        } else if (roll < 780) {
            step.kind = Step::montante;
            step.a = int(m_random.bounded(2)); // straight numbers or even chances
            QStringList names;
            m_player->readMontantes([&](const KTMontanteRegistry &montantes) {
                for (const auto &montante : montantes.montantes(moneyTypes[step.a]))
                    names << montante->name();
            });
            step.key = names.value(int(m_random.bounded(int(names.size()))));
        } else if (roll < 850) {
            step.kind = Step::activate;
            // The favourites stay off: after a new game their numbers are not yet
            // those of a program started afresh (noted, not settled here).
            do
                step.key = randomKey();
            while (step.key == QLatin1String("favoris"));
            step.a = m_random.bounded(4) != 0;
        } else if (roll < 880) {
            step.kind = Step::notification;
            step.key = randomKey();
            step.a = int(m_random.bounded(2));
            step.b = 1 + int(m_random.bounded(40));
        } else if (roll < 900) {
            step.kind = Step::block;
            step.key = randomKey();
            step.a = int(m_random.bounded(10));
            step.b = step.a + int(m_random.bounded(15));
        } else if (roll < 930) {
            step.kind = Step::userMethod;
            step.key = QStringLiteral("Soak %1").arg(m_random.bounded(6));
            for (int count = 1 + int(m_random.bounded(12)); count > 0; --count)
                step.numbers << int(m_random.bounded(37));
        } else if (roll < 950) {
            step.kind = Step::userMontante;
            step.key = QStringLiteral("Soak montante %1").arg(m_random.bounded(3));
            for (int count = 1 + int(m_random.bounded(8)); count > 0; --count)
                step.numbers << 1 + int(m_random.bounded(20));
            step.a = int(m_random.bounded(2));
            step.b = 1 + int(m_random.bounded(5));
        } else if (roll < 990) {
            step.kind = Step::signal;
            step.a = int(m_random.bounded(int(storedSwitches().size())));
        } else {
            step.kind = Step::restart;
        }
        return step;
    }

    Result run()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_options.directory);
        m_player = playerEngine(m_options.methodSpacing);
        m_twin = twinEngine(m_options.methodSpacing);
        m_fresh = twinEngine(m_options.methodSpacing);
        Result result;
        for (int i = 0; i < m_options.steps; ++i) {
            const Step step = draw();
            take(step);
            result.stepsDone = i + 1;
            result.restarts += step.kind == Step::restart;
            result.spins += step.kind == Step::play;
            if (const QString difference = compare(); !difference.isEmpty()) {
                result.difference = QStringLiteral("seed %1, step %2 (%3): %4")
                                        .arg(m_options.seed)
                                        .arg(i)
                                        .arg(step.describe(), difference);
                break;
            }
            if (m_options.progress && (i + 1) % 1000 == 0)
                m_options.progress(QStringLiteral("%1 steps, %2 restarts, %3 results on the table")
                                       .arg(i + 1)
                                       .arg(result.restarts)
                                       .arg(m_player->playedValues().size()));
        }
        m_player->setSettingsEnabled(false);
        return result;
    }

private:
    QString randomKey()
    {
        QStringList keys;
        m_player->forEachState([&keys](KTMethodState &state) { keys << state.method()->key(); });
        return keys.value(int(m_random.bounded(int(keys.size()))));
    }

    void take(const Step &step)
    {
        if (step.kind == Step::activate && step.key != QLatin1String("favoris")) {
            if (step.a)
                m_active.insert(step.key);
            else
                m_active.remove(step.key);
        }
        // A player's method created or changed during a game counts from then
        // on, where a fresh replay counts the whole game: it is left out of that
        // comparison until every state is built again from the results.
        if (step.kind == Step::userMethod && !m_player->playedValues().isEmpty())
            m_countedSinceChange.insert(QStringLiteral("/perso/") + step.key.toLower().replace(u' ', u'-'));
        // The favourites count the spins they play.
        if (step.kind == Step::activate && step.key == QLatin1String("favoris") && !m_player->playedValues().isEmpty())
            m_countedSinceChange.insert(step.key);
        // A reduction that keeps every result rebuilds nothing.
        if ((step.kind == Step::truncate && step.a < m_player->playedValues().size()) || step.kind == Step::restart)
            m_countedSinceChange.clear();
        if (step.kind != Step::restart) {
            for (KTEngine *engine : {m_player.get(), m_twin.get(), m_fresh.get()})
                apply(*engine, step);
            return;
        }
        // The program closes (saving its settings and the player's files) and
        // starts again from them, with no result on the table; the activations
        // are not kept (the favourites' is), so the player switches them on again.
        m_player->setSettingsEnabled(false);
        m_player.reset();
        m_player = playerEngine(m_options.methodSpacing);
        m_twin->restart(true, true).waitForFinished();
        m_twin->resetProgressions();
        activate(*m_player);
        activate(*m_twin);
    }

    // A new game switches off every method but the favourites.
    void activate(KTEngine &engine) const
    {
        for (const QString &key : std::as_const(m_active))
            engine.setMethodActive(idOf(engine, key), true);
    }

    QString compare()
    {
        if (m_player->playedValues() != m_twin->playedValues())
            return QStringLiteral("the results on the table differ");
        if (m_player->financial() != m_twin->financial())
            return QStringLiteral("the money settings or the bankroll differ");
        if (m_player->financialStats() != m_twin->financialStats())
            return QStringLiteral("the money statistics differ");
        if (QString d = compareBets(*m_player, *m_twin, true); !d.isEmpty())
            return QStringLiteral("against the twin: ") + d;
        if (QString d = compareRows(*m_player, *m_twin); !d.isEmpty())
            return QStringLiteral("against the twin: ") + d;

        if (!m_options.freshReplay)
            return {};
        // Every method's statistics as a new game of these results gives them.
        m_fresh->restart(true, true).waitForFinished();
        activate(*m_fresh);
        m_fresh->playValues(m_player->playedValues()).waitForFinished();
        if (QString d = compareRows(*m_player, *m_fresh, m_countedSinceChange, false); !d.isEmpty())
            return QStringLiteral("against a fresh replay: ") + d;
        return {};
    }

    const Options &m_options;
    QRandomGenerator64 m_random;
    std::unique_ptr<KTEngine> m_player, m_twin, m_fresh;
    QSet<QString> m_active;
    QSet<QString> m_countedSinceChange;
};

} // namespace

Result run(const Options &options)
{
    return Game(options).run();
}

} // namespace KT::Soak
