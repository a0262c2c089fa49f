// The index from found pages and hand marks, and the texts that report it.
#include "AtlasIndex.h"
#include "AtlasReport.h"

#include <gtest/gtest.h>

namespace {

using AtlasIndex::PagesByChart;
using AtlasIndex::Source;

// "found 1-2 9,10; derived ..." is hard to read in a table: each case lists
// the charts it checks with their expected pages and source.
struct Expect {
    // The chart number, its expected pages, and where those pages came from.
    int chart;
    std::vector<int> pages;
    Source source;
};

// The found pages, the hand marks and the file's page count go into Resolve; only the charts
// listed in expected are checked, along with the total missing count.
struct IndexCase {
    const char* name;
    PagesByChart found;
    PagesByChart marks;
    int pageCount;
    std::vector<Expect> expected;
    int missing;
};

// Lets gtest print a failing case by its name.
void PrintTo(const IndexCase& c, std::ostream* os)
{
    *os << c.name;
}

class Resolve : public testing::TestWithParam<IndexCase> {};

TEST_P(Resolve, GivesEachChartItsPagesAndSource)
{
    const IndexCase& c = GetParam();
    const auto charts = AtlasIndex::Resolve(c.found, c.marks, c.pageCount);
    // Resolve returns one entry for each of the 43 charts, whatever the input.
    ASSERT_EQ(charts.size(), 43u);
    for (const Expect& e : c.expected) {
        const auto& got = AtlasIndex::Of(charts, e.chart);
        EXPECT_EQ(got.chart, e.chart);
        EXPECT_EQ(got.pages, e.pages) << "chart " << e.chart;
        EXPECT_EQ(got.source, e.source) << "chart " << e.chart;
    }
    EXPECT_EQ(AtlasIndex::MissingCount(charts), c.missing);
}

// Gives each chart perChart consecutive pages: from 9 with 2 per chart, chart 1 gets 9,10, chart
// 26 gets 9+2*25=59,60, and chart 43 gets 93,94.
PagesByChart everyChartFrom(int firstPage, int perChart)
{
    PagesByChart pages;
    for (int chart = 1; chart <= 43; ++chart)
        for (int i = 0; i < perChart; ++i)
            pages[chart].push_back(firstPage + perChart * (chart - 1) + i);
    return pages;
}

// Traces: marks at pages 17 and 87 for charts 5 and 40 give (87-17)/35=2 pages per chart, so chart
// 1 starts at 9 and chart 20 at 47. A spacing of 1.5 or of 10 derives nothing. With only 60 pages,
// chart 26 ends at page 60 and charts 27 to 43 are missing, 17 in all. Marks at 47 and 50 give
// chart 20 three pages. A found page 96 in a 95-page file counts as missing.
INSTANTIATE_TEST_SUITE_P(Cases, Resolve,
    testing::Values(
        IndexCase { "all_found", everyChartFrom(9, 2), {}, 95,
            { { 1, { 9, 10 }, Source::Found }, { 26, { 59, 60 }, Source::Found }, { 43, { 93, 94 }, Source::Found } },
            0 },
        IndexCase { "nothing", {}, {}, 95, { { 1, {}, Source::Missing }, { 43, {}, Source::Missing } }, 43 },
        IndexCase { "one_mark_derives_nothing", {}, { { 10, { 27 } } }, 95,
            { { 10, { 27 }, Source::Marked }, { 11, {}, Source::Missing } }, 42 },
        IndexCase { "two_marks_two_pages_apart", {}, { { 1, { 9 } }, { 2, { 11 } } }, 95,
            { { 1, { 9, 10 }, Source::Marked }, { 2, { 11, 12 }, Source::Marked }, { 3, { 13, 14 }, Source::Derived },
                { 26, { 59, 60 }, Source::Derived }, { 43, { 93, 94 }, Source::Derived } },
            0 },
        IndexCase { "marks_far_apart_between_and_before", {}, { { 5, { 17 } }, { 40, { 87 } } }, 95,
            { { 1, { 9, 10 }, Source::Derived }, { 5, { 17, 18 }, Source::Marked }, { 20, { 47, 48 }, Source::Derived },
                { 43, { 93, 94 }, Source::Derived } },
            0 },
        IndexCase { "one_page_per_chart", {}, { { 1, { 3 } }, { 43, { 45 } } }, 50,
            { { 1, { 3 }, Source::Marked }, { 2, { 4 }, Source::Derived }, { 43, { 45 }, Source::Marked } }, 0 },
        IndexCase { "spacing_not_whole", {}, { { 1, { 9 } }, { 3, { 12 } } }, 95,
            { { 1, { 9 }, Source::Marked }, { 2, {}, Source::Missing }, { 3, { 12 }, Source::Marked } }, 41 },
        IndexCase { "spacing_too_wide", {}, { { 1, { 9 } }, { 2, { 19 } } }, 95,
            { { 1, { 9 }, Source::Marked }, { 3, {}, Source::Missing } }, 41 },
        IndexCase { "marks_backwards", {}, { { 1, { 50 } }, { 2, { 40 } } }, 95, { { 3, {}, Source::Missing } }, 41 },
        // A page inserted after chart 20: four marks, each pair keeps its own spacing.
        IndexCase { "four_marks_two_runs", {}, { { 1, { 9 } }, { 20, { 47 } }, { 21, { 50 } }, { 43, { 94 } } }, 96,
            { { 10, { 27, 28 }, Source::Derived }, { 20, { 47, 48, 49 }, Source::Marked },
                { 22, { 52, 53 }, Source::Derived }, { 43, { 94, 95 }, Source::Marked } },
            0 },
        IndexCase { "derived_runs_off_the_end", {}, { { 1, { 9 } }, { 2, { 11 } } }, 60,
            { { 26, { 59, 60 }, Source::Derived }, { 27, {}, Source::Missing } }, 17 },
        IndexCase { "mark_beats_found", { { 26, { 59, 60 } } }, { { 26, { 70 } } }, 95,
            { { 26, { 70 }, Source::Marked } }, 42 },
        IndexCase { "found_beats_derived", { { 3, { 80 } } }, { { 1, { 9 } }, { 2, { 11 } } }, 95,
            { { 3, { 80 }, Source::Found }, { 4, { 15, 16 }, Source::Derived } }, 0 },
        IndexCase { "several_marked_pages_kept_as_given", {}, { { 7, { 30, 32 } } }, 95,
            { { 7, { 30, 32 }, Source::Marked } }, 42 },
        IndexCase { "found_page_beyond_the_file", { { 2, { 96 } } }, {}, 95, { { 2, {}, Source::Missing } }, 43 }),
    [](const testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

// Texts are per page, counting from page 1. Page 2 names two charts and is skipped, so chart 1
// gets pages 3 and 4, and chart 2 gets 5 and 7, including the continued page.
TEST(AtlasIndex, FoundInTextsSkipsPagesThatNameSeveralCharts)
{
    const std::vector<std::string> texts = { "CURRENT ATLAS", "Chart 1 page 4\nChart 2 page 6", "CHART 1", "CHART 1",
        "CHART 2", "nothing", "CHART 2 (continued)" };
    const PagesByChart found = AtlasIndex::FoundInTexts(texts);
    EXPECT_EQ(found, (PagesByChart { { 1, { 3, 4 } }, { 2, { 5, 7 } } }));
}

// A chart entry with its expected report line and its label.
struct TextCase {
    AtlasIndex::ChartPages chart;
    std::string line;
    std::string label;
};

class ReportTexts : public testing::TestWithParam<TextCase> {};

TEST_P(ReportTexts, LineAndLabel)
{
    EXPECT_EQ(AtlasReport::ChartLine(GetParam().chart), GetParam().line);
    EXPECT_EQ(AtlasReport::PageLabel(GetParam().chart), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReportTexts,
    testing::Values(
        TextCase { { 26, { 61, 62 }, Source::Found }, "chart 26: pages 61,62 (found)", "Chart 26: pages 61 and 62" },
        TextCase { { 3, { 12 }, Source::Marked }, "chart 3: pages 12 (marked)", "Chart 3: page 12" },
        TextCase { { 4, { 13, 14, 15 }, Source::Derived }, "chart 4: pages 13,14,15 (derived)",
            "Chart 4: pages 13, 14 and 15" },
        TextCase { { 43, {}, Source::Missing }, "chart 43: missing", "Chart 43: not in the atlas index" }));

// With all charts from one source, the summary gives only that count; mixed sources list all four
// counts, including zero. Here chart 3 is found, 2 charts are marked, and the other 40 are
// derived.
TEST(AtlasReport, SummaryNamesTheKindsPresent)
{
    EXPECT_EQ(AtlasReport::Summary(AtlasIndex::Resolve(everyChartFrom(9, 2), {}, 95)), "43 charts found");
    EXPECT_EQ(AtlasReport::Summary(AtlasIndex::Resolve({}, {}, 95)), "43 missing");
    EXPECT_EQ(AtlasReport::Summary(AtlasIndex::Resolve({ { 3, { 80 } } }, { { 1, { 9 } }, { 2, { 11 } } }, 95)),
        "1 found, 2 marked by hand, 40 derived from the marks, 0 missing");
}

} // namespace
