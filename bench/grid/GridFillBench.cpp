// One fill of the four-week grid (672 chart numbers and 700 cell texts into
// the grid's model) against the bare 672 chart numbers it needs; and a refill
// of the main window's grid with its repaint (offscreen) against repainting
// the same view with the same texts made beforehand. Prints the refill's
// ratio against that floor at the end.
#include "ChartGridModel.h"
#include "ChartGridView.h"
#include "DayRows.h"
#include "EmbeddedTexts.h"
#include "GridFill.h"
#include "LocalDays.h"
#include "LocaleDateFormat.h"
#include "RatioReporter.h"
#include "TideCurrent.h"
#include "TideTable.h"
#include "winMain.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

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

void fillRows(ChartGridModel& grid, const QDateTime& first)
{
    const auto days = DayRows::Starts(first, GridFill::kRows);
    for (int r = 0; r < GridFill::kRows; ++r)
        grid.SetRow(r, GridFill::Row(days[static_cast<size_t>(r)]));
}

void bareChartNumbers(benchmark::State& state)
{
    std::vector<int64_t> minutes;
    for (const QDateTime& day : DayRows::Starts(setUp(), GridFill::kRows))
        for (int64_t m : DayRows::HourMinutes(day))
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
    for (auto _ : state)
        fillRows(grid, first);
    state.SetItemsProcessed(state.iterations() * GridFill::kRows * 24);
}
BENCHMARK(gridFill)->Unit(benchmark::kMicrosecond);

// The main window's own grid, its paint handlers included, drawn into an image.
winMain& window()
{
    static winMain* const w = [] {
        setUp();
        auto* made = new winMain;
        made->show();
        return made;
    }();
    return *w;
}

void repaint(ChartGridView& view, QImage& image)
{
    view.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void gridRefillRepainted(benchmark::State& state)
{
    ChartGridView& view = *window().lbCurrentChart;
    const QDateTime first = setUp();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        fillRows(view.Model(), first);
        repaint(view, image);
    }
}
BENCHMARK(gridRefillRepainted)->Unit(benchmark::kMicrosecond);

// The floor: the same view and the same texts, every chart number and date made beforehand.
void precomputedRepainted(benchmark::State& state)
{
    ChartGridView& view = *window().lbCurrentChart;
    const auto days = DayRows::Starts(setUp(), GridFill::kRows);
    std::vector<GridFill::RowTexts> rows;
    for (const QDateTime& day : days)
        rows.push_back(GridFill::Row(day));
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (int r = 0; r < GridFill::kRows; ++r)
            view.Model().SetRow(r, rows[static_cast<size_t>(r)]);
        repaint(view, image);
    }
}
BENCHMARK(precomputedRepainted)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The grid is drawn offscreen: no display needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (const double ratio = reporter.CpuRatio("gridRefillRepainted", "precomputedRepainted"))
        std::printf("gridRefillRepainted / precomputedRepainted (processor time): %.2f\n", ratio);
    return 0;
}
