// Which chart a page's text names.
#include "ChartLabels.h"

#include <gtest/gtest.h>

namespace {

struct LabelCase {
    const char* name;
    std::string text;
    std::optional<int> chart;
};

void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChartOfPage : public testing::TestWithParam<LabelCase> {};

TEST_P(ChartOfPage, NamesTheOneChartOrNone)
{
    // A chart comes back only when the text names exactly one chart number from 1 to 43.
    EXPECT_EQ(ChartLabels::ChartOfPage(GetParam().text), GetParam().chart);
}

// Out-of-range and decimal numbers, a word inside another word, and two different charts give
// none; the same chart named twice still counts as one.
INSTANTIATE_TEST_SUITE_P(Labels, ChartOfPage,
    testing::Values(LabelCase { "heading", "CHART 26\nJuan de Fuca Strait", 26 },
        LabelCase { "lower_case", "chart 7 ", 7 }, LabelCase { "hash", "Chart #12", 12 },
        LabelCase { "number_word", "Chart No. 43", 43 }, LabelCase { "french", "CARTE 5", 5 },
        LabelCase { "split_words", "CHART\n9\n", 9 }, LabelCase { "label_twice", "CHART 3 ... CHART 3 (continued)", 3 },
        LabelCase { "first_chart", "CHART 1", 1 }, LabelCase { "beyond_last", "CHART 44", std::nullopt },
        LabelCase { "zero", "CHART 0", std::nullopt }, LabelCase { "year", "Chart 2026 edition", std::nullopt },
        LabelCase { "decimal", "chart 2.5 knots", std::nullopt },
        LabelCase { "word_inside_another", "Flowchart 12", std::nullopt },
        LabelCase { "no_number", "Find the chart number for the time", std::nullopt },
        LabelCase { "two_charts", "CHART 4 see also CHART 5", std::nullopt }, LabelCase { "empty", "", std::nullopt }),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST(ChartLabels, TheSelectionDiagramNamesEveryChart)
{
    std::string diagram = "Chart selection diagram\n";
    for (int chart = 1; chart <= 43; ++chart)
        diagram += "CHART " + std::to_string(chart) + "\n";
    // Named lists all 43 charts, while ChartOfPage refuses a page that names more than one.
    EXPECT_EQ(ChartLabels::Named(diagram).size(), 43u);
    EXPECT_EQ(ChartLabels::ChartOfPage(diagram), std::nullopt);
}

} // namespace
