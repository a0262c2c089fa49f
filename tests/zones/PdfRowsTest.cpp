// The PDF table in every zone and locale: one row per calendar day of the
// range, each starting at the first instant of its local day and labelled
// with that day.
#include "ChartPages.h"
#include "PageSheet.h"
#include "RtrnDateString.h"
#include "ZoneFixture.h"

namespace {

using Zones::IsFirstInstantOf;

// Same minute count as the window tests, whole minutes since 946684800 seconds, so row charts can
// be checked against the row's start.
int64_t minutesOf(const QDateTime& t)
{
    return (t.toSecsSinceEpoch() - 946684800) / 60;
}

// Used as the chart function, so each row's charts expose the minute each hour starts at.
int64_t identity(int64_t minutes)
{
    return minutes;
}

class PdfRows : public ZoneFixture<const char*> {
protected:
    // The zone is the parameter. The locale is fixed because only the rows' instants are checked
    // here.
    void SetUp() override { Use(GetParam(), "en_US"); }
};

TEST_P(PdfRows, OneRowPerDayOfTheWidestRange)
{
    const QDate first = Zones::kFirstTableDay;
    const QDate last = Zones::kLastTableDay;
    const auto pages = ChartPages::BuildPages(first.startOfDay(), last.startOfDay(), identity);
    // 77 × 28 + 27 = 2183, the inclusive day count from 5 June 2021 to 27 May 2027.
    ASSERT_EQ(pages.size(), 78u);
    QDate expected = first;
    for (const ChartPages::Page& page : pages) {
        // A page starts at its first row's day, which is also the next expected day.
        ASSERT_TRUE(IsFirstInstantOf(page.start, expected)) << "page " << page.number;
        ASSERT_EQ(page.rows.size(), page.number < 78 ? 28u : 27u);
        for (const ChartPages::DayRow& row : page.rows) {
            ASSERT_TRUE(IsFirstInstantOf(row.start, expected))
                << expected.toString(Qt::ISODate).toStdString() << " starts at "
                << row.start.toString(Qt::ISODate).toStdString();
            for (int h = 1; h <= 24; ++h)
                ASSERT_EQ(row.charts[static_cast<size_t>(h - 1)], minutesOf(row.start) + 60 * h);
            // The expected date advances one calendar day per row, so a skipped or doubled day
            // fails at that row.
            expected = expected.addDays(1);
        }
    }
    EXPECT_EQ(expected, last.addDays(1));
}

TEST_P(PdfRows, ARangeThatStartsOnAClockChangeStillHasEveryDay)
{
    for (const QDate day : Zones::ChangeDays()) {
        // dayCount counts calendar days, so 30 days are expected even though one of them is 23,
        // 24.5 or 25 hours long.
        const auto layout = ChartPages::LayoutOf(day.startOfDay(), day.addDays(29).startOfDay());
        EXPECT_EQ(layout.dayCount, 30);
        const auto pages = ChartPages::BuildPages(day.startOfDay(), day.addDays(29).startOfDay(), identity);
        ASSERT_EQ(pages.size(), 2u);
        ASSERT_EQ(pages[0].rows.size() + pages[1].rows.size(), 30u);
        EXPECT_TRUE(IsFirstInstantOf(pages[0].rows[0].start, day));
        // The second page holds days 29 and 30, so rows[1] there is day + 29.
        EXPECT_TRUE(IsFirstInstantOf(pages[1].rows[1].start, day.addDays(29)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, PdfRows, testing::ValuesIn(Zones::kZones), [](const auto& info) { return Zones::Identifier(info.param); });

class PdfLabels : public ZoneFixture<Zones::ZoneLocale> {
protected:
    void SetUp() override { Use(GetParam().zone, GetParam().locale); }
};

TEST_P(PdfLabels, NameEachRowsOwnDay)
{
    const auto [zone, locale] = GetParam();
    const char* const weekdays[] = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
    // Four weeks over the zone's first clock change (or any four weeks).
    const auto changes = Zones::ChangeDays();
    // Starting three days before the first clock change puts that change inside the 28 days. Zones
    // without changes use July 2022.
    const QDate first = changes.empty() ? QDate(2022, 7, 1) : changes.front().addDays(-3);
    // A 28-day range fits on exactly one page.
    const auto pages = ChartPages::BuildPages(first.startOfDay(), first.addDays(27).startOfDay(), identity);
    ASSERT_EQ(pages.size(), 1u);
    const PageSheet sheet = PageSheets::SheetOf(pages[0]);
    ASSERT_EQ(sheet.rows.size(), 28u);
    EXPECT_EQ(sheet.caption,
        "Date: " + Zones::IcuText(Zones::IcuStyle::MediumDate, zone, locale, pages[0].start.toMSecsSinceEpoch()));
    for (int r = 0; r < 28; ++r) {
        const QDate day = first.addDays(r);
        const QDateTime start = pages[0].rows[static_cast<size_t>(r)].start;
        // Each expected label is the ICU medium date of the row's start plus the English weekday,
        // whatever the locale.
        EXPECT_EQ(sheet.rows[static_cast<size_t>(r)].label,
            Zones::IcuText(Zones::IcuStyle::MediumDate, zone, locale, start.toMSecsSinceEpoch()) + " "
                + weekdays[day.dayOfWeek() % 7])
            << day.toString(Qt::ISODate).toStdString();
    }
}

// Every zone with every locale, named as in the window tests.
INSTANTIATE_TEST_SUITE_P(Zones, PdfLabels, testing::ValuesIn(Zones::AllCombinations()),
    [](const auto& info) { return Zones::CaseName(info.param); });

} // namespace
