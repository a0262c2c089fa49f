// The four-week grid in every zone: each row starts at the first instant of
// its own local day (its midnight, or on a day whose midnight the clocks
// skip, the moment they jump to), and its hours count from there.
#include "DayRows.h"
#include "GridFill.h"
#include "LocalDays.h"
#include "RtrnDateString.h"
#include "TableDays.h"
#include "TideCurrent.h"
#include "ZoneFixture.h"

#include <vector>

namespace {

using Zones::IsFirstInstantOf;

class GridRows : public ZoneFixture<const char*> {
protected:
    void SetUp() override { Use(GetParam(), "en_US"); }

    // Every row of the grid that starts on `first`, as the calendar starts it.
    static void ExpectRowsFrom(QDate first)
    {
        const auto days = DayRows::Starts(LocalDays::Midnight(first), GridFill::kRows);
        ASSERT_EQ(days.size(), 28u);
        for (int r = 0; r < 28; ++r) {
            const QDate day = first.addDays(r);
            const QDateTime& start = days[static_cast<size_t>(r)];
            ASSERT_TRUE(IsFirstInstantOf(start, day))
                << "grid from " << first.toString(Qt::ISODate).toStdString() << ", row " << r << " starts at "
                << start.toString(Qt::ISODateWithMs).toStdString();
            const int64_t m0 = (start.toSecsSinceEpoch() - 946684800) / 60;
            const auto hours = DayRows::HourMinutes(start);
            for (int j = 1; j <= 24; ++j)
                ASSERT_EQ(hours[static_cast<size_t>(j - 1)], m0 + 60 * j) << "row " << r << ", column " << j;
        }
    }
};

TEST_P(GridRows, StartOnEveryLocalDayOfTheTable)
{
    // Grids 28 days apart cover every day the calendar can show as a row.
    const QDate latest = TableDays::LatestGridStart().date();
    for (QDate first = Zones::kFirstTableDay; first <= latest; first = first.addDays(28))
        ExpectRowsFrom(first);
    ExpectRowsFrom(latest);
}

TEST_P(GridRows, StartOnAndAroundEveryClockChange)
{
    for (const QDate day : Zones::ChangeDays()) {
        ExpectRowsFrom(day.addDays(-1)); // the change day in row 1
        ExpectRowsFrom(day); // the change day first: the calendar's own midnight
    }
}

TEST_P(GridRows, HourCellsHoldTheChartsOfTheirInstants)
{
    std::vector<QDate> firsts = Zones::ChangeDays();
    firsts.push_back(TableDays::LatestGridStart().date());
    for (const QDate first : firsts) {
        const auto days = DayRows::Starts(LocalDays::Midnight(first), GridFill::kRows);
        for (size_t r = 0; r < days.size(); ++r) {
            const auto row = GridFill::Row(days[r]);
            const int64_t m0 = (days[r].toSecsSinceEpoch() - 946684800) / 60;
            for (int j = 1; j <= 24; ++j) {
                const int64_t chart = TideCurrent::NumberChartCanada(m0 + 60 * j);
                ASSERT_TRUE(chart >= 1 && chart <= 43) << "no chart inside the pickers' limits";
                ASSERT_EQ(row[static_cast<size_t>(j)], QString::number(chart));
            }
        }
    }
}

TEST_P(GridRows, TheZonesChangeDaysAreTheOnesExpected)
{
    // Guards the tests above against a zone database without changes.
    const std::string zone = GetParam();
    if (zone == "UTC" || zone == "Pacific/Kiritimati")
        EXPECT_TRUE(Zones::ChangeDays().empty());
    else
        EXPECT_GE(Zones::ChangeDays().size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, GridRows, testing::ValuesIn(Zones::kZones), [](const auto& info) { return Zones::Identifier(info.param); });

} // namespace
