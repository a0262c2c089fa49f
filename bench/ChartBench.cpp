// The chart for every hour of four weeks, as the grid and each PDF page ask for it.
#include "TideCurrent.h"
#include "TideTableFixture.h"

#include <benchmark/benchmark.h>

namespace {

void chartsForFourWeeks(benchmark::State& state)
{
    const Int1Dou1Array& table = tideTable();
    // Four weeks from a midnight a month into the table.
    const int64_t first = table.Get1(0) - table.Get1(0) % 1440 + 30 * 1440;
    for (auto _ : state) {
        for (int64_t day = 0; day < 28; ++day)
            for (int64_t hour = 1; hour <= 24; ++hour)
                benchmark::DoNotOptimize(TideCurrent::NumberChartCanada(table, first + day * 1440 + 60 * hour));
    }
    state.SetItemsProcessed(state.iterations() * 28 * 24);
}
BENCHMARK(chartsForFourWeeks)->Unit(benchmark::kMicrosecond);

} // namespace
