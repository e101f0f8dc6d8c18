#include "replay.h"

#include "jsonwriter.h"
#include "ktbetitem.h"
#include "ktmethodflags.h"
#include "ktmethodsort.h"
#include "ktmethodstate.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMetaEnum>
#include <QMutexLocker>

#include <cstdio>
#include <functional>

namespace KT::Cli {

namespace {

template<typename Enum>
QString keyName(int value)
{
    const char *key = QMetaEnum::fromType<Enum>().valueToKey(value);
    return key ? QString::fromLatin1(key) : QString::number(value);
}

// The display name of a sort type, from the names the screens list.
std::optional<QString> sortDisplayName(int type)
{
    const QStringList &names = sortTypeNames();
    // The list follows the sort types 0 ... 16, then 21 before 17.
    int index = -1;
    if (type >= 0 && type <= 16)
        index = type;
    else if (type == int(KTMethodSortType::ScoreTendanceJaune))
        index = 17;
    else if (type == int(KTMethodSortType::ScoreRatioCt))
        index = 18;
    if (index < 0 || index >= names.size())
        return std::nullopt;
    return names[index];
}

// A stable merge sort that needs nothing of the order but its answers: it never
// reads outside the list, even when the order is not consistent (a NaN score).
void mergeSort(QList<KTMethodState *> &list, const std::function<bool(KTMethodState *, KTMethodState *)> &before)
{
    QList<KTMethodState *> buffer(list.size());
    for (qsizetype width = 1; width < list.size(); width *= 2) {
        for (qsizetype left = 0; left < list.size(); left += 2 * width) {
            const qsizetype middle = std::min(left + width, list.size());
            const qsizetype right = std::min(left + 2 * width, list.size());
            qsizetype i = left, j = middle, k = left;
            while (i < middle && j < right)
                buffer[k++] = before(list[j], list[i]) ? list[j++] : list[i++];
            while (i < middle)
                buffer[k++] = list[i++];
            while (j < right)
                buffer[k++] = list[j++];
        }
        list.swap(buffer);
    }
}

// A bar on standard error, redrawn when the percentage changes and wiped at the end.
class ProgressBar
{
public:
    explicit ProgressBar(qsizetype total)
        : m_total(std::max<qsizetype>(total, 1))
    {
    }
    ~ProgressBar()
    {
        if (m_percent >= 0) {
            std::fputs("\r\033[K", stderr);
            std::fflush(stderr);
        }
    }
    ProgressBar(const ProgressBar &) = delete;
    ProgressBar &operator=(const ProgressBar &) = delete;

