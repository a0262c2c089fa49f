// The compiled-in tide text, whichever table the build selected: its format,
// the published lines it carries, and what the program makes of it.
#include "EmbeddedTexts.h"
#include "RecordingReporter.h"
#include "TideCurrent.h"
#include "TideTable.h"
#include "TideTextSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>

using namespace tidetext;

namespace {

// Each test gets the compiled-in text split into lines. TearDown expects nothing to have been
// reported.
class TideText : public ::testing::Test {
protected:
    RecordingScope recording;
    std::vector<std::string_view> lines = SplitLines(TIDE_TEXT);

    void TearDown() override { EXPECT_TRUE(recording.recorder.messages.empty()); }
};

TEST_F(TideText, IsPlainAsciiWithSingleLineFeedsAndNoFinalOne)
{
    ASSERT_FALSE(TIDE_TEXT.empty());
    for (const char c : TIDE_TEXT) {
        const auto byte = static_cast<unsigned char>(c);
        // Every byte must be 7-bit ASCII, and no carriage returns are allowed.
        ASSERT_LT(byte, 0x80);
        ASSERT_NE(c, '\r');
    }
    // A final line feed would leave an empty last line, which the loader refuses.
    EXPECT_NE(TIDE_TEXT.back(), '\n');
    for (size_t i = 0; i < lines.size(); ++i)
        ASSERT_FALSE(lines[i].empty()) << "line " << i;
}

TEST_F(TideText, EveryLineIsEightDigitsTabAndARangeWithoutSpareZeros)
{
    const std::regex time("[0-9]{8}");
    // At most two fraction digits, no trailing zero, no bare point, no "-0".
    const std::regex range("0|-?(0\\.([1-9]|[0-9][1-9])|[1-9][0-9]*(\\.([1-9]|[0-9][1-9]))?)");
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line(lines[i]);
        // Exactly one tab per line, so Fields splits every line into a time and a range.
        ASSERT_EQ(std::count(line.begin(), line.end(), '\t'), 1) << "line " << i;
        const Line f = Fields(lines[i]);
        ASSERT_TRUE(std::regex_match(std::string(f.time), time)) << "line " << i << ": " << line;
        ASSERT_TRUE(std::regex_match(std::string(f.range), range)) << "line " << i << ": " << line;
    }
}

TEST_F(TideText, TimesIncreaseByFiftyMinutesAtLeast)
{
    for (size_t i = 1; i < lines.size(); ++i) {
        // A gap of at least 50 minutes also means the times strictly increase.
        const int64_t gap = Minutes(Fields(lines[i]).time) - Minutes(Fields(lines[i - 1]).time);
        ASSERT_GE(gap, 50) << "line " << i;
    }
}

TEST_F(TideText, RisingAndFallingPhasesAlternate)
{
    for (size_t i = 1; i < lines.size(); ++i) {
        // Zero counts as rising, so a "0" row must sit between two negative ranges.
        const bool wasRising = Centimetres(Fields(lines[i - 1]).range) >= 0;
        const bool rising = Centimetres(Fields(lines[i]).range) >= 0;
        ASSERT_NE(wasRising, rising) << "line " << i;
    }
}

TEST_F(TideText, CarriesThePublishedLines)
{
    // The test needs at least one line after the second-to-last published row.
    ASSERT_GT(lines.size(), static_cast<size_t>(kSecondToLastPublishedRow + 1));
    EXPECT_EQ(lines[0], "11264102\t-1.54");
    EXPECT_EQ(lines[1], "11264487\t0.25");
    EXPECT_EQ(lines[kSecondToLastPublishedRow], "14413409\t-1.56");
    // Only the time of the last published line is compared, not its range.
    EXPECT_EQ(Minutes(Fields(lines[kSecondToLastPublishedRow + 1]).time), kLastPublishedTime);
}

TEST_F(TideText, HasOneZeroRangeInThePublishedWindowAtRow7471)
{
    EXPECT_EQ(Fields(lines[7470]).range, "-0.53");
    EXPECT_EQ(Fields(lines[7471]).range, "0");
    EXPECT_EQ(Fields(lines[7472]).range, "-1.99");
    // The zero row is followed by a gap of exactly 50 minutes, the smallest that the gap test
    // allows.
    EXPECT_EQ(Minutes(Fields(lines[7472]).time) - Minutes(Fields(lines[7471]).time), 50);
    int zeros = 0;
    for (int64_t i = 0; i <= kSecondToLastPublishedRow; ++i)
        zeros += Fields(lines[i]).range == "0";
    EXPECT_EQ(zeros, 1);
}

TEST_F(TideText, StaysWithinThePublishedEnvelopeInThePublishedWindow)
{
    // The envelope is checked in centimetres, from -465 to 509, with gaps of at most 1009 minutes.
    // It covers every row that opens a published phase, using each row's successor for the gap.
    for (int64_t i = 0; i <= kSecondToLastPublishedRow; ++i) {
        const int64_t cm = Centimetres(Fields(lines[i]).range);
        EXPECT_GE(cm, -465) << "line " << i;
        EXPECT_LE(cm, 509) << "line " << i;
        const int64_t gap = Minutes(Fields(lines[i + 1]).time) - Minutes(Fields(lines[i]).time);
        EXPECT_LE(gap, 1009) << "line " << i;
    }
}

