// The periods of one chart around a minute, against chart selection itself.
#include "ChartChanges.h"

#include "EmbeddedTexts.h"
#include "TideCurrent.h"
#include "TideTable.h"

#include <gtest/gtest.h>

namespace {

class ChartChangesTest : public testing::TestWithParam<int64_t> {
protected:
    // The table is loaded once per suite, and only when no table is in use yet.
    static void SetUpTestSuite()
    {
        if (!TideCurrent::Table())
            TideCurrent::UseTable(TideTable::Load(TIDE_TEXT));
    }
    static int64_t chart(int64_t minute) { return TideCurrent::NumberChartCanada(minute); }
};

// Minutes since 2000: mid-table, a DST day, just after a slack, etc.
constexpr int64_t kMay2026 = 13851810; // early May 2026
INSTANTIATE_TEST_SUITE_P(Minutes, ChartChangesTest,
    testing::Values(kMay2026, kMay2026 + 17, kMay2026 + 301, kMay2026 + 10000, 11500000, 12345678, 14000000));

TEST_P(ChartChangesTest, ThePeriodHoldsOneChartAndItsNeighboursAnother)
{
    const int64_t minute = GetParam();
    const int64_t here = chart(minute);
    ASSERT_GT(here, 0);
    const auto start = ChartChanges::PeriodStart(minute);
    const auto next = ChartChanges::NextChange(minute);
    const auto previous = ChartChanges::PreviousPeriodStart(minute);
    ASSERT_TRUE(start && next && previous);
    EXPECT_LE(*start, minute);
    EXPECT_GT(*next, minute);
    // Every minute of the period must give the same chart, and the minute before the start and the
    // minute of the next change must not, so both edges are exact.
    for (int64_t m = *start; m < *next; ++m)
        ASSERT_EQ(chart(m), here) << m;
    EXPECT_NE(chart(*start - 1), here);
    EXPECT_NE(chart(*next), here);
    EXPECT_LT(*previous, *start);
    // The previous period ends where this one starts, and it starts at its own start.
    EXPECT_EQ(ChartChanges::NextChange(*previous), *start);
    EXPECT_EQ(ChartChanges::PeriodStart(*previous), *previous);
}

TEST(ChartChanges, NothingBeyondTheTable)
{
    if (!TideCurrent::Table())
        TideCurrent::UseTable(TideTable::Load(TIDE_TEXT));
    const auto table = TideCurrent::Table();
    // The first row's minute and the minute of the row just before LastRowIndex().
    const int64_t first = table->Get1(0);
    const int64_t last = table->Get1(table->LastRowIndex() - 1);
    // Without rows on the far side, no period edge can be found at the table's ends or before its
    // start.
    EXPECT_EQ(ChartChanges::PeriodStart(first), std::nullopt);
    EXPECT_EQ(ChartChanges::PreviousPeriodStart(first + 5), std::nullopt);
    EXPECT_EQ(ChartChanges::NextChange(last), std::nullopt);
    EXPECT_EQ(ChartChanges::NextChange(first - 100), std::nullopt);
}

} // namespace
