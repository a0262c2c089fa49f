/*
 * Checks how TideTable turns tab-separated text of minutes and ranges into an Int1Dou1Array. Each
 * line becomes one row, in text order. Each range is read exactly as std::from_chars reads it, and
 * a bad line is refused with an exception. Load returns a pointer to a new table, while LoadInto
 * fills one the caller owns. When a line fails, LoadInto leaves the rows already read in place and
 * zero in the rows after it.
 */
#include "TideTable.h"
#include "RecordingReporter.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(TideTable, LoadsOneRowPerLineInTextOrder)
{
    // Five lines give a LastRowIndex of 4, so the index is the last row and not the count. Whole
    // numbers such as "4" and "0" read as plain doubles.
    const auto table = TideTable::Load("11264102\t-1.54\n11264487\t0.25\n11264900\t4\n11265300\t-2.1\n11265700\t0");
    ASSERT_EQ(table->LastRowIndex(), 4);
    EXPECT_EQ(table->Get1(0), 11264102);
    EXPECT_EQ(table->Get2(0), -1.54);
    EXPECT_EQ(table->Get2(1), 0.25);
    EXPECT_EQ(table->Get2(2), 4.0);
    EXPECT_EQ(table->Get2(3), -2.1);
    EXPECT_EQ(table->Get2(4), 0.0);
}

TEST(TideTable, RangesAreTheNearestDoubles)
{
    // Chart selection compares against the literals 2.4, 1.2 and 1.5.
    const auto table = TideTable::Load("1\t2.4\n2\t-1.5\n3\t1.2");
    EXPECT_EQ(table->Get2(0), 2.4);
    EXPECT_EQ(table->Get2(1), -1.5);
    EXPECT_EQ(table->Get2(2), 1.2);
}

TEST(TideTable, EveryRangeIsTheDoubleFromCharsReads)
{
    // Short and long decimals, either sign, and forms the tide text does not
    // use but a number may take: each read as std::from_chars reads it, bit
    // for bit, or refused as it refuses it.
    std::vector<std::string> ranges;
    // Every two-decimal value from -10.00 to 10.00, as snprintf writes it.
    for (int hundredths = -1000; hundredths <= 1000; ++hundredths) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", hundredths / 100.0);
        ranges.push_back(text);
    }
    for (const char* odd : { "0", "-0", "-0.0", "4", "007.50", "0.1", "0.3", "123456789012345", "1234567890.12345",
             "1234567890123456", "0.1234567890123456789", "9007199254740993", "1e2", "-2.5E-1", ".5", "5.", "-.25" })
        ranges.push_back(odd);
    for (const std::string& range : ranges) {
        double expected = 0;
        const auto [end, error] = std::from_chars(range.data(), range.data() + range.size(), expected);
        Int1Dou1Array table;
        // Anything from_chars rejects, or reads only partly, must make LoadInto throw
        // invalid_argument.
        if (error != std::errc() || end != range.data() + range.size()) {
            EXPECT_THROW(TideTable::LoadInto(table, "1\t" + range), std::invalid_argument) << range;
            continue;
        }
        TideTable::LoadInto(table, "1\t" + range);
        const double loaded = table.Get2(0);
        // memcmp compares the bits, so "-0" must load as negative zero. EXPECT_EQ on doubles would
        // accept positive zero as well.
        EXPECT_EQ(std::memcmp(&loaded, &expected, sizeof loaded), 0) << range;
    }
}

TEST(TideTable, LinesAreNeitherSortedNorSkipped)
{
    // Rows keep the text's order even when the times go backwards.
    const auto table = TideTable::Load("30\t1\n10\t-1\n20\t1");
    EXPECT_EQ(table->Get1(0), 30);
    EXPECT_EQ(table->Get1(1), 10);
    EXPECT_EQ(table->Get1(2), 20);
}

TEST(TideTable, ALineWithoutItsTabStopsLoadingAndLaterRowsKeepZero)
{
    Int1Dou1Array table;
    // The second line has a space where the tab should be. The table is already sized to three
    // rows, row 0 is filled, and the failed row and the row after it stay zero.
    EXPECT_THROW(TideTable::LoadInto(table, "10\t1.5\n20 -1.5\n30\t2"), std::out_of_range);
    ASSERT_EQ(table.LastRowIndex(), 2);
    EXPECT_EQ(table.Get1(0), 10);
    EXPECT_EQ(table.Get1(1), 0);
    EXPECT_EQ(table.Get2(2), 0.0);
}

TEST(TideTable, AFinalLineFeedLeavesAnEmptyLineThatFails)
{
    Int1Dou1Array table;
    // A trailing line feed splits off an empty last line. That line has no tab, so it fails like
    // any other tab-less line.
    EXPECT_THROW(TideTable::LoadInto(table, "10\t1.5\n"), std::out_of_range);
}

TEST(TideTable, ANonNumberIsRefusedRatherThanReadAsZero)
{
    Int1Dou1Array table;
    EXPECT_THROW(TideTable::LoadInto(table, "10\tabc"), std::invalid_argument);
    // An empty range, a sign alone, extra points or signs, a leading plus and spaces on either
    // side are all refused, not read in part.
    for (const char* range : { "", "-", "1.2.3", "--1", "1-", "+1", " 1", "1 " })
        EXPECT_THROW(TideTable::LoadInto(table, std::string("10\t") + range), std::invalid_argument) << range;
}

} // namespace
