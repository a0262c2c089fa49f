// The default build compiles in the long-life table, continued to the end of 2035:
// chart selection goes on past May 2027 and covers the last day of 2035.
#include "EmbeddedTexts.h"
#include "RecordingReporter.h"
#include "TideCurrent.h"
#include "TideTable.h"
#include "TideTextSupport.h"

#include <gtest/gtest.h>

using namespace tidetext;

namespace {

// 2035-12-31 23:59 Pacific standard time, in minutes since 2000 UTC.
constexpr int64_t kLastMinuteOf2035 = 18935039;

class LongTideTable : public ::testing::Test {
protected:
    RecordingScope recording;

    void TearDown() override { EXPECT_TRUE(recording.recorder.messages.empty()); }
};

TEST_F(LongTideTable, IsTheCommittedLongTable)
{
    EXPECT_EQ(TIDE_TEXT, ReadFile(KORVALE_LONG_TIDE_FILE));
}

TEST_F(LongTideTable, KeepsGivingChartsAfterMay2027)
{
    const auto table = TideTable::Load(TIDE_TEXT);
    EXPECT_GT(table->LastRowIndex(), 20000);
    EXPECT_EQ(table->Get1(8437), kLastPublishedTime);
    EXPECT_NE(TideCurrent::NumberChartCanada(*table, kSecondToLastPublishedTime + 1), -1);
    EXPECT_NE(TideCurrent::NumberChartCanada(*table, kLastPublishedTime), -1);
    EXPECT_NE(TideCurrent::NumberChartCanada(*table, kLastMinuteOf2035), -1);
    for (int64_t m = kSecondToLastPublishedTime; m <= kLastMinuteOf2035; m += 60) {
        const int64_t chart = TideCurrent::NumberChartCanada(*table, m);
        ASSERT_GE(chart, 1) << m;
        ASSERT_LE(chart, 43) << m;
    }
}

} // namespace
