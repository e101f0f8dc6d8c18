// The facade's work on the user-interface thread, with the whole roulette
// catalogue, a few methods switched on and a 10,000-result history:
//   BM_RefreshAfterSpin  everything the interface thread runs after one spin
//                        (items to play, keypad, summary, money, method
//                        configuration, played list), per spin
//   BM_PasteHistory      addPlayedItemsString of 10,000 results: the longest
//                        time the interface thread is kept busy at once while
//                        the engine's threads import them
//
//   bench_wrapper [benchmark options]

#include "uiwrapper.h"

#include "ktengine.h"
#include "ktuserfiles.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int historyLength = KT::KTEngine::maxPlayedValues;

double g_refreshMedianMs = 0;
double g_longestBlockMs = 0;

QList<int> seededHistory(int length)
{
    QRandomGenerator random(20240611);
    QList<int> values;
    for (int i = 0; i < length; ++i)
        values << int(random.bounded(37));
    return values;
}

/// An engine as the program has it, with a few methods on.
struct Game {
    KT::KTEngine engine;
    std::unique_ptr<UIWrapper> wrapper;

    Game()
    {
        engine.setConcurrent(true);
        engine.reloadMethods();
        KT::KTUserFiles::loadMontantes(engine);
        wrapper = std::make_unique<UIWrapper>(nullptr);
        for (const char *name : {"1 - Rouge", "2 - Noir", "3 - Pair"}) {
            const int id = wrapper->getMethodId(QString::fromLatin1(name));
            if (id >= 0)
                engine.setMethodActive(id, true);
        }
        const int own = KT::KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Bench"), {1, 5, 9, 14, 20, 27, 33});
        engine.setMethodActive(own, true);
        QCoreApplication::processEvents();
    }
};

void BM_RefreshAfterSpin(benchmark::State &state)
{
    Game game;
    game.engine.playValues(seededHistory(historyLength - 200)).waitForFinished();
    QCoreApplication::processEvents();
    QRandomGenerator random(7);
    std::vector<double> times;
    for (auto _ : state) {
        game.engine.playValue(int(random.bounded(37))).waitForFinished();
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::processEvents(); // the queued refreshes of this spin
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000);
    }
    std::sort(times.begin(), times.end());
    g_refreshMedianMs = times[times.size() / 2];
    state.counters["median_ms"] = g_refreshMedianMs;
    state.counters["played"] = double(game.engine.playedValues().size());
}
BENCHMARK(BM_RefreshAfterSpin)->UseManualTime()->Iterations(101)->Unit(benchmark::kMillisecond);

void BM_PasteHistory(benchmark::State &state)
{
    Game game;
    QString text;
    for (const int value : seededHistory(historyLength))
        text += QString::number(value) + u'\n';
    QJSEngine js;
    const QJSValue progress = js.evaluate(QStringLiteral("(function (done, total) { return true; })"));
    for (auto _ : state) {
        game.engine.restart(true, true).waitForFinished();
        QCoreApplication::processEvents();
        bool finished = false;
        game.wrapper->addPlayedItemsString(text, progress);
        QElapsedTimer whole;
        whole.start();
        double longest = 0;
        // Every turn of this loop is what the event loop would run at once.
        while (!finished) {
            QElapsedTimer slice;
            slice.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            longest = std::max(longest, double(slice.nsecsElapsed()) / 1e6);
            finished = game.engine.playedValues().size() == historyLength;
            if (!finished)
                QThread::msleep(1);
        }
        // The refresh after the last result.
        QThread::msleep(20);
        QElapsedTimer slice;
        slice.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, double(slice.nsecsElapsed()) / 1e6);
        state.SetIterationTime(double(whole.nsecsElapsed()) / 1e9);
        g_longestBlockMs = std::max(g_longestBlockMs, longest);
    }
    state.counters["longest_block_ms"] = g_longestBlockMs;
}
BENCHMARK(BM_PasteHistory)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nSummary (whole roulette catalogue, %d-result history)\n", historyLength);
    std::printf("%-46s %10s   %s\n", "measure", "value", "target");
    std::printf("%-46s %7.2f ms   <= 2 ms: %s\n", "refresh after one spin, median", g_refreshMedianMs,
                g_refreshMedianMs <= 2 ? "ok" : "MISSED");
    std::printf("%-46s %7.2f ms   <= 50 ms: %s\n", "pasting 10,000 results, longest busy time", g_longestBlockMs,
                g_longestBlockMs <= 50 ? "ok" : "MISSED");
    return 0;
}
