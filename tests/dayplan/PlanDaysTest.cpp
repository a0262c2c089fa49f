// Local days as spans of minutes, and the days the tide table serves.
#include "PlanDays.h"
#include "DayPlanTestSupport.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

namespace {

using PlanDays::Date;

TEST(PlanDays, SpansLastAsLongAsTheLocalDay)
{
    struct Case {
        const char* zone;
        Date day;
        int count;
        int64_t minutes;
    };
    for (const Case& c : { Case { DayPlanTest::kVancouver, { 2025, 3, 9 }, 1, 1380 },
             Case { DayPlanTest::kVancouver, { 2025, 11, 2 }, 1, 1500 },
             Case { DayPlanTest::kVancouver, { 2025, 3, 8 }, 3, 3 * 1440 - 60 },
             Case { DayPlanTest::kLordHowe, { 2025, 10, 5 }, 1, 1410 },
             Case { DayPlanTest::kHavana, { 2025, 3, 9 }, 1, 1380 }, Case { "UTC0", { 2024, 2, 28 }, 2, 2880 } }) {
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(PlanDays::DaysFrom(c.day, c.count).Minutes(), c.minutes) << c.zone;
    }
}

TEST(PlanDays, HavanasSkippedMidnightStartsTheDayAtOne)
{
    ScopedTimeZone zone(DayPlanTest::kHavana);
    const PlanDays::Span day = PlanDays::DaysFrom({ 2025, 3, 9 });
    // 2025-03-09 05:00 UTC is 00:00 -05:00, skipped to 01:00 -04:00.
    EXPECT_EQ(PlanDays::SecondsOf(day.first), 1741496400);
    EXPECT_EQ(PlanDays::DateOf(day.first), (Date { 2025, 3, 9 }));
    EXPECT_EQ(PlanDays::DateOf(day.first - 1), (Date { 2025, 3, 8 }));
}

TEST(PlanDays, SameClockTimeOnAnotherDay)
{
    ScopedTimeZone zone(DayPlanTest::kVancouver);
    const int64_t saturday = PlanDays::DaysFrom({ 2025, 3, 8 }).first;
    const int64_t sunday = PlanDays::DaysFrom({ 2025, 3, 9 }).first;
    const int64_t monday = PlanDays::DaysFrom({ 2025, 3, 10 }).first;
    // 15:30 stays 15:30 across the 23-hour day.
    EXPECT_EQ(PlanDays::SameClockTime(saturday + 930, { 2025, 3, 10 }), monday + 930);
    EXPECT_EQ(PlanDays::SameClockTime(monday + 930, { 2025, 3, 9 }), sunday + 870);
    // 02:30 does not happen on the Sunday: the clocks show 03:00 just after the jump.
    EXPECT_EQ(PlanDays::SameClockTime(saturday + 150, { 2025, 3, 9 }), sunday + 120);
    // The last minute of a day stays in its day.
    EXPECT_EQ(PlanDays::SameClockTime(saturday + 1439, { 2025, 3, 9 }), sunday + 1379);
}

TEST(PlanDays, AddDaysCrossesMonthsAndYears)
{
    EXPECT_EQ(PlanDays::AddDays({ 2024, 2, 28 }, 1), (Date { 2024, 2, 29 }));
    EXPECT_EQ(PlanDays::AddDays({ 2025, 12, 31 }, 1), (Date { 2026, 1, 1 }));
    EXPECT_EQ(PlanDays::AddDays({ 2026, 3, 1 }, -1), (Date { 2026, 2, 28 }));
    EXPECT_THROW(PlanDays::DaysFrom({ 2026, 2, 30 }), std::invalid_argument);
}

TEST(PlanDays, TableDaysRunFromTheFirstRowToTheLastChart)
{
    ScopedTimeZone zone("UTC0");
    const Int1Dou1Array& table = DayPlanTest::EmbeddedTable();
    const auto days = PlanDays::TableDays(table);
    ASSERT_TRUE(days);
    EXPECT_EQ(days->first, (Date { 2021, 6, 1 }));
    // The last day has a chart in its first minutes and none at its end.
    const PlanDays::Span last = PlanDays::DaysFrom(days->last);
    EXPECT_EQ(TideCurrent::NumberChartCanada(table, last.end - 1), -1);
    EXPECT_EQ(TideCurrent::NumberChartCanada(table, PlanDays::DaysFrom(PlanDays::AddDays(days->last, 1)).first), -1);
    EXPECT_NE(TideCurrent::NumberChartCanada(table, table.Column1()[table.Column1().size() - 2]), -1);
    EXPECT_EQ(PlanDays::DateOf(table.Column1()[table.Column1().size() - 2]), days->last);
    EXPECT_FALSE(PlanDays::TableDays(Int1Dou1Array()));
}

} // namespace
