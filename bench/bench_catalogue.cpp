// The whole roulette catalogue as the program plays it: worker pools on, every
// method state updated on each result. Measures one spin on a long history, the
// import of a long history, the same import with the straightforward statistics
// (OracleState) for the speed-up, and the peak resident memory.
//
//   bench_catalogue [--history=FILE] [benchmark options]
//
// FILE holds one result (0-36) per line; without it a seeded random history is used.

#include "ktengine.h"
#include "ktmethodstate.h"
#include "oraclestate.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

using namespace KT;
using KT::Testing::OracleState;

namespace {

constexpr int longest = KTEngine::maxPlayedValues;

QList<int> g_history;
QString g_historySource;
int g_methodCount = 0;

// Figures for the summary, by benchmark and history length.
std::map<int, double> g_spinMedianMs;
std::map<int, double> g_importSeconds;
std::map<int, double> g_oracleSeconds;
double g_peakMegabytes = 0.0;

void loadHistory(const QString &path)
{
    if (!path.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            while (!file.atEnd() && g_history.size() < longest) {
                bool ok = false;
                const int value = file.readLine().trimmed().toInt(&ok);
                if (ok && value >= 0 && value <= 36)
                    g_history.append(value);
            }
        }
        if (g_history.isEmpty()) {
            std::fprintf(stderr, "cannot read results from %s\n", qPrintable(path));
            std::exit(2);
        }
        // A shorter recording is repeated up to the longest history measured.
        for (qsizetype i = 0; g_history.size() < longest; ++i)
            g_history.append(g_history[i]);
        g_historySource = path;
        return;
    }
    QRandomGenerator random(20240611);
    for (int i = 0; i < longest; ++i)
        g_history.append(random.bounded(37));
    g_historySource = QStringLiteral("seeded random (20240611)");
}

QList<int> firstResults(int count)
{
    return g_history.mid(0, count);
}

double peakResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0.0;
}

std::unique_ptr<KTEngine> makeEngine()
{
    auto engine = std::make_unique<KTEngine>(KTGameType::roulette);
    engine->reloadMethods();
    engine->setConcurrent(true);
    g_methodCount = int(engine->methodStates().size());
    return engine;
}

