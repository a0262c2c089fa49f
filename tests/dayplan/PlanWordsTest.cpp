// The day plan's words and its clock: the explanation of a minute carries
// the fields of --explain, the summary every water and period, and the time
// axis every local hour and clock change.
#include "PlanWords.h"
#include "DayClock.h"
#include "DayPlanTestSupport.h"
#include "LocaleDateFormat.h"
#include "TideTable.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

namespace {

// 2025-01-01 00:00 UTC in minutes since 2000: a low water, then a high
// water 2.5 m up at 06:20, a low water 0.8 m down at 13:00 and a high water
// at 19:20 that only closes the table.
constexpr int64_t kNewYear = 13150080;

// Expected texts are built with the same formatter PlanWords uses, so the tests do not hang on the
// locale's exact time format.
std::string at(int64_t minute)
{
    return LocaleDateFormat::ShortTime(static_cast<double>(PlanDays::SecondsOf(minute)));
}

class PlanWordsTest : public testing::Test {
protected:
    // Sets the locale before each test, and the fixture's zone is UTC, so local minutes equal
    // table minutes.
    void SetUp() override { LocaleDateFormat::SetLocale("en_US"); }
    ScopedTimeZone zone { "UTC0" };
    // The rows fall at kNewYear, +380, +780 and +1160. The last row only closes the phase of the
    // third.
    std::shared_ptr<Int1Dou1Array> table
        = TideTable::Load("13150080\t2.5\n13150460\t-0.8\n13150860\t3.0\n13151240\t-1.0");
};

TEST_F(PlanWordsTest, ExplanationGivesTheFieldsOfExplain)
{
    // 270 minutes after the low water, the 2.5 m rise is a large rising phase. 270 minutes is 4 h
    // 30 min, which starts the 4.5 to 5.5 h band and gives chart 6.
    EXPECT_EQ(PlanWords::Explanation(*table, kNewYear + 270),
        (std::vector<std::string> { "Chart 6 at " + at(kNewYear + 270) + ".",
            "Rising tide since low water at " + at(kNewYear) + "; high water next at " + at(kNewYear + 380) + ".",
            "Range 2.50 m: rising large.", "4 h 30 min (270 minutes) since low water: band 4.5 to 5.5 h." }));
    // 45 minutes after the high water at +380, the 0.8 m fall is small and lies in the 0.5 to 1.5
    // h band.
    const auto falling = PlanWords::Explanation(*table, kNewYear + 380 + 45);
    EXPECT_EQ(falling[1],
        "Falling tide since high water at " + at(kNewYear + 380) + "; low water next at " + at(kNewYear + 780) + ".");
    EXPECT_EQ(falling[2], "Range 0.80 m: falling small.");
    EXPECT_EQ(falling[3], "45 min (45 minutes) since high water: band 0.5 to 1.5 h.");
    // A minute before the table gives a single line instead of the four fields.
    EXPECT_EQ(PlanWords::Explanation(*table, kNewYear - 1),
        std::vector<std::string> { "No chart at " + at(kNewYear - 1) + ": the tide table does not reach this time." });
}

TEST_F(PlanWordsTest, TimesOnAnotherDayCarryTheirDate)
{
    // A minute on the reference minute's day gives the time alone. A minute on the previous day
    // also carries its date.
    EXPECT_EQ(PlanWords::TimeText(kNewYear + 60, kNewYear + 600), at(kNewYear + 60));
    EXPECT_EQ(PlanWords::TimeText(kNewYear - 60, kNewYear + 600), "Dec 31, 2024, " + at(kNewYear - 60));
}

TEST_F(PlanWordsTest, SummaryNamesEveryWaterAndPeriod)
{
    const PlanDays::Span day = PlanDays::DaysFrom({ 2025, 1, 1 });
    // Heights build up from 0.0 by each row's range: 0.0, then 2.5, then 2.5 - 0.8 = 1.7, then 1.7
    // + 3.0 = 4.7.
    const std::string summary = PlanWords::DaySummary(TideCurve::Of(*table, day), ChartPeriods::Of(*table, day));
    // rfind from position 0 checks that the summary starts with this text.
    EXPECT_EQ(summary.rfind("Low water " + at(kNewYear) + " (0.0 m), high water " + at(kNewYear + 380)
                      + " (2.5 m), low water " + at(kNewYear + 780) + " (1.7 m), high water " + at(kNewYear + 1160)
                      + " (4.7 m). Chart 1 from " + at(kNewYear) + ", ",
                  0),
        0u)
        << summary;
    EXPECT_NE(summary.find("chart 37 from " + at(kNewYear + 380)), std::string::npos) << summary;
    // The third row's phase gives chart 1 at +780 only. From +781 there is no chart, which matches
    // the rule that only the first minute of the last phase is usable.
    EXPECT_NE(summary.find(", chart 1 from " + at(kNewYear + 780) + ", no chart from " + at(kNewYear + 781) + "."),
        std::string::npos)
        << summary;
}

TEST(DayClock, HoursAndChangesOfTheLocalDay)
{
    // shifts are the clock changes in minutes, positive when clocks go forward. changeAfter is the
    // first change's distance from the day's start.
    struct Case {
        const char* zone;
        PlanDays::Date day;
        size_t hours;
        std::vector<int64_t> shifts;
        int64_t changeAfter; // minutes from the day's start to the change
    };
    // Havana's spring day has 23 hours but no change inside it, because the jump happens at
    // midnight and the day starts at 01:00. Lord Howe's change is only 30 minutes.
    for (const Case& c : { Case { DayPlanTest::kVancouver, { 2025, 3, 9 }, 23, { 60 }, 120 },
             Case { DayPlanTest::kVancouver, { 2025, 11, 2 }, 25, { -60 }, 120 },
             Case { DayPlanTest::kVancouver, { 2025, 7, 1 }, 24, {}, 0 },
             Case { DayPlanTest::kLordHowe, { 2025, 10, 5 }, 23, { 30 }, 120 },
             Case { DayPlanTest::kHavana, { 2025, 3, 9 }, 23, {}, 0 },
             Case { DayPlanTest::kHavana, { 2025, 11, 2 }, 25, { -60 }, 60 } }) {
        ScopedTimeZone zone(c.zone);
        const PlanDays::Span day = PlanDays::DaysFrom(c.day);
        EXPECT_EQ(DayClock::HourStarts(day).size(), c.hours) << c.zone;
        EXPECT_EQ(DayClock::HourStarts(day).front(), day.first) << c.zone;
        const auto changes = DayClock::Changes(day);
        ASSERT_EQ(changes.size(), c.shifts.size()) << c.zone;
        if (!changes.empty()) {
            EXPECT_EQ(changes[0].shift, c.shifts[0]) << c.zone;
            // The change minute is counted from the day's first minute, not from local midnight.
            EXPECT_EQ(changes[0].minute - day.first, c.changeAfter) << c.zone;
        }
    }
}

} // namespace
