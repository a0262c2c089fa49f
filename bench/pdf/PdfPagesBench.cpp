// Writing every page of the widest range the dialog allows (2021-06-05 to
// 2027-05-27: 2183 days, 78 files) against a baseline that draws the same
// primitives with cairo from numbers and texts made beforehand and lets
// cairo write each file directly. The ratio printed at the end is what chart
// selection, text formatting and the safe file replacement add.
#include "ChartTablePdf.h"
#include "EmbeddedTexts.h"
#include "LocaleDateFormat.h"
#include "PageRenderer.h"
#include "PageSheet.h"
#include "PdfFonts.h"
#include "RatioReporter.h"
#include "RecordingCanvas.h"
#include "TideCurrent.h"
#include "TideTable.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The first and last day and the output folder that every benchmark here shares.
struct Range {
    QDateTime first;
    QDateTime last;
    fs::path folder;
};

// Vancouver time, US English, the compiled-in table, an empty output folder.
const Range& range()
{
    // The initialiser runs once. Setting the time zone and locale makes the dates and texts the
    // same in every run, and later calls return the same Range.
    static const Range r = [] {
        setenv("TZ", "America/Vancouver", 1);
        tzset();
        LocaleDateFormat::SetLocale("en_US");
        TideCurrent::UseTable(TideTable::Load(TIDE_TEXT));
        // mkdtemp fills in the XXXXXX in place and creates the folder. Every timed benchmark
        // writes into it, so failure aborts.
        char folder[] = "/tmp/korvale-pdf-bench-XXXXXX";
        if (!mkdtemp(folder))
            std::abort();
        return Range { QDate(2021, 6, 5).startOfDay(), QDate(2027, 5, 27).startOfDay(), folder };
    }();
    return r;
}

// Peak resident memory: reset the high-water mark, read it back afterwards.
void resetPeakMemory()
{
    // On Linux, writing 5 to clear_refs resets VmHWM, the peak resident size, so the peak read
    // later covers only this benchmark.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Finds the line that starts with the key and a colon. The value is in kB, and stod skips the
// leading spaces and stops at " kB": "VmHWM:   204800 kB" gives 200.0. A missing key gives 0.
double statusMiB(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0;
}

void reportPages(benchmark::State& state, int64_t pages, double startMiB)
{
    state.counters["pages"] = static_cast<double>(pages);
    // kIsIterationInvariantRate multiplies by the iterations and divides by the time, and kInvert
    // flips that rate into seconds per page.
    state.counters["per_page"] = benchmark::Counter(
        static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_MiB"] = statusMiB("VmHWM");
    // The peak since the reset, less the resident size measured just before the timed loop.
    state.counters["peak_above_start_MiB"] = statusMiB("VmHWM") - startMiB;
}

void writeAllPages(benchmark::State& state)
{
    const Range& r = range();
    // The folder, a callable that returns the fixed string "bench", and the chart lookup from the
    // loaded table.
    const ChartTablePdf::Options options { r.folder.string(), [] { return std::string("bench"); },
        [](int64_t minutes) { return TideCurrent::NumberChartCanada(minutes); } };
    resetPeakMemory();
    const double startMiB = statusMiB("VmRSS");
    int64_t pages = 0;
    for (auto _ : state)
        pages = static_cast<int64_t>(ChartTablePdf::WritePages(r.first, r.last, options).size());
    reportPages(state, pages, startMiB);
}

// The same pages as lists of primitives, with every chart number and text made.
std::vector<std::vector<DrawCall>> recordedPages()
{
    const Range& r = range();
    std::vector<std::vector<DrawCall>> pages;
    const auto chartAt = [](int64_t minutes) { return TideCurrent::NumberChartCanada(minutes); };
    for (const ChartPages::Page& page : ChartPages::BuildPages(r.first, r.last, chartAt)) {
        RecordingCanvas canvas;
        PageRenderer::Draw(PageSheets::SheetOf(page), canvas);
        pages.push_back(std::move(canvas.calls));
    }
    return pages;
}

void replay(cairo_t* cr, const std::vector<DrawCall>& calls, cairo_font_face_t* face)
{
    cairo_set_font_face(cr, face);
    for (const DrawCall& call : calls) {
        cairo_set_source_rgb(cr, call.colour.r / 255.0, call.colour.g / 255.0, call.colour.b / 255.0);
        cairo_set_line_width(cr, call.penWidth);
        cairo_set_font_size(cr, call.fontSize);
        if (call.kind == DrawCall::Fill) {
            cairo_rectangle(cr, call.x, call.y, call.width, call.height);
            cairo_fill(cr);
        } else if (call.kind == DrawCall::Line) {
            cairo_move_to(cr, call.x, call.y);
            // For a Line, width and height hold the end point, not a size.
            cairo_line_to(cr, call.width, call.height);
            cairo_stroke(cr);
        } else {
            cairo_move_to(cr, call.x, call.y);
            cairo_show_text(cr, call.text.c_str());
        }
    }
}

void baselinePrimitives(benchmark::State& state)
{
    const Range& r = range();
    const std::vector<std::vector<DrawCall>> pages = recordedPages();
    // The font is loaded once, outside the timing, so the loop measures only drawing and writing.
    PdfFonts fonts;
    cairo_font_face_t* face = fonts.Face(PageRenderer::kFontFamily);
    resetPeakMemory();
    const double startMiB = statusMiB("VmRSS");
    for (auto _ : state) {
        for (size_t k = 0; k < pages.size(); ++k) {
            // The files are named baseline1.pdf, baseline2.pdf and so on, and are overwritten on
            // each iteration.
            const std::string path = (r.folder / ("baseline" + std::to_string(k + 1) + ".pdf")).string();
            cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 800, 600);
            // The metadata is the same fixed text for every file.
            cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "6/5/21");
            cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT, "KorvaleTidalCurrent");
            cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_AUTHOR, "Dravelin");
            cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Korvale");
            cairo_t* cr = cairo_create(surface);
            replay(cr, pages[k], face);
            // The context is destroyed first, then cairo_surface_finish writes the file to disk,
            // and only then is the surface released.
            cairo_destroy(cr);
            cairo_surface_finish(surface);
            cairo_surface_destroy(surface);
        }
    }
    reportPages(state, static_cast<int64_t>(pages.size()), startMiB);
}

