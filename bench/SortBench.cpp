// Int1Dou1Array::Sort on the full tide table, in three starting orders, and
// its growth against a sort by neighbour swaps (the quadratic way).
#include "Int1Dou1Array.h"
#include "TideTableFixture.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

enum Order { Ascending, Descending, Shuffled };

// The first `rows` rows of the tide table in the given order.
Int1Dou1Array startingTable(int64_t rows, Order order)
{
    const Int1Dou1Array& tide = tideTable();
    Int1Dou1Array table;
    for (int64_t i = 0; i < rows && i <= tide.LastRowIndex(); ++i)
        table.AddRow(tide.Get1(i), tide.Get2(i));
    if (order == Descending)
        table.Reverse();
    if (order == Shuffled) {
        std::mt19937_64 random(8438);
        for (int64_t i = table.LastRowIndex(); i > 0; --i)
            table.Swap(i, std::uniform_int_distribution<int64_t>(0, i)(random));
    }
    return table;
}

void sortFullTable(benchmark::State& state, Order order)
{
    const Int1Dou1Array start = startingTable(tideTable().LastRowIndex() + 1, order);
    for (auto _ : state) {
        state.PauseTiming();
        Int1Dou1Array table = start;
        state.ResumeTiming();
        table.Sort();
        benchmark::DoNotOptimize(table.Get1(0));
    }
    state.SetItemsProcessed(state.iterations() * (start.LastRowIndex() + 1));
}

BENCHMARK_CAPTURE(sortFullTable, ascending, Ascending)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sortFullTable, descending, Descending)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sortFullTable, shuffled, Shuffled)->Unit(benchmark::kMicrosecond);

// Growth with the number of rows, against the quadratic way below.
void sortShuffled(benchmark::State& state)
{
    const Int1Dou1Array start = startingTable(state.range(0), Shuffled);
    for (auto _ : state) {
        state.PauseTiming();
        Int1Dou1Array table = start;
        state.ResumeTiming();
        table.Sort();
        benchmark::DoNotOptimize(table.Get1(0));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(sortShuffled)
    ->RangeMultiplier(2)
    ->Range(512, 8192)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMicrosecond);

// The quadratic way: each row appended and moved down into place by swaps.
void sortByNeighbourSwaps(benchmark::State& state)
{
    const Int1Dou1Array start = startingTable(state.range(0), Shuffled);
    for (auto _ : state) {
        Int1Dou1Array table;
        for (int64_t row = 0; row <= start.LastRowIndex(); ++row) {
            table.AddRow(start.Get1(row), start.Get2(row));
            table.PutMeInOrder(row);
        }
        benchmark::DoNotOptimize(table.Get1(0));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(sortByNeighbourSwaps)
    ->RangeMultiplier(2)
    ->Range(512, 4096)
    ->Complexity(benchmark::oNSquared)
    ->Unit(benchmark::kMicrosecond);

} // namespace