    void update(qsizetype done)
    {
        const int percent = int(done * 100 / m_total);
        if (percent == m_percent)
            return;
        m_percent = percent;
        constexpr int width = 40;
        const int filled = percent * width / 100;
        std::fprintf(stderr, "\rreplaying [%s%s] %3d%% %lld/%lld", QByteArray(filled, '#').constData(),
                     QByteArray(width - filled, '.').constData(), percent, static_cast<long long>(done),
                     static_cast<long long>(m_total));
        std::fflush(stderr);
    }

private:
    qsizetype m_total;
    int m_percent = -1;
};

JsonArray itemsJson(const QList<KTItemToPlay> &items)
{
    JsonArray array;
    for (const KTItemToPlay &item : items)
        array.append(JsonObject().add(u"id", int(item.id)).add(u"item", itemName(item.id)).add(u"bet", item.stake));
    return array;
}

} // namespace

QString itemName(KTBetItemID id)
{
    const KTBetItem *item = findBetItemIfKnown(id);
    return item ? item->name : QString::number(int(id));
}

Replay::Replay(const ReplayOptions &options)
    : m_options(options)
{
}

Replay::~Replay() = default;

bool Replay::prepare(QString *error, int *status)
{
    const auto fail = [&](ExitStatus exit, const QString &message) {
        *error = message;
        *status = exit;
        return false;
    };

    m_engine = std::make_unique<KTEngine>(m_options.baccarat ? KTGameType::baccarat : KTGameType::roulette);
    m_engine->setConcurrent(true);
    m_engine->reloadMethods();

    if (!m_options.userMethods.isEmpty()) {
        // The engine reads a file: URL or a path; a directory opens but holds no methods.
        if (QFileInfo(m_options.userMethods).isDir() || !m_engine->loadUserMethods(m_options.userMethods))
            return fail(ExitUnreadable, QStringLiteral("cannot read the methods file %1").arg(m_options.userMethods));
    }

    KTFinancial financial = m_engine->financial();
    if (m_options.capital)
        financial.capitalOrigine = *m_options.capital;
    if (m_options.stopLoss)
        financial.stopLoss = *m_options.stopLoss;
    if (m_options.takeProfit)
        financial.takeProfit = *m_options.takeProfit;
    financial.csConfig.diff0 = m_options.diff0;
    for (const auto &[type, cents] : m_options.jetons) {
        KTMethodeTypeConfig &config = financial.configFor(type);
        config.jeton = config.jetonOrigine = cents;
    }
    m_engine->setFinancial(financial);

    for (const auto &[type, name] : m_options.montantes) {
        if (!m_engine->selectMontanteByName(int(type), name))
            return fail(ExitUsage, QStringLiteral("no progression named '%1' for %2").arg(name, betTypeName(type)));
    }

    KTEngineConfig config = m_engine->engineConfig();
    config.setPlayQuick(m_options.mode == PlayMode::quick);
    config.setPlaySplit(m_options.mode == PlayMode::split);
    config.setPlayPro(m_options.mode == PlayMode::pro);
    const QStringList &on = m_options.signalSwitches;
    config.signalDouble0 = on.contains(QLatin1String("signalDouble0"));
    config.signalBlocks = on.contains(QLatin1String("signalBlocks"));
    config.signalEcartMax = on.contains(QLatin1String("signalEcartMax"));
    config.signalTendanceBack = on.contains(QLatin1String("signalTendanceBack"));
    config.signalBlocDominant = on.contains(QLatin1String("signalBlocDominant"));
    config.signalBlocDominantConfirme = on.contains(QLatin1String("signalBlocDominantConfirme"));
    config.compteurME = on.contains(QLatin1String("compteurME"));
    config.signalScores = on.contains(QLatin1String("signalScores"));
    m_engine->setEngineConfig(config);

    const QList<KTMethodState *> states = m_engine->methodStates();
    for (const QString &name : std::as_const(m_options.activate)) {
        bool found = false;
        for (const KTMethodState *state : states) {
            const KTMethod *method = state->method();
            if (method->name() != name)
                continue;
            found = true;
            m_engine->setMethodActive(method->methodId(), true);
            // Split mode plays the methods in split view; the engine keeps at most two there.
            if (m_options.mode == PlayMode::split)
                m_engine->setMethodVisibility(method->methodId(), KTMethodState::VisibleSplit, true);
        }
        if (!found)
            return fail(ExitUsage, QStringLiteral("no method named '%1'").arg(name));
    }

    if (!m_options.trace.isEmpty()) {
        m_trace.setFileName(m_options.trace);
        if (!m_trace.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail(ExitUnreadable,
                        QStringLiteral("cannot write the trace %1: %2").arg(m_options.trace, m_trace.errorString()));
    }

    // The game starts from the chosen capital with fresh statistics and progressions.
    m_engine->restart(true, false).waitForFinished();
    return true;
}

void Replay::play(const QList<int> &results, bool showProgress)
{
    if (m_trace.isOpen()) {
        playTraced(results, showProgress);
        return;
    }
    const qsizetype before = m_engine->playedValues().size();
    QFuture<void> future = m_engine->playValues(results);
    if (showProgress) {
        ProgressBar bar(results.size());
        QFutureWatcher<void> watcher;
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcher<void>::progressValueChanged, &loop,
                         [&bar](int done) { bar.update(done); });
        QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        if (!watcher.isFinished())
            loop.exec();
    }
    future.waitForFinished();
    m_refused = int(results.size() - (m_engine->playedValues().size() - before));
}

void Replay::playTraced(const QList<int> &results, bool showProgress)
{
    std::optional<ProgressBar> bar;
    if (showProgress)
        bar.emplace(results.size());
    QList<KTItemToPlay> items = m_engine->itemsToPlay();
    int mise = m_engine->financial().mise;
    qsizetype played = m_engine->playedValues().size();
    for (qsizetype i = 0; i < results.size(); ++i) {
        m_engine->playValue(results[i]).waitForFinished();
        const qsizetype now = m_engine->playedValues().size();
        if (now == played) {
            ++m_refused;
        } else {
            played = now;
            const KTFinancial financial = m_engine->financial();
            const JsonObject line = JsonObject()
                                        .add(u"spin", int(played))
                                        .add(u"value", results[i])
                                        .add(u"capital", financial.capital)
                                        .add(u"mise", mise)
                                        .add(u"profit", financial.capital - financial.capitalOrigine)
                                        .add(u"items", itemsJson(items));
            m_trace.write(line.text() + '\n');
            items = m_engine->itemsToPlay();
            mise = financial.mise;
        }
        if (bar)
            bar->update(i + 1);
    }
    m_trace.close();
}

QList<KTMethodState *> Replay::listedStates() const
{
    const std::unique_ptr<KTMethodFilter> sort = createMethodSort(m_options.sort);
    QList<KTMethodState *> states;
    for (KTMethodState *state : m_engine->methodStates()) {
        if (m_options.visibleOnly) {
            QMutexLocker locker(&state->method()->mutex());
            if (!(state->visibilityMask() & KTMethodState::VisiblePro))
                continue;
        }
        if (sort->accept(state))
            states.append(state);
    }
    // The lists show the score orders descending and the others ascending.
    const bool descending = dynamic_cast<const KTMethodSortByScore *>(sort.get()) != nullptr;
    mergeSort(states, [&](KTMethodState *a, KTMethodState *b) {
        const int order = sort->compare(a, b);
        return descending ? order > 0 : order < 0;
    });
    return states;
}

ReplayReport Replay::report(int skipped) const
{
    ReplayReport report;
    report.baccarat = m_engine->isBaccarat();
    report.results = int(m_engine->playedValues().size());
    report.skipped = skipped;
    report.engineConfig = m_engine->engineConfig();
    report.financial = m_engine->financial();
    report.stats = m_engine->financialStats();
    report.itemsToPlay = m_engine->itemsToPlay();
    report.notifications = m_engine->notifications();
    report.sortType = m_options.sort;
    report.sortName = sortDisplayName(m_options.sort);

    const std::unique_ptr<KTMethodFilter> sort = createMethodSort(m_options.sort);
    const auto *scoreSort = dynamic_cast<const KTMethodSortByScore *>(sort.get());
    report.sortHasScores = scoreSort != nullptr;
    for (const KTMethodState *state : listedStates()) {
        MethodRow row;
        if (scoreSort)
            row.sortScore = scoreSort->scoreOf(state); // takes the method's mutex itself

        const KTMethod *method = state->method();
        QMutexLocker locker(&method->mutex());
        row.methodId = method->methodId();
        row.name = method->name();
        row.key = method->key();
        row.type = keyName<KTMethodType>(method->type());
        row.subType = keyName<KTMethodSubType>(method->subType());
        row.visible = state->visibilityMask() & KTMethodState::VisiblePro;
        row.split = state->visibilityMask() & KTMethodState::VisibleSplit;
        row.quickModeOrder = method->quickModeOrder();
        row.active = state->active();
        row.plein = state->isPlein();
        row.addZero = state->addZero();
        row.spins = int(state->history().size());
        row.wins = state->wins();
        row.ecart = state->currentEcart();
        row.ecartMax = state->largestEcart();
        row.ecartMoyen = state->ecartMoyen();
        row.blockMin = state->blockMin();
        row.blockMax = state->blockMax();
        row.dominantEcarts = state->dominantEcarts();
        row.ecartHistogram = state->ecartHistogram();
        row.tendance = keyName<KTTendance>(int(state->tendance()));
        if (!state->history().isEmpty())
            row.tendanceValue = state->history().last().tendanceValue;
        row.score = state->score();
        for (KTBetItemID id : method->items())
            row.items << itemName(id);
        row.numbers = method->numbers();
        row.centreNumber = method->centreNumber();
        row.flags = KTMethodFlags::listFlags(*state);
        row.detectionFlags = KTMethodFlags::detectionFlags(*state);
        report.methods.append(row);
    }
    return report;
}

} // namespace KT::Cli
