/*
 * Checks how the calendar grid is filled on a Vancouver clock: the 25 headings and their
 * locale-dependent tips, which hour columns are tinted, how a width splits into a 130-wide day
 * column and 24 hour columns, and the rows themselves. DayRows::Starts gives a grid's 28 local
 * midnights, DayRows::HourMinutes gives the minute each hour column charts, and GridFill::Row
 * turns one midnight into the day text plus 24 chart numbers from TideCurrent::NumberChartCanada.
 * Hour columns count elapsed hours from midnight, so on clock-change days their wall times drift
 * from their headings.
 */
#include "GridFill.h"
#include "DayRows.h"
#include "LocalDays.h"
#include "MainLogicSupport.h"
#include "ParamName.h"

namespace {

using GridFillTest = VancouverTest;

TEST(GridFillHeadings, RunFrom1ATo12A)
{
    // Twenty-five entries: the day column, then hours 1 to 24 after midnight, so "12P" is noon and
    // the closing "12A" is the midnight that ends the row's day, not the one that starts it.
    const QStringList expected { "Date", "1A", "2A", "3A", "4A", "5A", "6A", "7A", "8A", "9A", "10A", "11A", "12P",
        "1P", "2P", "3P", "4P", "5P", "6P", "7P", "8P", "9P", "10P", "11P", "12A" };
    EXPECT_EQ(GridFill::Headings(), expected);
}

struct TipCase {
    const char* name;
    const char* locale;
    int column;
    const char* tip;
};

class HeadingTips : public testing::TestWithParam<TipCase> {};

TEST_P(HeadingTips, SayWhatTheColumnStandsFor)
{
    // The locale is global state, so it is put back to en_US afterwards; EXPECT_EQ does not abort,
    // so the reset runs even when the comparison fails.
    LocaleDateFormat::SetLocale(GetParam().locale);
    EXPECT_EQ(GridFill::HeadingTip(GetParam().column).toStdString(), GetParam().tip);
    LocaleDateFormat::SetLocale("en_US");
}

INSTANTIATE_TEST_SUITE_P(GridFill, HeadingTips,
    testing::Values(TipCase { "dayColumn", "en_US", 0, "Day, in your time zone" },
        TipCase { "oneInTheMorning", "en_US", 1, "Chart at 1:00\u202fAM, the start of the hour" },
        TipCase { "canadianStyle", "en_CA", 1, "Chart at 1:00\u202fa.m., the start of the hour" },
        TipCase { "noon", "en_US", 12, "Chart at 12:00\u202fPM, the start of the hour" },
        TipCase { "twentyFourHourClock", "de_DE", 13, "Chart at 13:00, the start of the hour" },
        TipCase { "endingMidnight", "en_US", 24,
            "Chart at 12:00\u202fAM, the start of the hour; the midnight that ends the row's day" },
        TipCase { "noSuchColumn", "en_US", 25, "" }),
    [](const testing::TestParamInfo<TipCase>& info) { return std::string(info.param.name); });

TEST(GridFillTint, OnlyPositiveMultiplesOfSix)
{
    // Sweeps negatives, zero and values past 24, so 0 and -6 are shown to be untinted even though
    // they divide by six.
    for (int column = -6; column <= 30; ++column)
        EXPECT_EQ(GridFill::IsTintedColumn(column),
            column == 6 || column == 12 || column == 18 || column == 24 || column == 30)
            << column;
}

struct WidthCase {
    int width;
    int widest;
    int narrowest;
};

class ColumnWidths : public testing::TestWithParam<WidthCase> {};

TEST_P(ColumnWidths, DayColumnThenEqualHours)
{
    // The day column is fixed at 130 and the rest is shared by the 24 hour columns.
    const auto widths = GridFill::ColumnWidths(GetParam().width);
    EXPECT_EQ(widths[0], 130);
    int sum = 0;
    for (int w : widths)
        sum += w;
    // Widths below 130 are not shrunk: the total is then 130 and the hour columns get nothing, as
    // in the Width100 case.
    EXPECT_EQ(sum, std::max(GetParam().width, 130));
    EXPECT_EQ(*std::max_element(widths.begin() + 1, widths.end()), GetParam().widest);
    EXPECT_EQ(*std::min_element(widths.begin() + 1, widths.end()), GetParam().narrowest);
}

// 958 is the list box's 960 less its frame; 943 leaves room for a scroll bar.
INSTANTIATE_TEST_SUITE_P(GridFill, ColumnWidths,
    testing::Values(WidthCase { 130 + 24 * 34, 34, 34 }, WidthCase { 958, 35, 34 }, WidthCase { 943, 34, 33 },
        WidthCase { 100, 0, 0 }),
    [](const auto& info) { return "Width" + std::to_string(info.param.width); });

TEST_F(GridFillTest, RowsStartAtConsecutiveLocalMidnightsAcrossTheSpringChange)
{
    // Starting the day before spring-forward, the rows must step by local days rather than by 24
    // hours, or every row after 13 March would start at 01:00.
    const auto days = DayRows::Starts(LocalDays::Midnight(QDate(2022, 3, 12)), GridFill::kRows);
    ASSERT_EQ(days.size(), 28u);
    EXPECT_EQ(LocalDays::MinutesSince2000(days[0]), utcMinutes(2022, 3, 12, 8));
    EXPECT_EQ(LocalDays::MinutesSince2000(days[1]), utcMinutes(2022, 3, 13, 8));
    // Midnight of the 14th is in daylight time, UTC-7, so it falls at 07:00 UTC instead of 08:00.
    EXPECT_EQ(LocalDays::MinutesSince2000(days[2]), utcMinutes(2022, 3, 14, 7)); // daylight time from here
    EXPECT_EQ(days[27], LocalDays::Midnight(QDate(2022, 4, 8)));
}

struct HourCase {
    QDate day;
    int column;
    const char* wallClock; // local time the column's instant shows
    int utcOffsetHours;
};

class HourColumns : public VancouverTest, public testing::WithParamInterface<HourCase> {};

TEST_P(HourColumns, CountElapsedMinutesFromLocalMidnight)
{
    const auto& c = GetParam();
    // Column c is read at index c - 1 because index 0 of HourMinutes is the 1A column.
    const int64_t minute = DayRows::HourMinutes(LocalDays::Midnight(c.day))[c.column - 1];
    // Turns minutes since 2000 into seconds since 1970 so QDateTime can show the local wall clock
    // and its offset.
    const QDateTime at = QDateTime::fromSecsSinceEpoch(minute * 60 + 946684800, Qt::LocalTime);
    EXPECT_EQ(at.toString("yyyy-MM-dd HH:mm").toStdString(), c.wallClock);
    EXPECT_EQ(at.offsetFromUtc(), c.utcOffsetHours * 3600);
}

INSTANTIATE_TEST_SUITE_P(GridFill, HourColumns,
    testing::Values(
        // An ordinary day: every column at its heading's hour, "12A" the next midnight.
        HourCase { QDate(2022, 3, 12), 1, "2022-03-12 01:00", -8 },
        HourCase { QDate(2022, 3, 12), 13, "2022-03-12 13:00", -8 },
        HourCase { QDate(2022, 3, 12), 24, "2022-03-13 00:00", -8 },
        // Clocks go forward at 02:00: "2A" shows 03:00, "12A" 01:00 of the next day.
        HourCase { QDate(2022, 3, 13), 1, "2022-03-13 01:00", -8 },
        HourCase { QDate(2022, 3, 13), 2, "2022-03-13 03:00", -7 },
        HourCase { QDate(2022, 3, 13), 3, "2022-03-13 04:00", -7 },
        HourCase { QDate(2022, 3, 13), 24, "2022-03-14 01:00", -7 },
        // The day after is back in step.
        HourCase { QDate(2022, 3, 14), 1, "2022-03-14 01:00", -7 },
        // Clocks go back at 02:00: "2A" shows the second 01:00, "3A" 02:00, "12A" 23:00.
        HourCase { QDate(2022, 11, 6), 1, "2022-11-06 01:00", -7 },
        HourCase { QDate(2022, 11, 6), 2, "2022-11-06 01:00", -8 },
        HourCase { QDate(2022, 11, 6), 3, "2022-11-06 02:00", -8 },
        HourCase { QDate(2022, 11, 6), 24, "2022-11-06 23:00", -8 },
        HourCase { QDate(2022, 11, 7), 24, "2022-11-08 00:00", -8 }),
    [](const auto& info) {
        // ParamName turns the ISO date into a usable test name, and the column number keeps cases
        // on the same day distinct.
        return ParamName(info.param.day.toString(Qt::ISODate).toStdString()) + "_Column"
            + std::to_string(info.param.column);
    });

TEST_F(GridFillTest, RowHoldsTheDayAndTheChartOfEachHour)
{
    const QDateTime day = LocalDays::Midnight(QDate(2022, 3, 13));
    const auto row = GridFill::Row(day);
    EXPECT_EQ(row[0], "Mar 13, 2022 Sun");
    // Midnight of 13 March is 08:00 UTC, so column 1 charts 09:00 UTC; that day has 23 hours, so
    // column 24 lands on 08:00 UTC of the 14th, which is 01:00 daylight time.
    EXPECT_EQ(row[1], QString::number(TideCurrent::NumberChartCanada(utcMinutes(2022, 3, 13, 9))));
    EXPECT_EQ(row[2], QString::number(TideCurrent::NumberChartCanada(utcMinutes(2022, 3, 13, 10))));
    EXPECT_EQ(row[24], QString::number(TideCurrent::NumberChartCanada(utcMinutes(2022, 3, 14, 8))));
    for (int j = 1; j <= 24; ++j) {
        const int chart = row[j].toInt();
        // Every in-table chart number lies between 1 and 43.
        EXPECT_TRUE(chart >= 1 && chart <= 43) << j << ": " << row[j].toStdString();
    }
}

TEST_F(GridFillTest, LastColumnOfARowIsTheNextRowsMidnight)
{
    // The four weeks from 1 July hold no clock change, so each row's 24th column, 24 elapsed hours
    // after its midnight, must equal the next row's midnight.
    const auto days = DayRows::Starts(LocalDays::Midnight(QDate(2022, 7, 1)), GridFill::kRows);
    for (size_t r = 0; r + 1 < days.size(); ++r)
        EXPECT_EQ(DayRows::HourMinutes(days[r])[23], LocalDays::MinutesSince2000(days[r + 1])) << r;
}

TEST_F(GridFillTest, OutsideTheTableTheChartIsMinusOne)
{
    // 2019 is before the table, so every hour column shows the chart as "-1".
    const auto row = GridFill::Row(LocalDays::Midnight(QDate(2019, 1, 1)));
    for (int j = 1; j <= 24; ++j)
        EXPECT_EQ(row[j], "-1");
}

TEST_F(GridFillTest, LastGridTheCalendarOffersEndsInsideTheTable)
{
    // A grid starting on the latest date the calendar offers runs 28 rows to 26 May; its last
    // column reaches midnight of 27 May, which must still have a chart.
    const auto days = DayRows::Starts(LocalDays::Midnight(QDate(2027, 4, 29)), GridFill::kRows);
    EXPECT_EQ(days.back(), LocalDays::Midnight(QDate(2027, 5, 26)));
    EXPECT_NE(GridFill::Row(days.back())[24], "-1");
}

struct DayTextCase {
    const char* locale;
    QDate day;
    const char* text;
};

class DayTexts : public VancouverTest, public testing::WithParamInterface<DayTextCase> {};

TEST_P(DayTexts, MediumDateThenWeekday)
{
    LocaleDateFormat::SetLocale(GetParam().locale);
    EXPECT_EQ(GridFill::DayText(LocalDays::Midnight(GetParam().day)).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(GridFill, DayTexts,
    testing::Values(DayTextCase { "en_US", QDate(2022, 11, 6), "Nov 6, 2022 Sun" },
        DayTextCase { "en_US", QDate(2022, 3, 19), "Mar 19, 2022 Sat" },
        DayTextCase { "en_GB", QDate(2022, 3, 17), "17 Mar 2022 Thu" },
        DayTextCase { "de_DE", QDate(2022, 3, 14), "14.03.2022 Mon" }),
    [](const auto& info) {
        return std::string(info.param.locale) + "_" + ParamName(info.param.day.toString(Qt::ISODate).toStdString());
    });

TEST_F(GridFillTest, BeforeTheFirstFillRowsShowShortDatesFromNow)
{
    // 23:30 local: the short dates are those of the local days.
    const QDateTime now(QDate(2022, 12, 30), QTime(23, 30), Qt::LocalTime);
    // The open rows are the 28 short dates counted from now's local day, in en_US short form.
    const QStringList texts = GridFill::OpenRowTexts(now);
    ASSERT_EQ(texts.size(), 28);
    // At 23:30 Vancouver time it is already 31 December in UTC, yet the first row is still the
    // local 30 December.
    EXPECT_EQ(texts[0], "12/30/22");
    EXPECT_EQ(texts[2], "1/1/23");
    EXPECT_EQ(texts[27], "1/26/23");
}

} // namespace