double seconds(QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// The lengths measured by (a) and (b).
constexpr int lengths[] = {1000, 5000, longest};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Forgets the peak resident memory so far (Linux), so that the next reading
// covers only what follows.
void resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// (a) Live spins onto a history of 1,000, 5,000 and 10,000 results. One engine
// per length is brought, untimed, to its length less the timed spins; then each
// iteration plays the next result with playValue, as the keypad does, on each
// engine in turn, so that the lengths are compared at the same moments. The last
// spin brings each history to its length (the engine refuses any further one).
constexpr int timedSpins = 51;

void BM_Spin(benchmark::State &bench)
{
    std::vector<std::unique_ptr<KTEngine>> engines;
    for (int length : lengths) {
        engines.push_back(makeEngine());
        engines.back()->playValues(firstResults(length - timedSpins)).waitForFinished();
    }
    std::vector<std::vector<double>> times(engines.size());
    int next = -timedSpins;
    for (auto _ : bench) {
        double total = 0.0;
        for (size_t k = 0; k < engines.size(); ++k) {
            QElapsedTimer timer;
            timer.start();
            engines[k]->playValue(g_history[lengths[k] + next]).waitForFinished();
            const double elapsed = seconds(timer);
            times[k].push_back(elapsed);
            total += elapsed;
        }
        ++next;
        bench.SetIterationTime(total);
    }
    for (size_t k = 0; k < engines.size(); ++k) {
        g_spinMedianMs[lengths[k]] = median(times[k]) * 1000.0;
        bench.counters[QStringLiteral("median_ms_%1").arg(lengths[k]).toStdString()] = g_spinMedianMs[lengths[k]];
    }
    bench.counters["methods"] = g_methodCount;
}

// (b) Importing 1,000, 5,000 and 10,000 results with playValues into a fresh
// game, every length in every round, in ascending order in one round and
// descending in the next, so that a drift of the machine's speed favours no
// length; the summary takes the median round of each length. The peak resident
// memory is read after the imports.
constexpr int importRounds = 3;

void BM_Import(benchmark::State &bench)
{
    auto engine = makeEngine();
    resetPeakResident();
    std::map<int, std::vector<double>> times;
    bool ascending = true;
    for (auto _ : bench) {
        double total = 0.0;
        for (size_t i = 0; i < std::size(lengths); ++i) {
            const int length = lengths[ascending ? i : std::size(lengths) - 1 - i];
            const QList<int> results = firstResults(length);
            bench.PauseTiming();
            engine->restart(true, true).waitForFinished();
            bench.ResumeTiming();
            QElapsedTimer timer;
            timer.start();
            engine->playValues(results).waitForFinished();
            const double elapsed = seconds(timer);
            total += elapsed;
            times[length].push_back(elapsed);
        }
        ascending = !ascending;
        bench.SetIterationTime(total);
    }
    for (const auto &[length, runs] : times) {
        g_importSeconds[length] = median(runs);
        bench.counters[QStringLiteral("median_s_%1").arg(length).toStdString()] = g_importSeconds[length];
    }
    g_peakMegabytes = peakResidentMegabytes();
    bench.counters["peak_MB"] = g_peakMegabytes;
    bench.counters["methods"] = g_methodCount;
}

// (c) The same import with the straightforward statistics. Every catalogue state
// gets an OracleState beside it, whose own method carries the items the catalogue
// method has on the table; before each result the oracles record it in parallel on
// the engine's kind of pool, then the engine plays it. The time so includes the
// engine's own play as well as the straightforward statistics.
struct Shadow {
    KTMethodState *state = nullptr;
    std::unique_ptr<OracleState> oracle;
};

std::vector<Shadow> makeShadows(KTEngine &engine)
{
    std::vector<Shadow> shadows;
    for (KTMethodState *state : engine.methodStates()) {
        const KTMethod *source = state->method();
        auto mirror = std::make_unique<KTMethod>(source->name(), source->type(), source->subType());
        mirror->setBlockPercent(source->blockPercent());
        mirror->setMaxDomBlocks(state->nbBlockDom());
        mirror->setEcartNotif(state->ecartNotif());
        auto oracle = std::make_unique<OracleState>(std::move(mirror), source->methodId(), state->scoreOffset());
        oracle->setConfig(state->config());
        oracle->setShortTermCount(state->shortTermCount());
        oracle->setSignalMask(state->signalMask());
        oracle->setAddZero(state->addZero());
        oracle->setIsPlein(state->isPlein());
        oracle->setUseNotif(state->useNotif());
        oracle->setActive(state->active());
        shadows.push_back({state, std::move(oracle)});
    }
    return shadows;
}

void BM_OracleImport(benchmark::State &bench)
{
    const int length = int(bench.range(0));
    const QList<int> results = firstResults(length);
    auto engine = makeEngine();
    double best = 0.0;
    for (auto _ : bench) {
        bench.PauseTiming();
        engine->restart(true, true).waitForFinished();
        std::vector<Shadow> shadows = makeShadows(*engine);
        KTGameSnapshot game;
        bench.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        for (int value : results) {
            game.results.append(value);
            QtConcurrent::blockingMap(shadows, [&game, value](Shadow &shadow) {
                const KTMethod *source = shadow.state->method();
                KTMethod *mirror = shadow.oracle->method();
                mirror->setItems(source->items());
                mirror->setNumbers(source->numbers(), false);
                shadow.oracle->addResult(value, -1, game);
            });
            engine->playValue(value).waitForFinished();
        }
        const double elapsed = seconds(timer);
        bench.SetIterationTime(elapsed);
        best = best == 0.0 ? elapsed : std::min(best, elapsed);
    }
    g_oracleSeconds[length] = best;
    bench.counters["methods"] = g_methodCount;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("?");
}

const char *verdict(bool ok)
{
    return ok ? "ok" : "MISSED";
}

void printSummary(const QString &loadBefore)
{
    std::printf("\nSummary (%d methods, history: %s; load average before %s, after %s)\n", g_methodCount,
                qPrintable(g_historySource), qPrintable(loadBefore), qPrintable(loadAverage()));
    std::printf("%-40s %14s   %s\n", "measure", "value", "target");
    for (const auto &[length, ms] : g_spinMedianMs) {
        if (length != longest)
            std::printf("%-40s %11.2f ms\n", qPrintable(QStringLiteral("spin at %1, median").arg(length)), ms);
    }
    // The figure at 10,000 results against its limit, and against the one at `base` results.
    const auto longestAgainst = [](std::map<int, double> &figures, int base, const QString &label,
                                   const QString &ratioLabel, const char *unit, double limit, double ratioLimit) {
        if (!figures.count(base) || !figures.count(longest))
            return;
        const double value = figures[longest];
        const double ratio = value / figures[base];
        const int width = std::strlen(unit) == 1 ? 12 : 11;
        std::printf("%-40s %*.2f %s   <= %g %s: %s\n", qPrintable(label.arg(longest)), width, value, unit, limit, unit,
                    verdict(value <= limit));
        std::printf("%-40s %12.2f x   <= %g x: %s\n", qPrintable(ratioLabel.arg(longest).arg(base)), ratio, ratioLimit,
                    verdict(ratio <= ratioLimit));
    };
    // No slower at 10,000 than at 1,000, give or take a tenth for the machine's noise.
    longestAgainst(g_spinMedianMs, 1000, QStringLiteral("spin at %1, median"), QStringLiteral("spin %1 / spin %2"), "ms",
                   0.5, 1.1);
    for (const auto &[length, s] : g_importSeconds) {
        if (length != longest)
            std::printf("%-40s %12.2f s\n", qPrintable(QStringLiteral("import of %1, median").arg(length)), s);
    }
    longestAgainst(g_importSeconds, 5000, QStringLiteral("import of %1, median"), QStringLiteral("import %1 / import %2"), "s",
                   4.0, 2.2);
    for (const auto &[length, s] : g_oracleSeconds) {
        std::printf("%-40s %12.2f s\n", qPrintable(QStringLiteral("straightforward import of %1").arg(length)), s);
        if (g_importSeconds.count(length)) {
            const double speedUp = s / g_importSeconds[length];
            if (length == 5000)
                std::printf("%-40s %12.1f x   >= 20 x: %s\n", "speed-up at 5000", speedUp, verdict(speedUp >= 20.0));
            else
                std::printf("%-40s %12.1f x\n", qPrintable(QStringLiteral("speed-up at %1").arg(length)), speedUp);
        }
    }
    if (g_peakMegabytes > 0.0)
        std::printf("%-40s %11.0f MB   <= 150 MB: %s\n", "peak resident after import of 10000", g_peakMegabytes,
                    verdict(g_peakMegabytes <= 150.0));
}

} // namespace

// The imports first, so that the peak memory they report is the import's alone.
// Long imports: a few rounds, the median of each length kept for the summary.
BENCHMARK(BM_Import)->Iterations(importRounds)->UseManualTime()->Unit(benchmark::kMillisecond);
// One timed spin of each length per iteration, enough of them for a median.
BENCHMARK(BM_Spin)->Iterations(timedSpins)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OracleImport)->Arg(1000)->Arg(5000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The engine traces every job in the debug log; that is noise here.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QString historyPath;
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--history=", 10) == 0)
            historyPath = QString::fromLocal8Bit(argv[i] + 10);
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    loadHistory(historyPath);
    const QString loadBefore = loadAverage();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary(loadBefore);
    return 0;
}
