/*
 * Checks how ChartPages splits a range of local days into pages of 28 rows and fills those rows.
 * LayoutOf counts the days, the pages and the rows on the last page from the first and last day
 * starts under a given zone. BuildPages takes a lookup from a minute since 2000 to a chart and
 * returns numbered pages. Each page's rows begin at successive local midnights, and each row holds
 * 24 hourly cells. With the identity as the lookup, each cell shows the minute it stood for and
 * can be checked directly.
 */
#include "ChartPages.h"
#include "Date_Time.h"
#include "PdfTestSupport.h"

#include <gtest/gtest.h>

namespace {

using PdfTest::Day;

struct LayoutCase {
    const char* zone;
    QDate first;
    QDate last;
    int64_t days;
    int64_t pages;
    int64_t rowsOnLastPage;
};

// gtest prints a failing parameter through this overload, so a failure names the zone and the
// dates instead of dumping raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.zone << " " << c.first.toString(Qt::ISODate).toStdString() << " to "
         << c.last.toString(Qt::ISODate).toStdString();
}

class RangeLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(RangeLayout, CountsDaysPagesAndRows)
{
    const LayoutCase& c = GetParam();
    ScopedTimeZone zone(c.zone);
    // startOfDay gives the local midnight under the zone just set, so the scoped zone must exist
    // before the dates are converted.
    const auto layout = ChartPages::LayoutOf(c.first.startOfDay(), c.last.startOfDay());
    EXPECT_EQ(layout.dayCount, c.days);
    EXPECT_EQ(layout.pageCount, c.pages);
    EXPECT_EQ(layout.rowsOnLastPage, c.rowsOnLastPage);
    // Every page before the last is full; RowsOn counts pages from 1 and returns 0 past the last
    // page.
    for (int64_t page = 1; page < c.pages; ++page)
        EXPECT_EQ(layout.RowsOn(page), 28) << "page " << page;
    EXPECT_EQ(layout.RowsOn(c.pages), c.rowsOnLastPage);
    EXPECT_EQ(layout.RowsOn(c.pages + 1), 0);
}

// The counts follow from 28 rows a page: 275 days are 9 full pages (252) plus 23 rows, so 10
// pages; 2183 days are 77 full pages (2156) plus 27 rows, so 78 pages. A last day before the first
// gives a day count of -1 and no pages.
INSTANTIATE_TEST_SUITE_P(Ranges, RangeLayout,
    testing::Values(
        // 60 days: two full pages and one of 4 rows.
        LayoutCase { "America/Vancouver", { 2023, 1, 1 }, { 2023, 3, 1 }, 60, 3, 4 },
        LayoutCase { "America/Vancouver", { 2023, 1, 1 }, { 2023, 1, 28 }, 28, 1, 28 },
        LayoutCase { "America/Vancouver", { 2023, 1, 1 }, { 2023, 1, 29 }, 29, 2, 1 },
        LayoutCase { "America/Vancouver", { 2023, 1, 1 }, { 2023, 2, 25 }, 56, 2, 28 },
        LayoutCase { "America/Vancouver", { 2023, 1, 1 }, { 2023, 1, 3 }, 3, 1, 3 },
        LayoutCase { "America/Vancouver", { 2023, 1, 1 }, { 2023, 1, 1 }, 1, 1, 1 },
        // Over the spring (23 h) and autumn (25 h) days: still one day each.
        LayoutCase { "America/Vancouver", { 2023, 3, 1 }, { 2023, 3, 28 }, 28, 1, 28 },
        LayoutCase { "America/Vancouver", { 2023, 10, 20 }, { 2023, 11, 16 }, 28, 1, 28 },
        LayoutCase { "America/Vancouver", { 2023, 3, 12 }, { 2023, 3, 13 }, 2, 1, 2 },
        LayoutCase { "America/Vancouver", { 2023, 11, 5 }, { 2023, 11, 6 }, 2, 1, 2 },
        LayoutCase { "Europe/Berlin", { 2023, 3, 1 }, { 2023, 11, 30 }, 275, 10, 23 },
        // The widest range the dialog allows.
        LayoutCase { "America/Vancouver", { 2021, 6, 5 }, { 2027, 5, 27 }, 2183, 78, 27 },
        // Reversed: no pages.
        LayoutCase { "UTC", { 2023, 1, 10 }, { 2023, 1, 8 }, -1, 0, 0 }),
    [](const auto& info) { return PdfTest::RangeName(info.param.zone, info.param.first, info.param.last); });

TEST(ChartPages, RowsStartAtEachLocalMidnightAcrossClockChanges)
{
    ScopedTimeZone zone("America/Vancouver");
    // Identity lookup: each cell shows the minute it was asked for.
    const auto pages = ChartPages::BuildPages(Day(2023, 2, 20), Day(2023, 3, 31), [](int64_t m) { return m; });
    // The range spans 40 local days, so the first page is full at 28 rows and the second holds the
    // remaining 12.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].rows.size(), 28u);
    EXPECT_EQ(pages[1].rows.size(), 12u);
    EXPECT_EQ(pages[0].number, 1);
    EXPECT_EQ(pages[1].number, 2);
    EXPECT_EQ(pages[0].start, Day(2023, 2, 20));
    EXPECT_EQ(pages[1].start, Day(2023, 3, 20));
    QDate expected(2023, 2, 20);
    for (const auto& page : pages) {
        for (const auto& row : page.rows) {
            EXPECT_EQ(row.start.date(), expected);
            EXPECT_EQ(row.start.time(), QTime(0, 0));
            // Cell h is the row start in minutes since 2000 plus 60·h, which counts elapsed
            // minutes rather than wall hours; the expectation therefore holds on clock-change days
            // too.
            const int64_t base = Date_Time::rjMinSince2000_FromDT(static_cast<double>(row.start.toSecsSinceEpoch()));
            for (int h = 1; h <= 24; ++h)
                ASSERT_EQ(row.charts[static_cast<size_t>(h - 1)], base + 60 * h)
                    << expected.toString(Qt::ISODate).toStdString() << " hour " << h;
            expected = expected.addDays(1);
        }
    }
}

TEST(ChartPages, HourColumnsCountElapsedMinutesOnAShortDay)
{
    ScopedTimeZone zone("America/Vancouver");
    const auto pages = ChartPages::BuildPages(Day(2023, 3, 11), Day(2023, 3, 13), [](int64_t m) { return m; });
    ASSERT_EQ(pages.size(), 1u);
    // Row 1 is the 23-hour day: its next midnight comes 1380 minutes after its own, so its 24th
    // cell at 1440 minutes lands 60 minutes into the next row, on that row's first cell.
    const auto& spring = pages[0].rows[1];
    const auto& next = pages[0].rows[2];
    EXPECT_EQ(next.start, Day(2023, 3, 13));
    // Column "12A" of the 23-hour day is 01:00 of the next day, the instant of the next row's "1A".
    EXPECT_EQ(spring.charts[23], next.charts[0]);
}

} // namespace
