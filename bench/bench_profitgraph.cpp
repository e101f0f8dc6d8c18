// The profit graph's redraw, off screen:
//   BM_GraphRepaint  a 10,000-value series in a 430-pixel item: layout, spline,
//                    triangulation and the scene-graph geometry filled (what the
//                    render thread then uploads as it is)
//   BM_Earcut        the triangulation alone of a 2,000-point ring from the
//                    graph's own layout
//
//   bench_profitgraph [benchmark options]

#include "ktearcut.h"
#include "ktprofitgraph.h"
#include "ktprofitgraphlayout.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSGNode>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Times the profit graph's repaint and its triangulation on their own, with manual timing, and
// keeps the median of each in file-level globals that main prints against targets once every
// benchmark has run. The repaint benchmark keeps one scene-graph root and appends one value before
// each timed paint, so every measurement is a redraw of a tree that already exists. Both
// benchmarks build their data from the same seeded walk, so every run measures the same input.
double g_repaintMedianMs = 0;
double g_earcutMedianMs = 0;

// A fixed seed gives the same walk on every run. Each step adds a value from -36 to 36, because
// the upper bound is exclusive, to a running sum: steps 5 then -3 give 5, 2.
QList<int> profitWalk(int count)
{
    QRandomGenerator random(20240611);
    QList<int> values;
    int value = 0;
    for (int i = 0; i < count; ++i)
        values << (value += random.bounded(-36, 37));
    return values;
}

// Takes the vector by value, so sorting leaves the caller's copy as it is. It needs at least one
// time. With 201 iterations, index 100 is the exact middle.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The item's redraw, called as the render thread does.
class Graph : public KTProfitGraph
{
public:
    // Makes the protected updatePaintNode callable here, with a null second argument.
    QSGNode *paint(QSGNode *old) { return updatePaintNode(old, nullptr); }
};

void BM_GraphRepaint(benchmark::State &state)
{
    Graph graph;
    graph.setSize({430, 200});
    graph.setValueMin(-100);
    graph.setValueMax(100);
    graph.setColor(Qt::white);
    graph.setFillColor(Qt::darkGreen);
    graph.setValues(profitWalk(10000));
    // The first paint is untimed and builds the node tree. The unique_ptr owns that tree, and each
    // timed paint passes it back in as the old node.
    std::unique_ptr<QSGNode> root(graph.paint(nullptr));
    QRandomGenerator random(7);
    std::vector<double> times;
    for (auto _ : state) {
        graph.appendValue(graph.values().constLast() + random.bounded(-36, 37)); // the next spin
        QElapsedTimer timer;
        timer.start();
        graph.paint(root.get());
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        // With UseManualTime, only the paint counts, not the appended value.
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000);
    }
    g_repaintMedianMs = median(times);
    state.counters["median_ms"] = g_repaintMedianMs;
    state.counters["vertices"] = double(graph.layout().points.size());
}
BENCHMARK(BM_GraphRepaint)->UseManualTime()->Iterations(201)->Unit(benchmark::kMillisecond);

void BM_Earcut(benchmark::State &state)
{
    KT::KTGraphInput in;
    in.width = 1996;
    in.height = 200;
    in.values = profitWalk(2000);
    // The ring is laid out once, outside the loop, so only earcut is timed.
    const std::vector<KT::KTRingPoint> ring = KT::layoutGraph(in).points;
    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(KT::earcut(ring).size());
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000);
    }
    g_earcutMedianMs = median(times);
    state.counters["median_ms"] = g_earcutMedianMs;
    state.counters["points"] = double(ring.size());
}
BENCHMARK(BM_Earcut)->UseManualTime()->Iterations(201)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Printed after Shutdown, from the medians the benchmarks left in the globals.
    std::printf("\nSummary\n%-52s %8s   %s\n", "measure", "value", "target");
    std::printf("%-52s %5.3f ms   < 2 ms: %s\n", "repaint, 10,000 values in 430 pixels", g_repaintMedianMs,
                g_repaintMedianMs < 2 ? "ok" : "MISSED");
    std::printf("%-52s %5.3f ms   < 1 ms: %s\n", "triangulation of a 2,000-point ring", g_earcutMedianMs,
                g_earcutMedianMs < 1 ? "ok" : "MISSED");
    return 0;
}