TEST_F(TideText, AgreesWithTheDefaultTableUpToItsSecondToLastRow)
{
    // A longer table continues the published one; every answer inside the
    // published period stays the same.
    const std::string standard = ReadFile(KORVALE_OFFICIAL_TIDE_FILE);
    const auto standardLines = SplitLines(standard);
    ASSERT_EQ(standardLines.size(), 8438u);
    for (int64_t i = 0; i <= kSecondToLastPublishedRow; ++i)
        ASSERT_EQ(lines[i], standardLines[i]) << "line " << i;
    EXPECT_EQ(
        Fields(lines[kSecondToLastPublishedRow + 1]).time, Fields(standardLines[kSecondToLastPublishedRow + 1]).time);
}

TEST_F(TideText, LoadsIntoOneRowPerLineWithTheNearestDoubles)
{
    const auto table = TideTable::Load(TIDE_TEXT);
    ASSERT_EQ(table->LastRowIndex(), static_cast<int64_t>(lines.size()) - 1);
    EXPECT_EQ(table->Get1(0), 11264102);
    EXPECT_EQ(table->Get2(0), -1.54);
    bool sawFour = false;
    bool sawMinusTwoPointOne = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line f = Fields(lines[i]);
        ASSERT_EQ(table->Get1(static_cast<int64_t>(i)), Minutes(f.time)) << "row " << i;
        const std::string range(f.range);
        // Each loaded range must equal strtod's reading of the same field.
        ASSERT_EQ(table->Get2(static_cast<int64_t>(i)), std::strtod(range.c_str(), nullptr)) << "row " << i;
        if (range == "4") {
            EXPECT_EQ(table->Get2(static_cast<int64_t>(i)), 4.0);
            sawFour = true;
        }
        if (range == "-2.1") {
            EXPECT_EQ(table->Get2(static_cast<int64_t>(i)), -2.1);
            sawMinusTwoPointOne = true;
        }
    }
    EXPECT_TRUE(sawFour);
    EXPECT_TRUE(sawMinusTwoPointOne);
    // Checks that loaded times strictly increase across the whole table.
    for (int64_t i = 0; i < table->LastRowIndex(); ++i)
        ASSERT_LT(table->Get1(i), table->Get1(i + 1)) << "row " << i;
    // Row 7471's "0" is a rising phase.
    EXPECT_EQ(table->Get2(kZeroRangeRow), 0.0);
    // Row 7471's zero gives chart 16, the same chart the rising row 1 (0.25) gives at its first
    // minute.
    EXPECT_EQ(TideCurrent::NumberChartCanada(*table, table->Get1(kZeroRangeRow)), 16);
}

TEST_F(TideText, GivesTheChartsOfThePublishedExamples)
{
    const auto table = TideTable::Load(TIDE_TEXT);
    // One minute before the first row there is no chart. The first row is falling, so it shows
    // chart 30 for minutes 0 to 29, chart 31 for 30 to 89 and chart 32 from 90. These band edges
    // fall at half and one and a half hours.
    EXPECT_EQ(TideCurrent::NumberChartCanada(*table, kFirstTime - 1), -1);
    EXPECT_EQ(TideCurrent::NumberChartCanada(*table, kFirstTime), 30);
    EXPECT_EQ(TideCurrent::NumberChartCanada(*table, kFirstTime + 29), 30);
    EXPECT_EQ(TideCurrent::NumberChartCanada(*table, kFirstTime + 30), 31);
    EXPECT_EQ(TideCurrent::NumberChartCanada(*table, kFirstTime + 89), 31);
    EXPECT_EQ(TideCurrent::NumberChartCanada(*table, kFirstTime + 90), 32);
    EXPECT_EQ(TideCurrent::NumberChartCanada(*table, kSecondTime), 16);
    EXPECT_EQ(TideCurrent::NumberChartCanada(*table, kSecondTime + 60), 17);
    EXPECT_EQ(TideCurrent::NumberChartCanada(*table, kSecondToLastPublishedTime), 30);
}

TEST_F(TideText, GivesTheSameChartsThroughTheProgramsTable)
{
    // Saves the program-wide table and puts it back at the end, so later tests see what they saw
    // before.
    const auto previous = TideCurrent::Table();
    TideCurrent::UseTable(TideTable::Load(TIDE_TEXT));
    EXPECT_EQ(TideCurrent::NumberChartCanada(kFirstTime), 30);
    EXPECT_EQ(TideCurrent::NumberChartCanada(kSecondTime), 16);
    EXPECT_EQ(TideCurrent::NumberChartCanada(kSecondToLastPublishedTime), 30);
    EXPECT_EQ(TideCurrent::NumberChartCanada(kFirstTime - 1), -1);
    TideCurrent::UseTable(previous);
}

} // namespace
