// One fill of the four-week grid (672 chart numbers and 700 cell texts into
// the grid's model) against the bare 672 chart numbers it needs. Compare the
// two times: their ratio is the cost of the dates, texts and model updates.
#include "ChartGridModel.h"
#include "EmbeddedTexts.h"
#include "GridFill.h"
#include "LocalDays.h"
#include "LocaleDateFormat.h"
#include "TideCurrent.h"
#include "TideTable.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

namespace
{

// Vancouver time, US English, the compiled-in table; four weeks from 1 July 2022.
QDateTime setUp()
{
    static const bool ready = [] {
        setenv("TZ", "America/Vancouver", 1);
        tzset();
        LocaleDateFormat::SetLocale("en_US");
        TideCurrent::UseTable(TideTable::Load(TIDE_TEXT));
        return true;
    }();
    (void)ready;
    return LocalDays::Midnight(QDate(2022, 7, 1));
}

void bareChartNumbers(benchmark::State& state)
{
    std::vector<int64_t> minutes;
    for (const QDateTime& day : GridFill::DayStarts(setUp()))
        for (int64_t m : GridFill::HourMinutes(day))
            minutes.push_back(m);
    for (auto _ : state) {
        for (int64_t m : minutes)
            benchmark::DoNotOptimize(TideCurrent::NumberChartCanada(m));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(minutes.size()));
}
BENCHMARK(bareChartNumbers)->Unit(benchmark::kMicrosecond);

void gridFill(benchmark::State& state)
{
    const QDateTime first = setUp();
    ChartGridModel grid;
    for (int r = 0; r < GridFill::kRows; ++r)
        grid.AddRow({});
    for (auto _ : state) {
        const auto days = GridFill::DayStarts(first);
        for (int r = 0; r < GridFill::kRows; ++r)
            grid.SetRow(r, GridFill::Row(days[static_cast<size_t>(r)]));
    }
    state.SetItemsProcessed(state.iterations() * GridFill::kRows * 24);
}
BENCHMARK(gridFill)->Unit(benchmark::kMicrosecond);

} // namespace
