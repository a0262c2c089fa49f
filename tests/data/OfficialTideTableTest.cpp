// A build with -DKORVALE_TIDE_TABLE=official compiles in the June 2021 to May
// 2027 table alone: exactly the published length and last lines, and nothing
// after them.
#include "EmbeddedTexts.h"
#include "RecordingReporter.h"
#include "TideCurrent.h"
#include "TideTable.h"
#include "TideTextSupport.h"

#include <gtest/gtest.h>

using namespace tidetext;

namespace {

class OfficialTideTable : public ::testing::Test {
protected:
    RecordingScope recording;
    // Lines are split by the test support's own splitter, independently of the loader being
    // checked.
    std::vector<std::string_view> lines = SplitLines(TIDE_TEXT);

    void TearDown() override { EXPECT_TRUE(recording.recorder.messages.empty()); }
};

TEST_F(OfficialTideTable, IsTheCommittedTableOf8438Lines)
{
    // 8438 lines means row indices run from 0 to 8437.
    EXPECT_EQ(lines.size(), 8438u);
    EXPECT_EQ(TIDE_TEXT, ReadFile(KORVALE_OFFICIAL_TIDE_FILE));
    EXPECT_EQ(lines[8436], "14413409\t-1.56");
    EXPECT_EQ(lines[8437], "14413821\t0.35");
}

TEST_F(OfficialTideTable, HasExactlyOneZeroRange)
{
    int zeros = 0;
    // Only a range field that is exactly "0" counts.
    for (const auto line : lines)
        zeros += Fields(line).range == "0";
    EXPECT_EQ(zeros, 1);
}

TEST_F(OfficialTideTable, LoadsItsFirstAndLastRows)
{
    const auto table = TideTable::Load(TIDE_TEXT);
    ASSERT_EQ(table->LastRowIndex(), 8437);
    EXPECT_EQ(table->Get1(0), 11264102);
    EXPECT_EQ(table->Get2(0), -1.54);
    EXPECT_EQ(table->Get1(8437), 14413821);
    EXPECT_EQ(table->Get2(8437), 0.35);
    // The zero row loads as 0.0 between two negative neighbours.
    EXPECT_EQ(table->Get2(7470), -0.53);
    EXPECT_EQ(table->Get2(7471), 0.0);
    EXPECT_EQ(table->Get2(7472), -1.99);
}

TEST_F(OfficialTideTable, EndsChartSelectionAfterTheSecondToLastRow)
{
    const auto table = TideTable::Load(TIDE_TEXT);
    // At its own minute, the second-to-last row is the slack it looks back to and gives chart 30.
    EXPECT_EQ(TideCurrent::PrecedingSlack(*table, kSecondToLastPublishedTime), 8436);
    EXPECT_EQ(TideCurrent::NumberChartCanada(*table, kSecondToLastPublishedTime), 30);
    // One minute later there is already no chart. The last row only closes the final phase, just
    // as the four-row table in the phase test does.
    EXPECT_EQ(TideCurrent::NumberChartCanada(*table, kSecondToLastPublishedTime + 1), -1);
    EXPECT_EQ(TideCurrent::NumberChartCanada(*table, kLastPublishedTime), -1);
}

} // namespace
