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

// (a) Live spins onto a history of range(0) results: the results up to
// range(0) - spins are imported untimed, then each timed iteration plays the next
// result with playValue, as the keypad does, so the last spin brings the history
// to range(0) results (the engine refuses any further one).
constexpr int timedSpins = 21;

void BM_Spin(benchmark::State &bench)
{
    const int length = int(bench.range(0));
    auto engine = makeEngine();
    engine->playValues(firstResults(length - timedSpins)).waitForFinished();

    std::vector<double> times;
    int next = length - timedSpins;
    for (auto _ : bench) {
        QElapsedTimer timer;
        timer.start();
        engine->playValue(g_history[next++]).waitForFinished();
        const double elapsed = seconds(timer);
        bench.SetIterationTime(elapsed);
        times.push_back(elapsed);
    }
    std::sort(times.begin(), times.end());
    g_spinMedianMs[length] = times[times.size() / 2] * 1000.0;
    bench.counters["methods"] = g_methodCount;
}

// (b) Importing range(0) results with playValues into a fresh game.
void BM_Import(benchmark::State &bench)
{
    const int length = int(bench.range(0));
    const QList<int> results = firstResults(length);
    auto engine = makeEngine();
    double best = 0.0;
    for (auto _ : bench) {
        bench.PauseTiming();
        engine->restart(true, true).waitForFinished();
        bench.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        engine->playValues(results).waitForFinished();
        const double elapsed = seconds(timer);
        bench.SetIterationTime(elapsed);
        best = best == 0.0 ? elapsed : std::min(best, elapsed);
    }
    g_importSeconds[length] = best;
    if (length == longest) {
        g_peakMegabytes = peakResidentMegabytes();
        bench.counters["peak_MB"] = g_peakMegabytes;
    }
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
    if (g_spinMedianMs.count(1000) && g_spinMedianMs.count(longest)) {
        const double at10k = g_spinMedianMs[longest];
        const double ratio = at10k / g_spinMedianMs[1000];
        std::printf("%-40s %11.2f ms   <= 5 ms: %s\n", "spin at 10000, median", at10k, verdict(at10k <= 5.0));
        std::printf("%-40s %12.2f x   <= 1.5 x: %s\n", "spin 10000 / spin 1000", ratio, verdict(ratio <= 1.5));
    }
    for (const auto &[length, s] : g_importSeconds) {
        if (length != longest)
            std::printf("%-40s %12.2f s\n", qPrintable(QStringLiteral("import of %1").arg(length)), s);
    }
    if (g_importSeconds.count(5000) && g_importSeconds.count(longest)) {
        const double at10k = g_importSeconds[longest];
        const double ratio = at10k / g_importSeconds[5000];
        std::printf("%-40s %12.2f s   <= 20 s: %s\n", "import of 10000", at10k, verdict(at10k <= 20.0));
        std::printf("%-40s %12.2f x   <= 2.2 x: %s\n", "import 10000 / import 5000", ratio, verdict(ratio <= 2.2));
    }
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
        std::printf("%-40s %11.0f MB   <= 700 MB: %s\n", "peak resident after import of 10000", g_peakMegabytes,
                    verdict(g_peakMegabytes <= 700.0));
}

} // namespace

// One timed spin per iteration, enough of them for a median.
BENCHMARK(BM_Spin)->Arg(1000)->Arg(5000)->Arg(longest)->Iterations(timedSpins)->UseManualTime()->Unit(benchmark::kMillisecond);
// Long imports: a couple of runs each, the best one kept for the summary.
BENCHMARK(BM_Import)->Arg(1000)->Arg(5000)->Arg(longest)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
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
