// The facade's work on the user-interface thread, with the whole roulette
// catalogue, a few methods switched on and a 10,000-result history:
//   BM_RefreshAfterSpin  everything the interface thread runs after one spin
//                        (items to play, keypad, summary, money, method
//                        configuration, played list), per spin
//   BM_PasteHistory      addPlayedItemsString of 10,000 results: the longest
//                        time the interface thread is kept busy at once while
//                        the engine's threads import them
//   BM_MethodListsAfterSpin/0  one spin's refresh of the method list and of the
//                        five filtered lists as the facade sets them up (the
//                        pro list by "Score Total"), on their own
//   BM_MethodListsAfterSpin/1  the same with the pro list by "Score Tend. Plus"
//                        and the quick list by score, both keeping the played
//                        methods in place (active isolate)
//   BM_ChartBuild        a chart of a method with 10,000 history entries
//
//   bench_wrapper [benchmark options]

#include "uicolourgroups.h"
#include "uifilteredmethodlistmodel.h"
#include "uimethodchartmodel.h"
#include "uimethodlistmodel.h"
#include "uiwrapper.h"

#include "ktengine.h"
#include "ktmethod.h"
#include "ktmethodstate.h"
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
#include <memory>
#include <vector>

namespace {

constexpr int historyLength = KT::KTEngine::maxPlayedValues;

double g_refreshMedianMs = 0;
double g_longestBlockMs = 0;
double g_listMedianMs[2] = {};
double g_chartMedianMs = 0;

QList<int> seededHistory(int length)
{
    QRandomGenerator random(20240611);
    QList<int> values;
    for (int i = 0; i < length; ++i)
        values << int(random.bounded(37));
    return values;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/// An engine as the program has it, with a few methods on.
struct Game {
    KT::KTEngine engine;
    std::unique_ptr<UIWrapper> wrapper;

    Game()
    {
        engine.setConcurrent(true);
        engine.reloadMethods();
        KT::KTUserFiles::loadUserMontantes(engine);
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
    g_refreshMedianMs = median(times);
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

/// The engine with its history, and the lists as the facade makes them.
struct Lists {
    KT::KTEngine engine;
    std::unique_ptr<UIMethodListModel> list;
    std::vector<std::unique_ptr<UIFilteredMethodListModel>> filtered;

    explicit Lists(bool isolate)
    {
        engine.setConcurrent(true);
        engine.reloadMethods();
        engine.playValues(seededHistory(historyLength - 200)).waitForFinished();
        list = std::make_unique<UIMethodListModel>(&engine, methodColors());
        const auto add = [&](int visible, int sortType) {
            auto model = std::make_unique<UIFilteredMethodListModel>(list.get());
            model->setVisibleFilterEnabled(visible);
            model->setSortType(sortType);
            filtered.push_back(std::move(model));
            return filtered.back().get();
        };
        UIFilteredMethodListModel *pro = add(1, isolate ? 13 : 2);
        add(0, 2)->setSubTypeFilter(KT::KTMethodSubType::purpleperso4);
        add(0, 18);
        UIFilteredMethodListModel *quick = add(2, isolate ? 20 : 19);
        add(4, 18);
        pro->setActiveIsolateEnabled(isolate);
        quick->setActiveIsolateEnabled(isolate);
        // A few methods played, at their places in the lists.
        for (int row : {0, 3, 7}) {
            const QModelIndex index = pro->index(row, 0);
            engine.setMethodActive(pro->data(index, UIMethodListModel::MethodIdRole).toInt(), true);
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

void BM_MethodListsAfterSpin(benchmark::State &state)
{
    const bool isolate = state.range(0) == 1;
    Lists lists(isolate);
    QRandomGenerator random(7);
    std::vector<double> times;
    for (auto _ : state) {
        lists.engine.playValue(int(random.bounded(37))).waitForFinished();
        QElapsedTimer timer;
        timer.start();
        // The queued refresh, then the list statistics it queues in turn.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000);
    }
    g_listMedianMs[isolate] = median(times);
    state.counters["median_ms"] = g_listMedianMs[isolate];
    state.counters["pro_rows"] = double(lists.filtered.front()->rowCount());
}
BENCHMARK(BM_MethodListsAfterSpin)->Arg(0)->Arg(1)->UseManualTime()->Iterations(101)->Unit(benchmark::kMillisecond);

void BM_ChartBuild(benchmark::State &state)
{
    KT::KTEngine engine;
    engine.setConcurrent(true);
    engine.reloadMethods();
    engine.playValues(seededHistory(historyLength)).waitForFinished();
    // An even-money method: it plays every spin.
    int id = -1;
    qsizetype entries = 0;
    engine.forEachState([&](KT::KTMethodState &s) {
        if (s.method()->name() == u"1 - Rouge") {
            id = s.method()->methodId();
            entries = s.history().size();
        }
    });
    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        UIMethodChartModel chart(&engine, id, false);
        benchmark::DoNotOptimize(chart.profitValues().size());
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000);
    }
    g_chartMedianMs = median(times);
    state.counters["median_ms"] = g_chartMedianMs;
    state.counters["entries"] = double(entries);
}
BENCHMARK(BM_ChartBuild)->UseManualTime()->Iterations(101)->Unit(benchmark::kMillisecond);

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
    const char *lists[] = {"method lists after a spin (Score Total)", "method lists after a spin (isolate, score)"};
    for (int i = 0; i < 2; ++i)
        std::printf("%-46s %7.2f ms   < 5 ms: %s\n", lists[i], g_listMedianMs[i], g_listMedianMs[i] < 5 ? "ok" : "MISSED");
    std::printf("%-46s %7.2f ms   < 2 ms: %s\n", "chart of a method with 10,000 entries", g_chartMedianMs,
                g_chartMedianMs < 2 ? "ok" : "MISSED");
    return 0;
}
