// The phase behind a minute's chart, on a four-row table: a rising large
// phase, a falling small one, then a closing row.
#include "TidePhase.h"
#include "RecordingReporter.h"
#include "TideTable.h"

#include <gtest/gtest.h>

namespace {

using TideCurrent::Group;

// One minute's expectations. row, slack and next are the row index, that row's time and the
// following row's time. range keeps the row's sign. elapsed is the number of minutes since slack.
// band and chart are what both TidePhase and NumberChartCanada must give.
struct PhaseCase {
    const char* name;
    int64_t minutes;
    int64_t row, slack, next;
    double range;
    Group group;
    int64_t elapsed;
    int band;
    int64_t chart;
    bool beginsHigh;
};

// Makes gtest print a case by its name alone instead of dumping every field.
void PrintTo(const PhaseCase& c, std::ostream* os)
{
    *os << c.name;
}

class PhaseAt : public testing::TestWithParam<PhaseCase> {};

TEST_P(PhaseAt, ReadsTheRowBeforeAndTheRowAfter)
{
    RecordingScope recording;
    // The fourth row only closes the third row's phase. Minutes from 1800 on therefore fall in the
    // last phase, which the second test shows is usable for its first minute only.
    const auto table = TideTable::Load("1000\t2.5\n1400\t-0.8\n1800\t3.0\n2200\t-1.0");
    const PhaseCase& c = GetParam();
    const auto phase = TidePhase::At(*table, c.minutes);
    ASSERT_TRUE(phase);
    EXPECT_EQ(phase->row, c.row);
    EXPECT_EQ(phase->slack, c.slack);
    EXPECT_EQ(phase->next, c.next);
    EXPECT_DOUBLE_EQ(phase->range, c.range);
    EXPECT_EQ(phase->group, c.group);
    EXPECT_EQ(phase->elapsed, c.elapsed);
    EXPECT_EQ(phase->band, c.band);
    EXPECT_EQ(phase->chart, c.chart);
    // Ties the phase's chart to the standalone chart lookup, so the two paths cannot drift apart.
    EXPECT_EQ(phase->chart, TideCurrent::NumberChartCanada(*table, c.minutes));
    EXPECT_EQ(phase->BeginsAtHighWater(), c.beginsHigh);
    EXPECT_TRUE(recording.recorder.messages.empty());
}

// Example: 1030 is 30 minutes after the slack at 1000, so the band and chart are 2. 1399 is 399
// minutes in, giving band 8. At 1400 the range -0.8 makes the phase falling small, with chart 37,
// and it begins at high water.
INSTANTIATE_TEST_SUITE_P(Minutes, PhaseAt,
    testing::Values(PhaseCase { "first_row", 1000, 0, 1000, 1400, 2.5, Group::RisingLarge, 0, 1, 1, false },
        PhaseCase { "band_two", 1030, 0, 1000, 1400, 2.5, Group::RisingLarge, 30, 2, 2, false },
        PhaseCase { "last_minute_of_phase", 1399, 0, 1000, 1400, 2.5, Group::RisingLarge, 399, 8, 8, false },
        PhaseCase { "falling_small", 1400, 1, 1400, 1800, -0.8, Group::FallingSmall, 0, 1, 37, true },
        PhaseCase { "last_usable_minute", 1800, 2, 1800, 2200, 3.0, Group::RisingLarge, 0, 1, 1, false }),
    [](const testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });

// 999 lies before the first row. 1801 is already past the last usable minute. 2200 is the closing
// row itself. An empty table has no phase at any minute.
TEST(PhaseAt, NoneWhereTheChartIsMinusOne)
{
    RecordingScope recording;
    const auto table = TideTable::Load("1000\t2.5\n1400\t-0.8\n1800\t3.0\n2200\t-1.0");
    for (const int64_t minutes : { int64_t { 999 }, int64_t { 1801 }, int64_t { 2200 }, int64_t { 5000 } })
        EXPECT_FALSE(TidePhase::At(*table, minutes)) << minutes;
    EXPECT_FALSE(TidePhase::At(Int1Dou1Array(), 1000));
    EXPECT_TRUE(recording.recorder.messages.empty());
}

} // namespace
