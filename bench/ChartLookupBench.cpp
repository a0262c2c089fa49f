// What one chart number costs: NumberChartCanada for every minute of a day
// against a bare std::upper_bound over the same table times, and loading the
// whole tide text. Prints the ratio of the two lookups at the end.
//   build/<folder>/bench/korvale_lookup_bench
#include "RatioReporter.h"
#include "TideCurrent.h"
#include "TideTableFixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

constexpr int64_t kMinutesPerDay = 1440;

int64_t firstMidnight()
{
    const int64_t first = tideTable().Get1(0);
    return first - first % kMinutesPerDay + 30 * kMinutesPerDay;
}

void numberChartEveryMinuteOfADay(benchmark::State& state)
{
    const Int1Dou1Array& table = tideTable();
    const int64_t start = firstMidnight();
    for (auto _ : state)
        for (int64_t m = 0; m < kMinutesPerDay; ++m)
            benchmark::DoNotOptimize(TideCurrent::NumberChartCanada(table, start + m));
    state.SetItemsProcessed(state.iterations() * kMinutesPerDay);
}
BENCHMARK(numberChartEveryMinuteOfADay)->Unit(benchmark::kMicrosecond);

// The floor: the same search over a plain vector of the times, no checks, no rule.
void upperBoundEveryMinuteOfADay(benchmark::State& state)
{
    const Int1Dou1Array& table = tideTable();
    std::vector<int64_t> times;
    for (int64_t i = 0; i <= table.LastRowIndex(); ++i)
        times.push_back(table.Get1(i));
    const int64_t start = firstMidnight();
    for (auto _ : state)
        for (int64_t m = 0; m < kMinutesPerDay; ++m)
            benchmark::DoNotOptimize(std::upper_bound(times.begin(), times.end(), start + m));
    state.SetItemsProcessed(state.iterations() * kMinutesPerDay);
}
BENCHMARK(upperBoundEveryMinuteOfADay)->Unit(benchmark::kMicrosecond);

void loadTideText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TideTable::Load(TIDE_TEXT));
    state.SetItemsProcessed(state.iterations() * (tideTable().LastRowIndex() + 1));
}
BENCHMARK(loadTideText)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double ratio = reporter.CpuRatio("numberChartEveryMinuteOfADay", "upperBoundEveryMinuteOfADay"))
        std::cout << "NumberChartCanada / std::upper_bound (CPU time): " << ratio << "\n";
    benchmark::Shutdown();
    return 0;
}
