/*
 * Checks the day limits the date pickers offer against the tide table: a fixed earliest day,
 * latest days that follow the table's second-to-last row, and a last day kept at least two days
 * after the first. Each case sets the local zone with ScopedTimeZone, because the days are local
 * midnights. Tests that read TideCurrent::Table() first create a PdfTest::PublishedTable.
 */
#include "DateRangeLimits.h"
#include "Int1Dou1Array.h"
#include "PdfTestSupport.h"
#include "TableDays.h"
#include "TideCurrent.h"

#include <gtest/gtest.h>

namespace {

using PdfTest::Day;

// Three rows 400 minutes apart, so the given minute is the second-to-last row.
Int1Dou1Array tableEndingAt(int64_t secondToLastMinute)
{
    Int1Dou1Array table;
    table.AddRow(secondToLastMinute - 400, 1.5);
    table.AddRow(secondToLastMinute, -1.2);
    table.AddRow(secondToLastMinute + 400, 0.9);
    return table;
}

TEST(DateRangeLimits, EarliestDayIsTheDayAfterTheFourthOfJune2021)
{
    // Zones from UTC−8 to UTC+14 all give the same local midnight.
    for (const char* name : { "America/Vancouver", "UTC", "Pacific/Kiritimati" }) {
        ScopedTimeZone zone(name);
        EXPECT_EQ(TableDays::Earliest(), QDateTime(QDate(2021, 6, 5), QTime(0, 0))) << name;
    }
}

TEST(DateRangeLimits, LatestDaysFollowTheSecondToLastTideRow)
{
    ScopedTimeZone zone("America/Vancouver");
    PdfTest::PublishedTable embedded;
    const Int1Dou1Array& table = *TideCurrent::Table();
    // The latest first day is 30 days before the last tide day, and the latest last day is the day
    // before it.
    EXPECT_EQ(TableDays::LastTideDay(table), Day(2027, 5, 28));
    EXPECT_EQ(TableDays::LatestFirstDay(table), Day(2027, 4, 28));
    EXPECT_EQ(TableDays::LatestLastDay(table), Day(2027, 5, 27));

    // A small table: 14413409 is 2027-05-28 in the minutes counted from local midnight of 2000.
    const Int1Dou1Array small = tableEndingAt(14413409);
    // A three-row table ending at the same second-to-last minute gives the same latest last day.
    EXPECT_EQ(TableDays::LatestLastDay(small), Day(2027, 5, 27));
}

TEST(DateRangeLimits, TheFirstPickerReachesTheDayTheGridMayStartOn)
{
    ScopedTimeZone zone("America/Vancouver");
    PdfTest::PublishedTable embedded;
    const Int1Dou1Array& table = *TideCurrent::Table();
    const struct {
        QDateTime openedWith;
        QDateTime latest;
    } cases[] = {
        { Day(2023, 5, 1), Day(2027, 4, 28) }, { Day(2027, 4, 28), Day(2027, 4, 28) },
        { Day(2027, 4, 29), Day(2027, 4, 29) }, // the grid's latest first day
        { Day(2027, 5, 20), Day(2027, 4, 29) }, // never past it
    };
    // Opening the picker on a later day raises its limit to that day, but never past 29 April.
    for (const auto& c : cases)
        EXPECT_EQ(TableDays::LatestFirstDayOpenedOn(table, c.openedWith), c.latest)
            << c.openedWith.toString(Qt::ISODate).toStdString();
}

TEST(DateRangeLimits, ATableOfOneRowHasNoLastDay)
{
    Int1Dou1Array one;
    one.AddRow(100, 1.0);
    // With a single row there is no second-to-last row to end on.
    EXPECT_THROW(TableDays::LastTideDay(one), std::runtime_error);
}

struct GapCase {
    const char* zone;
    QDate first;
    QDate last;
    bool kept;
    QDate newLast; // after the first day changed
    QDate newFirst; // after the last day changed
};

class Gap : public testing::TestWithParam<GapCase> {};

// Kept ranges need no adjustment; otherwise the new last day is the first day plus two, and the
// new first day is the last day minus two, e.g. 10 and 11 January give 12 January and 9 January.
TEST_P(Gap, LastDayStaysTwoDaysAfterTheFirst)
{
    const GapCase& c = GetParam();
    ScopedTimeZone zone(c.zone);
    const QDateTime first = c.first.startOfDay();
    const QDateTime last = c.last.startOfDay();
    EXPECT_EQ(DateRangeLimits::GapKept(first, last), c.kept);
    const auto newLast = DateRangeLimits::LastDayFor(first, last);
    const auto newFirst = DateRangeLimits::FirstDayFor(first, last);
    if (c.kept) {
        EXPECT_FALSE(newLast);
        EXPECT_FALSE(newFirst);
    } else {
        ASSERT_TRUE(newLast && newFirst);
        EXPECT_EQ(*newLast, c.newLast.startOfDay());
        EXPECT_EQ(*newFirst, c.newFirst.startOfDay());
        // The moved day must fall on a local midnight.
        EXPECT_EQ(newLast->time(), QTime(0, 0));
    }
}

// The 2 January case shows the first day moving back across the year to 31 December.
INSTANTIATE_TEST_SUITE_P(Days, Gap,
    testing::Values(GapCase { "UTC", { 2023, 1, 10 }, { 2023, 1, 12 }, true, {}, {} },
        GapCase { "UTC", { 2023, 1, 10 }, { 2023, 2, 12 }, true, {}, {} },
        GapCase { "UTC", { 2023, 1, 10 }, { 2023, 1, 11 }, false, { 2023, 1, 12 }, { 2023, 1, 9 } },
        GapCase { "UTC", { 2023, 1, 10 }, { 2023, 1, 10 }, false, { 2023, 1, 12 }, { 2023, 1, 8 } },
        GapCase { "UTC", { 2023, 1, 10 }, { 2023, 1, 2 }, false, { 2023, 1, 12 }, { 2022, 12, 31 } },
        // Two calendar days over the spring change are only 47 hours: moved to the same days.
        GapCase { "America/Vancouver", { 2023, 3, 11 }, { 2023, 3, 13 }, false, { 2023, 3, 13 }, { 2023, 3, 11 } },
        // Over the autumn change two calendar days are 49 hours.
        GapCase { "America/Vancouver", { 2023, 11, 4 }, { 2023, 11, 6 }, true, {}, {} }),
    [](const auto& info) { return PdfTest::RangeName(info.param.zone, info.param.first, info.param.last); });

} // namespace
