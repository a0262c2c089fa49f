/*
 * Tests TideCurrent, which finds the chart number for a moment in a tide table. Column 1 of an
 * Int1Dou1Array holds minutes and column 2 a signed range. PrecedingSlack finds the row whose
 * phase contains the minute, GroupOf and BandOf classify the row's range and the minutes elapsed
 * since that row, and WhichChartCanada maps group and band to a chart. NumberChartCanada chains
 * the search and the mapping, either on a given table or on one installed with UseTable. The
 * search is checked against a std::upper_bound reference on varied spacings, and every band
 * boundary of every group is enumerated.
 */
#include "TideCurrent.h"
#include "PublishedTideText.h"
#include "RecordingReporter.h"
#include "TideTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

struct ChartCase {
    double range;
    int64_t minutes;
    int64_t chart;
};

class WhichChart : public testing::TestWithParam<ChartCase> {};

TEST_P(WhichChart, GroupAndBand)
{
    EXPECT_EQ(TideCurrent::WhichChartCanada(GetParam().range, GetParam().minutes), GetParam().chart)
        << "range " << GetParam().range << ", " << GetParam().minutes << " min";
}

// Every band boundary (29/30, 89/90, ..., 389/390) in every group, with each
// group's boundary ranges: 2.4 is medium, 1.2 and 0 are small rising, -2.4
// is medium falling and -1.5 small falling.
std::vector<ChartCase> boundaryCases()
{
    struct Group {
        double range;
        // charts[k] is the chart for band k + 1. Medium groups repeat their chart for bands 7 and
        // 8, and small ones for bands 6 to 8.
        std::array<int64_t, 8> charts;
    };
    const std::vector<Group> groups = {
        { 2.41, { 1, 2, 3, 4, 5, 6, 7, 8 } },
        { 5.09, { 1, 2, 3, 4, 5, 6, 7, 8 } },
        { 2.4, { 9, 10, 11, 12, 13, 14, 15, 15 } },
        { 1.21, { 9, 10, 11, 12, 13, 14, 15, 15 } },
        { 1.2, { 16, 17, 18, 19, 20, 21, 21, 21 } },
        { 0.0, { 16, 17, 18, 19, 20, 21, 21, 21 } },
        { -2.41, { 22, 23, 24, 25, 26, 27, 28, 29 } },
        { -4.65, { 22, 23, 24, 25, 26, 27, 28, 29 } },
        { -2.4, { 30, 31, 32, 33, 34, 35, 36, 36 } },
        { -1.51, { 30, 31, 32, 33, 34, 35, 36, 36 } },
        { -1.5, { 37, 38, 39, 40, 41, 42, 43, 43 } },
        { -0.01, { 37, 38, 39, 40, 41, 42, 43, 43 } },
    };
    std::vector<ChartCase> cases;
    for (const auto& g : groups) {
        cases.push_back({ g.range, 0, g.charts[0] });
        cases.push_back({ g.range, -5, g.charts[0] }); // negative elapsed time is band 1
        for (int band = 1; band < 8; ++band) {
            // The band boundaries are 30, 90, 150, ... 390 minutes, so bound - 1 is the last
            // minute of band `band` and bound the first of the next.
            const int64_t bound = 30 + 60 * (band - 1);
            cases.push_back({ g.range, bound - 1, g.charts[band - 1] });
            cases.push_back({ g.range, bound, g.charts[band] });
        }
        cases.push_back({ g.range, 2000, g.charts[7] });
        // The farthest instants either way stay in the first and last band.
        cases.push_back({ g.range, std::numeric_limits<int64_t>::max(), g.charts[7] });
        cases.push_back({ g.range, std::numeric_limits<int64_t>::min() + 1, g.charts[0] });
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(
    EveryBoundary, WhichChart, testing::ValuesIn(boundaryCases()), [](const testing::TestParamInfo<ChartCase>& info) {
        // e.g. "Range_m1_51_At_90min": readable in ctest's list.
        std::string range = std::to_string(info.param.range);
        for (char& c : range)
            c = c == '-' ? 'm' : c == '.' ? '_' : c;
        // Negative minutes become "m" followed by the magnitude, since gtest names cannot hold a
        // minus sign.
        const std::string minutes
            = info.param.minutes < 0 ? "m" + std::to_string(-info.param.minutes) : std::to_string(info.param.minutes);
        // Appending info.index keeps each generated name unique whatever the range text becomes.
        return "Range_" + range + "_At_" + minutes + "min_" + std::to_string(info.index);
    });

// A small table whose search paths are easy to follow: four high/low waters
// 100 minutes apart. Rows 0 to 2 are searchable; row 3 only closes row 2's phase.
Int1Dou1Array fixture()
{
    Int1Dou1Array t;
    t.AddRow(1000, -1.54);
    t.AddRow(1100, 0.25);
    t.AddRow(1200, -3.0);
    t.AddRow(1300, 2.0);
    return t;
}

struct SlackCase {
    const char* name;
    int64_t minutes;
    int64_t row;
};

class PrecedingSlackSearch : public testing::TestWithParam<SlackCase> {};

TEST_P(PrecedingSlackSearch, FindsRow)
{
    RecordingScope scope;
    const auto table = fixture();
    // The answer is the row whose phase holds the minute, or -1, and the test also requires that
    // no report is raised.
    EXPECT_EQ(TideCurrent::PrecedingSlack(table, GetParam().minutes), GetParam().row);
    EXPECT_TRUE(scope.recorder.messages.empty()) << "an instant outside the table is no error";
}

// A minute after row 2, the second-to-last row, already gives -1, as does the last row's own
// minute: only minutes up to the second-to-last row's time are found.
INSTANTIATE_TEST_SUITE_P(TideCurrent, PrecedingSlackSearch,
    testing::Values(SlackCase { "BeforeRow0", 999, -1 }, SlackCase { "AtRow0", 1000, 0 },
        SlackCase { "InsideRow0", 1099, 0 }, SlackCase { "AtProbedRow1", 1100, 1 }, SlackCase { "InsideRow1", 1150, 1 },
        SlackCase { "AtSecondToLastRow", 1200, 2 }, SlackCase { "AfterSecondToLastRow", 1201, -1 },
        SlackCase { "AtLastRow", 1300, -1 }, SlackCase { "AfterLastRow", 5000, -1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TideCurrent, TablesWithFewerThanTwoRowsAnswerMinusOne)
{
    // An empty table or a single row has no phase at all. With two rows, only row 0's exact minute
    // is inside the searchable span.
    Int1Dou1Array empty;
    EXPECT_EQ(TideCurrent::PrecedingSlack(empty, 0), -1);
    Int1Dou1Array one;
    one.AddRow(10, 1.0);
    EXPECT_EQ(TideCurrent::PrecedingSlack(one, 10), -1);
    Int1Dou1Array two;
    two.AddRow(10, 1.0);
    two.AddRow(20, -1.0);
    EXPECT_EQ(TideCurrent::PrecedingSlack(two, 10), 0);
    EXPECT_EQ(TideCurrent::PrecedingSlack(two, 20), -1);
}

TEST(TideCurrent, SearchFindsEveryRowOfALargerTable)
{
    Int1Dou1Array t;
    // 101 rows 7 minutes apart; 1006 + 7i is the last minute before row i + 1.
    for (int64_t i = 0; i < 101; ++i)
        t.AddRow(1000 + 7 * i, i % 2 ? 1.0 : -1.0);
    for (int64_t i = 0; i < 99; ++i) {
        EXPECT_EQ(TideCurrent::PrecedingSlack(t, 1000 + 7 * i), i);
        EXPECT_EQ(TideCurrent::PrecedingSlack(t, 1006 + 7 * i), i);
    }
    // Row 99 is the second-to-last row, so its own minute is found, but one minute later is
    // already outside the span.
    EXPECT_EQ(TideCurrent::PrecedingSlack(t, 1000 + 7 * 99), 99);
    EXPECT_EQ(TideCurrent::PrecedingSlack(t, 1001 + 7 * 99), -1);
}

// What the search must answer: the last row at or before the minute among all
// rows but the final one, or -1.
int64_t precedingByUpperBound(const std::vector<int64_t>& times, int64_t minutes)
{
    // Reference answer. For example, with times {1000, 1100, 1200, 1300} and minute 1150,
    // upper_bound over the first three times finds index 2 (1200), and minus one gives row 1.
    if (times.size() < 2 || minutes < times.front() || minutes > times[times.size() - 2])
        return -1;
    return std::upper_bound(times.begin(), times.end() - 1, minutes) - times.begin() - 1;
}

// Mismatches at each row's minute and the minutes either side; the first few are reported.
int mismatchesAtRowEdges(const std::vector<int64_t>& times)
{
    // Only column 1 matters to the search, so every range is 1.0.
    Int1Dou1Array table;
    for (const int64_t t : times)
        table.AddRow(t, 1.0);
    int failures = 0;
    for (const int64_t t : times)
        for (const int64_t d : { -1, 0, 1 }) {
            // Skips the minute before int64_t's minimum and after its maximum, which cannot be
            // formed without overflow.
            if ((d < 0 && t == std::numeric_limits<int64_t>::min())
                || (d > 0 && t == std::numeric_limits<int64_t>::max()))
                continue;
            const int64_t m = t + d;
            const int64_t got = TideCurrent::PrecedingSlack(table, m);
            // Every mismatch is counted, but only the first five are printed to keep the output
            // short.
            if (got != precedingByUpperBound(times, m) && ++failures <= 5)
                ADD_FAILURE() << times.size() << " rows, minute " << m << ": row " << got << ", upper_bound says "
                              << precedingByUpperBound(times, m);
        }
    return failures;
}

TEST(TideCurrent, SearchAgreesWithUpperBoundAtEveryRowEdge)
{
    RecordingScope scope;
    // The published table gives realistic, unevenly spaced times.
    const auto published = TideTable::Load(PUBLISHED_TIDE_TEXT);
    const auto column = published->Column1();
    EXPECT_EQ(mismatchesAtRowEdges({ column.begin(), column.end() }), 0) << "the published table";

    // Rows far from evenly spaced: dense then sparse, sparse then dense, and a
    // burst in the middle, so the first guess misses on either side.
    std::vector<int64_t> denseThenSparse, sparseThenDense, burst;
    // Each list is strictly increasing: 400 rows 2 apart then 100 rows 1000 apart, the reverse of
    // that, and a run of 100 rows 1 apart between rows 500 apart.
    for (int64_t i = 0; i < 500; ++i) {
        denseThenSparse.push_back(i < 400 ? i * 2 : 800 + (i - 400) * 1000);
        sparseThenDense.push_back(i < 100 ? i * 1000 : 100000 + (i - 100) * 2);
        burst.push_back(i < 200 ? i * 500 : i < 300 ? 100000 + (i - 200) : 100100 + (i - 300) * 500);
    }
    EXPECT_EQ(mismatchesAtRowEdges(denseThenSparse), 0);
    EXPECT_EQ(mismatchesAtRowEdges(sparseThenDense), 0);
    EXPECT_EQ(mismatchesAtRowEdges(burst), 0);

    // Every small size, with uneven gaps.
    for (size_t n = 2; n <= 70; ++n) {
        std::vector<int64_t> times;
        for (size_t i = 0; i < n; ++i)
            times.push_back(static_cast<int64_t>(i * i * 3 + (i % 3) * 7));
        EXPECT_EQ(mismatchesAtRowEdges(times), 0) << n << " rows";
    }

    // Times spanning the whole 64-bit range.
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    constexpr int64_t highest = std::numeric_limits<int64_t>::max();
    // Neighbouring rows here can lie nearly 2^63 apart, and first to last spans more than one
    // int64_t difference can hold.
    EXPECT_EQ(mismatchesAtRowEdges({ lowest, lowest + 1, -5, 0, 7, highest - 2, highest - 1, highest }), 0);
    EXPECT_TRUE(scope.recorder.messages.empty());
}

TEST(TideCurrent, NumberChartCombinesSearchAndRule)
{
    RecordingScope scope;
    const auto table = fixture();
    // Fixture trace: 1000 is row 0 (-1.54, falling medium) in band 1, giving 30. 1090 is 90
    // minutes in, band 3, giving 32. 1100 is row 1 (0.25, rising small), giving 16, and 1160 is 60
    // minutes later, giving 17. 1200 is row 2 (-3.0, falling large), giving 22.
    const std::vector<std::pair<int64_t, int64_t>> cases = {
        { 999, -1 }, { 1000, 30 }, { 1029, 30 }, { 1030, 31 }, { 1090, 32 }, // falling, medium
        { 1100, 16 }, { 1160, 17 }, // rising, small
        { 1200, 22 }, { 1201, -1 }, { 1300, -1 }, // falling, large; past the end
    };
    for (const auto& [minutes, chart] : cases)
        EXPECT_EQ(TideCurrent::NumberChartCanada(table, minutes), chart) << minutes;
    EXPECT_TRUE(scope.recorder.messages.empty());
}

TEST(TideCurrent, GlobalTableIsUsedOnceSet)
{
    // With no global table installed the answer is -1. The table is cleared again at the end so
    // that later tests do not inherit it.
    TideCurrent::UseTable(nullptr);
    EXPECT_EQ(TideCurrent::NumberChartCanada(1000), -1);
    TideCurrent::UseTable(std::make_shared<Int1Dou1Array>(fixture()));
    EXPECT_EQ(TideCurrent::NumberChartCanada(1000), 30);
    EXPECT_EQ(TideCurrent::PrecedingSlack(1150), 1);
    TideCurrent::UseTable(nullptr);
}

} // namespace

namespace {

TEST(TideCurrent, GroupsAreNamedByDirectionAndSize)
{
    // A range is large beyond 2.4, medium beyond 1.2, and otherwise small, with 0.0 counted as
    // rising. On the falling side, below -2.4 is large, below -1.5 is medium, and the rest up to 0
    // is small.
    const std::vector<std::pair<double, std::string>> cases
        = { { 2.41, "rising large" }, { 2.4, "rising medium" }, { 1.21, "rising medium" }, { 1.2, "rising small" },
              { 0.0, "rising small" }, { -0.01, "falling small" }, { -1.5, "falling small" },
              { -1.51, "falling medium" }, { -2.4, "falling medium" }, { -2.41, "falling large" } };
    for (const auto& [range, name] : cases) {
        const TideCurrent::Group group = TideCurrent::GroupOf(range);
        EXPECT_EQ(TideCurrent::GroupName(group), name) << range;
        EXPECT_EQ(TideCurrent::IsFalling(group), range < 0.0) << range;
    }
}

TEST(TideCurrent, BandsAndTheirBoundsInHours)
{
    // Band 1 also takes negative elapsed times, and band 8 has no upper end.
    const std::vector<std::pair<int64_t, int>> bands = { { -5, 1 }, { 29, 1 }, { 30, 2 }, { 89, 2 }, { 90, 3 },
        { 329, 6 }, { 330, 7 }, { 389, 7 }, { 390, 8 }, { 2000, 8 } };
    for (const auto& [minutes, band] : bands)
        EXPECT_EQ(TideCurrent::BandOf(minutes), band) << minutes;
    // A band's bounds in hours are its minute boundaries divided by 60: band 3 runs from 90 to 150
    // minutes, 1.5 to 2.5 hours. Band 1 has no lower bound and band 8 no upper bound.
    EXPECT_EQ(TideCurrent::BandLowerHours(1), std::nullopt);
    EXPECT_EQ(TideCurrent::BandUpperHours(1), 0.5);
    EXPECT_EQ(TideCurrent::BandLowerHours(3), 1.5);
    EXPECT_EQ(TideCurrent::BandUpperHours(3), 2.5);
    EXPECT_EQ(TideCurrent::BandLowerHours(8), 6.5);
    EXPECT_EQ(TideCurrent::BandUpperHours(8), std::nullopt);
}

} // namespace