// The parts the baseline leaves out, alone: chart selection for every cell,
// then the date texts of every page.
void chartSelectionOnly(benchmark::State& state)
{
    const Range& r = range();
    const auto chartAt = [](int64_t minutes) { return TideCurrent::NumberChartCanada(minutes); };
    for (auto _ : state)
        benchmark::DoNotOptimize(ChartPages::BuildPages(r.first, r.last, chartAt));
}

void pageTextsOnly(benchmark::State& state)
{
    const Range& r = range();
    // Every cell gets chart 1, so this measures only building the sheets and titles, not chart
    // lookup.
    const auto pages = ChartPages::BuildPages(r.first, r.last, [](int64_t) { return int64_t { 1 }; });
    for (auto _ : state)
        for (const ChartPages::Page& page : pages) {
            benchmark::DoNotOptimize(PageSheets::SheetOf(page));
            benchmark::DoNotOptimize(PageSheets::Title(page.start));
        }
}

BENCHMARK(chartSelectionOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(pageTextsOnly)->Unit(benchmark::kMillisecond);

// Wall time: flushing each page to disk costs waiting, not processor time.
BENCHMARK(baselinePrimitives)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(writeAllPages)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Ratios are printed only when both benchmarks ran, since a --benchmark_filter can leave one
    // out.
    if (reporter.wall.count("writeAllPages") && reporter.wall.count("baselinePrimitives")) {
        std::printf("writeAllPages / baselinePrimitives: wall %.2f, processor %.2f\n",
            reporter.wall["writeAllPages"] / reporter.wall["baselinePrimitives"],
            reporter.cpu["writeAllPages"] / reporter.cpu["baselinePrimitives"]);
    }
    // Removes the folder with every file written into it. If no benchmark ran, this call to
    // range() is what creates the folder.
    fs::remove_all(range().folder);
    return 0;
}
