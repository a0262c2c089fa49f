/*
 * Checks how PageSheets turns days into row labels, captions, titles, weekday numbers and whole
 * sheets, and how ChartTablePdf names page files. The PageTexts fixture holds the Vancouver zone
 * for each test's life and sets en_US in SetUp; FollowTheLocale switches to de_DE partway through
 * a test.
 */
#include "PageSheet.h"
#include "ChartTablePdf.h"
#include "LocaleDateFormat.h"
#include "PdfTestSupport.h"

#include <gtest/gtest.h>

namespace {

using PdfTest::Day;

class PageTexts : public testing::Test {
protected:
    void SetUp() override { LocaleDateFormat::SetLocale("en_US"); }
    ScopedTimeZone zone { "America/Vancouver" };
};

TEST_F(PageTexts, LabelCaptionAndTitleInTheLocaleStyles)
{
    EXPECT_EQ(PageSheets::RowLabel(Day(2022, 3, 7)), "Mar 7, 2022 Mon");
    EXPECT_EQ(PageSheets::RowLabel(Day(2023, 11, 5)), "Nov 5, 2023 Sun");
    EXPECT_EQ(PageSheets::RowLabel(Day(2023, 3, 11)), "Mar 11, 2023 Sat");
    EXPECT_EQ(PageSheets::Caption(Day(2022, 3, 7)), "Date: Mar 7, 2022");
    EXPECT_EQ(PageSheets::Title(Day(2022, 3, 7)), "3/7/22");
}

TEST_F(PageTexts, FollowTheLocale)
{
    LocaleDateFormat::SetLocale("de_DE");
    EXPECT_EQ(PageSheets::RowLabel(Day(2022, 3, 7)), "07.03.2022 Mon");
    EXPECT_EQ(PageSheets::Title(Day(2022, 3, 7)), "07.03.22");
}

TEST_F(PageTexts, WeekdaysCountFromSunday)
{
    // 2023-01-01 was a Sunday.
    for (int offset = 0; offset < 7; ++offset)
        EXPECT_EQ(PageSheets::WeekdayNumber(QDate(2023, 1, 1).addDays(offset)), offset + 1);
}

TEST_F(PageTexts, SheetCarriesEveryRowOfThePage)
{
    // Five days, 10 to 14 March 2023, fit on one page, and the chart function m % 43 gives each
    // hour a known number.
    const auto pages = ChartPages::BuildPages(Day(2023, 3, 10), Day(2023, 3, 14), [](int64_t m) { return m % 43; });
    const PageSheet sheet = PageSheets::SheetOf(pages.at(0));
    EXPECT_EQ(sheet.caption, "Date: Mar 10, 2023");
    ASSERT_EQ(sheet.rows.size(), 5u);
    EXPECT_EQ(sheet.rows[2].label, "Mar 12, 2023 Sun");
    EXPECT_EQ(sheet.rows[4].label, "Mar 14, 2023 Tue");
    // The sheet copies the page's chart numbers unchanged.
    EXPECT_EQ(sheet.rows[3].charts, pages[0].rows[3].charts);
}

TEST(PdfFileName, StampPageNumberAndSuffix)
{
    // The file name is the stamp, then "pg", then the page number without padding, then the fixed
    // suffix.
    EXPECT_EQ(ChartTablePdf::FileName("230105_141503", 2), "230105_141503pg2TideCurrent.pdf");
    EXPECT_EQ(ChartTablePdf::FileName("230105_141503", 78), "230105_141503pg78TideCurrent.pdf");
}

} // namespace
