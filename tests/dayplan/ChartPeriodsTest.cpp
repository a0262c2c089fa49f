// Whole days against chart selection minute by minute: every minute's chart
// is the chart of the period it falls in, every period starts with a new
// chart, and each carries the group and band of its first minute.
#include "ChartPeriods.h"
#include "DayPlanTestSupport.h"
#include "PlanDays.h"
#include "RecordingReporter.h"
#include "TidePhase.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

namespace {

using PlanDays::Date;

// zone is either a POSIX rule string or a zone name. minutes is the expected length of the local
// day, for example 1380 for a day that skips an hour.
struct DayCase {
    const char* name;
    const char* zone;
    Date day;
    int64_t minutes; // the day's length
};

void PrintTo(const DayCase& c, std::ostream* os)
{
    *os << c.name;
}

// Checks the periods of `span` against every minute; returns the number of failures.
int checkAgainstEveryMinute(const Int1Dou1Array& table, const PlanDays::Span& span)
{
    // Periods are built once for the whole span and then checked against each minute of it.
    const auto periods = ChartPeriods::Of(table, span);
    int failures = 0;
    // An empty result returns one failure so the caller's check for zero fails too.
    EXPECT_FALSE(periods.empty());
    if (periods.empty())
        return 1;
    // The first period starts at the span's start even where that minute has no chart.
    EXPECT_EQ(periods.front().from, span.first);
    for (size_t i = 0; i < periods.size(); ++i) {
        const auto& p = periods[i];
        // A period runs until the next one starts. The last period runs to the span's end.
        const int64_t end = i + 1 < periods.size() ? periods[i + 1].from : span.end;
        EXPECT_LT(p.from, end);
        if (i > 0) {
            // Neighbouring periods must differ in chart, so each period is a maximal run of one
            // chart.
            EXPECT_NE(p.chart, periods[i - 1].chart) << "at " << p.from;
        }
        // The group and band must be those of the period's first minute. A period with no phase
        // there, such as chart -1, carries no group.
        const auto phase = TidePhase::At(table, p.from);
        EXPECT_EQ(p.group.has_value(), phase.has_value());
        if (phase) {
            EXPECT_EQ(*p.group, phase->group);
            EXPECT_EQ(p.band, phase->band);
        }
        // Every minute is compared. All mismatches are counted, but only the first five are
        // reported.
        for (int64_t m = p.from; m < end; ++m)
            if (TideCurrent::NumberChartCanada(table, m) != p.chart && ++failures <= 5)
                ADD_FAILURE() << "minute " << m << ": chart " << TideCurrent::NumberChartCanada(table, m)
                              << ", period from " << p.from << " says " << p.chart;
    }
    return failures;
}

class PeriodsOfADay : public testing::TestWithParam<DayCase> {};

TEST_P(PeriodsOfADay, HoldEveryMinutesChart)
{
    const DayCase& c = GetParam();
    RecordingScope recording;
    ScopedTimeZone zone(c.zone);
    // The span is the local day's minutes in the zone set just above.
    const PlanDays::Span span = PlanDays::DaysFrom(c.day);
    EXPECT_EQ(span.Minutes(), c.minutes);
    EXPECT_EQ(checkAgainstEveryMinute(DayPlanTest::EmbeddedTable(), span), 0);
    EXPECT_TRUE(recording.recorder.messages.empty());
}

// The cases include clock changes of an hour and of half an hour, a skipped local midnight, and
// days at and beyond both ends of the table, in a zone with clock changes and in UTC.
INSTANTIATE_TEST_SUITE_P(Days, PeriodsOfADay,
    testing::Values(DayCase { "vancouver_summer", DayPlanTest::kVancouver, { 2025, 7, 15 }, 1440 },
        DayCase { "vancouver_spring_forward", DayPlanTest::kVancouver, { 2025, 3, 9 }, 1380 },
        DayCase { "vancouver_fall_back", DayPlanTest::kVancouver, { 2025, 11, 2 }, 1500 },
        DayCase { "vancouver_table_start", DayPlanTest::kVancouver, { 2021, 6, 1 }, 1440 },
        DayCase { "vancouver_table_end", DayPlanTest::kVancouver, { 2027, 5, 28 }, 1440 },
        DayCase { "vancouver_after_table", DayPlanTest::kVancouver, { 2027, 5, 29 }, 1440 },
        DayCase { "utc_table_start", "UTC0", { 2021, 6, 1 }, 1440 },
        DayCase { "utc_before_table", "UTC0", { 2021, 5, 31 }, 1440 },
        DayCase { "utc_table_end", "UTC0", { 2027, 5, 28 }, 1440 },
        DayCase { "lord_howe_half_hour_back", DayPlanTest::kLordHowe, { 2025, 4, 6 }, 1470 },
        DayCase { "lord_howe_half_hour_forward", DayPlanTest::kLordHowe, { 2025, 10, 5 }, 1410 },
        DayCase { "havana_skipped_midnight", DayPlanTest::kHavana, { 2025, 3, 9 }, 1380 },
        DayCase { "havana_fall_back", DayPlanTest::kHavana, { 2025, 11, 2 }, 1500 }),
    [](const testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

// The zones by name, on every day whose length is not 24 hours, whatever
// rules the machine's zone data holds for them.
class ClockChangeDays : public testing::TestWithParam<const char*> {};

TEST_P(ClockChangeDays, HoldEveryMinutesChart)
{
    RecordingScope recording;
    ScopedTimeZone zone(GetParam());
    const auto days = PlanDays::TableDays(DayPlanTest::EmbeddedTable());
    ASSERT_TRUE(days);
    int changeDays = 0;
    // Walks every day the table serves. Ordinary 1440-minute days are skipped, except the first
    // and the last.
    for (Date d = days->first; d <= days->last; d = PlanDays::AddDays(d, 1)) {
        const PlanDays::Span span = PlanDays::DaysFrom(d);
        if (span.Minutes() == 1440 && d != days->first && d != days->last)
            continue;
        ++changeDays;
        EXPECT_EQ(checkAgainstEveryMinute(DayPlanTest::EmbeddedTable(), span), 0)
            << d.year << "-" << d.month << "-" << d.day;
    }
    // Over the table's years each zone must show at least two days that are not 24 hours long.
    EXPECT_GE(changeDays, 2);
    EXPECT_TRUE(recording.recorder.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Zones, ClockChangeDays,
    testing::Values("America/Vancouver", "Australia/Lord_Howe", "America/Havana"),
    [](const testing::TestParamInfo<const char*>& info) {
        // Makes the parameter a valid test name by replacing each non-alphanumeric character. For
        // example, "America/Vancouver" becomes "America_Vancouver".
        std::string name = info.param;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// A run of days has the periods of its days joined, less the repeats where
// a day begins with the chart the day before ended with.
TEST(Periods, OfSeveralDaysAreThoseOfEachDayJoined)
{
    ScopedTimeZone zone(DayPlanTest::kVancouver);
    const Int1Dou1Array& table = DayPlanTest::EmbeddedTable();
    std::vector<ChartPeriods::Period> joined;
    // Builds the joined list one day at a time. A day's first period is dropped when it repeats
    // the chart of the previous day's last period.
    for (Date d { 2025, 3, 7 }; d <= Date { 2025, 3, 11 }; d = PlanDays::AddDays(d, 1))
        for (const auto& p : ChartPeriods::Of(table, PlanDays::DaysFrom(d)))
            if (joined.empty() || joined.back().chart != p.chart)
                joined.push_back(p);
    // A five-day span must give the same periods as the five single days joined.
    EXPECT_EQ(ChartPeriods::Of(table, PlanDays::DaysFrom({ 2025, 3, 7 }, 5)), joined);
}

TEST(Periods, IndexAtFindsThePeriodInForce)
{
    const std::vector<ChartPeriods::Period> periods { { 100, 5, std::nullopt, 0 }, { 130, 6, std::nullopt, 0 },
        { 190, 7, std::nullopt, 0 } };
    // IndexAt gives the last period starting at or before the minute, so 129 gives 0 and 130 gives
    // 1. A minute before the first period still gives 0. An empty list gives -1.
    EXPECT_EQ(ChartPeriods::IndexAt(periods, 50), 0);
    EXPECT_EQ(ChartPeriods::IndexAt(periods, 100), 0);
    EXPECT_EQ(ChartPeriods::IndexAt(periods, 129), 0);
    EXPECT_EQ(ChartPeriods::IndexAt(periods, 130), 1);
    EXPECT_EQ(ChartPeriods::IndexAt(periods, 5000), 2);
    EXPECT_EQ(ChartPeriods::IndexAt({}, 100), -1);
}

TEST(Periods, OutsideTheTableOnePeriodWithoutAChart)
{
    ScopedTimeZone zone("UTC0");
    // Days wholly before the table give one chartless period with no group, and NoChart reports
    // that.
    const auto periods = ChartPeriods::Of(DayPlanTest::EmbeddedTable(), PlanDays::DaysFrom({ 2020, 1, 1 }, 3));
    ASSERT_EQ(periods.size(), 1u);
    EXPECT_EQ(periods[0].chart, -1);
    EXPECT_FALSE(periods[0].group);
    EXPECT_TRUE(ChartPeriods::NoChart(periods));
    // A span whose first and end are equal has no minutes and so no periods.
    EXPECT_TRUE(ChartPeriods::Of(DayPlanTest::EmbeddedTable(), { 100, 100 }).empty());
}

} // namespace
