// Reading a player's methods file into an engine that holds the whole
// catalogue: one pass over the lines, whatever their number.

#include "ktengine.h"
#include "ktuserfiles.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace KT;

namespace {

// range(0) lines of distinct names, each a short list of numbers; range(1) set
// when every name is given twice (the second refused), else each once.
void BM_ImportMethods(benchmark::State &bench)
{
    const int lines = int(bench.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("methods.txt"));
    QByteArray text;
    for (int i = 0; i < lines; ++i) {
        const int name = bench.range(1) ? i / 2 : i;
        text += "Methode " + QByteArray::number(name) + " :" + QByteArray::number(i % 37) + ","
                + QByteArray::number((i + 11) % 37) + "\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        bench.SkipWithError("cannot write the file");
        return;
    }
    file.close();
    KTEngine engine;
    engine.reloadMethods();
    for (auto _ : bench) {
        KTUserMethodsReport report;
        KTUserFiles::loadMethods(engine, path, true, true, &report);
        benchmark::DoNotOptimize(report.added.size());
        bench.counters["methods"] = double(report.added.size());
        bench.counters["leftOut"] = double(report.tooMany + report.refused.size());
    }
    bench.SetItemsProcessed(bench.iterations() * lines);
}
BENCHMARK(BM_ImportMethods)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({50000, 0})
    ->Args({50000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
