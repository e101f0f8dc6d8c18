// Cost of one spin for a method state as its history grows.

#include "ktmethodstate.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

using namespace KT;

namespace {

std::unique_ptr<KTMethodState> makeState(KTBetItemID item, KTMethodType type)
{
    auto method = std::make_unique<KTMethod>(QStringLiteral("bench"), type, KTMethodSubType::none);
    method->setItems({item});
    return std::make_unique<KTMethodState>(std::move(method), 0, 0.0);
}

// One live spin on a history of range(0) results. Each recorded result is then
// withdrawn, untimed, so that the length stays put; with `timeWithdrawal` the
// withdrawal is timed instead (it recounts the history: linear in its length).
void spinAtLength(benchmark::State &bench, KTBetItemID item, KTMethodType type, bool timeWithdrawal = false)
{
    const int length = int(bench.range(0));
    auto state = makeState(item, type);
    KTGameSnapshot game;
    QRandomGenerator random(42);
    for (int i = 0; i < length; ++i) {
        game.results.append(random.bounded(37));
        state->addResult(game.results.last(), -1, game);
    }
    const int value = random.bounded(37);
    for (auto _ : bench) {
        if (timeWithdrawal)
            bench.PauseTiming();
        game.results.append(value);
        state->addResult(value, -1, game);
        game.results.removeLast();
        if (timeWithdrawal)
            bench.ResumeTiming();
        else
            bench.PauseTiming();
        state->removeResult(value, game);
        if (!timeWithdrawal)
            bench.ResumeTiming();
    }
    bench.SetLabel(timeWithdrawal ? "withdraw" : "record");
}

void BM_SpinStraightNumber(benchmark::State &bench)
{
    spinAtLength(bench, KTBetItemID::N17, KTMethodType::plein);
}

void BM_SpinDozen(benchmark::State &bench)
{
    spinAtLength(bench, KTBetItemID::DZ2, KTMethodType::douz);
}

void BM_WithdrawDozen(benchmark::State &bench)
{
    spinAtLength(bench, KTBetItemID::DZ2, KTMethodType::douz, true);
}

// Importing a whole history into one method, from scratch.
void BM_ImportHistory(benchmark::State &bench)
{
    const int length = int(bench.range(0));
    QRandomGenerator random(7);
    KTGameSnapshot game;
    for (int i = 0; i < length; ++i)
        game.results.append(random.bounded(37));
    for (auto _ : bench) {
        auto state = makeState(KTBetItemID::DZ2, KTMethodType::douz);
        for (int i = 0; i < length; ++i)
            state->addResult(game.results[i], i, game);
        benchmark::DoNotOptimize(state->wins());
    }
}

} // namespace

BENCHMARK(BM_SpinStraightNumber)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpinDozen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WithdrawDozen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportHistory)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
