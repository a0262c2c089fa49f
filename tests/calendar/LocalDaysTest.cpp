/*
 * Checks the local-day helpers on a Vancouver clock: midnights of given dates and of given
 * instants, dates read from SQL text, weekday numbers, and the limits of the date pickers derived
 * from a tide table. TableDays::LatestGridStart reads the end of a table, passed in or the one
 * loaded into TideCurrent, and the last test checks that every instant the pickers can reach has a
 * chart in range.
 */
#include "LocalDays.h"
#include "MainLogicSupport.h"
#include "ParamName.h"
#include "TableDays.h"

#include <stdexcept>

namespace {

using LocalDaysTest = VancouverTest;

TEST_F(LocalDaysTest, MidnightsAreLocal)
{
    // Pacific standard time is UTC-8, daylight time UTC-7.
    EXPECT_EQ(LocalDays::MinutesSince2000(LocalDays::Midnight(QDate(2022, 3, 13))), utcMinutes(2022, 3, 13, 8));
    // The clocks go forward on 13 March, so the next midnight is daylight time and comes at 07:00
    // UTC instead of 08:00.
    EXPECT_EQ(LocalDays::MinutesSince2000(LocalDays::Midnight(QDate(2022, 3, 14))), utcMinutes(2022, 3, 14, 7));
    // 23:30 on 6 November in Vancouver is already 7 November in UTC.
    const QDateTime lateEvening = QDateTime::fromSecsSinceEpoch(utcMinutes(2022, 11, 7, 7, 30) * 60 + 946684800);
    // MidnightOf uses the local date of the instant, not its UTC date.
    EXPECT_EQ(LocalDays::MidnightOf(lateEvening), LocalDays::Midnight(QDate(2022, 11, 6)));
}

struct SqlDateCase {
    const char* text;
    QDate date;
};

class SqlDates : public VancouverTest, public testing::WithParamInterface<SqlDateCase> {};

TEST_P(SqlDates, ReadBackAsLocalMidnight)
{
    // Only the date part counts; a trailing time of day, as in the second case, still gives that
    // day's local midnight.
    EXPECT_EQ(LocalDays::MidnightFromSQLDate(GetParam().text), LocalDays::Midnight(GetParam().date));
}

INSTANTIATE_TEST_SUITE_P(LocalDays, SqlDates,
    testing::Values(SqlDateCase { "2021-06-04", QDate(2021, 6, 4) },
        SqlDateCase { "2027-05-28 07:29:00", QDate(2027, 5, 28) }, SqlDateCase { "2024-02-29", QDate(2024, 2, 29) }),
    [](const auto& info) { return ParamName(info.param.text); });

TEST_F(LocalDaysTest, MalformedSqlDatesRaise)
{
    // Covers empty text, unpadded fields, a day the month does not have, and a non-numeric year.
    for (const char* bad : { "", "2021-6-4", "2021-02-30", "year-06-04" })
        EXPECT_THROW(LocalDays::MidnightFromSQLDate(bad), std::invalid_argument) << bad;
}

TEST_F(LocalDaysTest, WeekdaysCountFromSunday)
{
    // Numbering starts at 1 for Sunday and ends at 7 for Saturday.
    EXPECT_EQ(LocalDays::WeekdayNumber(QDate(2022, 3, 13)), 1); // Sunday
    EXPECT_EQ(LocalDays::WeekdayNumber(QDate(2022, 3, 14)), 2);
    EXPECT_EQ(LocalDays::WeekdayNumber(QDate(2022, 3, 19)), 7); // Saturday
}

// A table whose second-to-last row is the published one (2027-05-28 07:29 UTC).
Int1Dou1Array publishedEnd()
{
    // Each row pairs a minute count with a value; the test relies only on the second-to-last row
    // marking where the table ends.
    Int1Dou1Array table;
    table.AddRow(11000000, 1.0);
    table.AddRow(14413409, -1.56);
    table.AddRow(14413821, 0.35);
    return table;
}

TEST_F(LocalDaysTest, PickerLimitsRunFromJune5ToTwentyNineDaysBeforeTheTableEnds)
{
    EXPECT_EQ(TableDays::Earliest(), LocalDays::Midnight(QDate(2021, 6, 5)));
    // 29 April plus 29 days is 28 May, the table's last day, so a 28-row grid from there ends on
    // 26 May.
    EXPECT_EQ(TableDays::LatestGridStart(publishedEnd()), LocalDays::Midnight(QDate(2027, 4, 29)));
}

TEST_F(LocalDaysTest, PickerLimitsNeedALoadedTable)
{
    // With no table loaded, the no-argument form of LatestGridStart throws runtime_error.
    TideCurrent::UseTable(nullptr);
    EXPECT_THROW(TableDays::LatestGridStart(), std::runtime_error);
}

TEST_F(LocalDaysTest, EveryInstantThePickersReachHasAChart)
{
    // The first minute of the earliest day and the last of the latest day's
    // four weeks both lie inside the compiled-in table.
    const QDateTime first = TableDays::Earliest();
    // The latest start plus 28 days is the midnight after the grid's last row, which is the minute
    // its final hour column charts.
    const QDateTime lastGridMinute = TableDays::LatestGridStart().addDays(28);
    // The three points are the earliest day's first minute, the last minute of the latest start
    // day, and the grid's closing midnight.
    for (const QDateTime& t : { first, TableDays::LatestGridStart().addSecs(24 * 3600 - 60), lastGridMinute }) {
        const int64_t chart = TideCurrent::NumberChartCanada(LocalDays::MinutesSince2000(t));
        EXPECT_GE(chart, 1) << t.toString(Qt::ISODate).toStdString();
        EXPECT_LE(chart, 43);
    }
}

} // namespace
