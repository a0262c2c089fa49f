/*
 * Tests the text output of Int1Dou1Array. It covers the row line format produced by
 * Int1Dou1ArrayDetail::RowLine, the row choice and joining of CSV_Text, and the Display methods.
 * Those methods report through the recorder as MessageBox or Text entries, and each is checked in
 * full. The tables come from numbered(n), whose row i holds i and i + 0.5, so every expected line
 * can be generated by the lines and oneBoxPerRow helpers.
 */
#include "Int1Dou1Array.h"
#include "Int1Dou1ArrayDetail.h"
#include "Int1Dou1ArrayRows.h"
#include "ParamName.h"
#include "RecordingReporter.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Int1Dou1ArrayRows;

namespace {

// ---- number-format masks ----

struct MaskCase {
    int64_t value1;
    double value2;
    const char* line;
};

class RowLineMasks : public testing::TestWithParam<MaskCase> {};

// The row line is the integer, two blanks, then the double fixed to six decimals.
TEST_P(RowLineMasks, IntegerTwoBlanksAndSixDecimals)
{
    EXPECT_EQ(Int1Dou1ArrayDetail::RowLine(GetParam().value1, GetParam().value2), GetParam().line);
}

// -0.0 prints without a sign, and six-place rounding turns 2.9999996 into 3.000000. The smallest
// int64_t and 1e15 show that nothing is cut at either end.
INSTANTIATE_TEST_SUITE_P(Int1Dou1Array, RowLineMasks,
    testing::Values(MaskCase { 11264102, -1.54, "11264102  -1.540000" }, MaskCase { -5, 2.5, "-5  2.500000" },
        MaskCase { 0, 0.0, "0  0.000000" }, MaskCase { 7, -0.0, "7  0.000000" }, MaskCase { 1, 0.25, "1  0.250000" },
        MaskCase { 1, -0.25, "1  -0.250000" }, MaskCase { 1, 2.0000004, "1  2.000000" },
        MaskCase { 1, 2.9999996, "1  3.000000" },
        MaskCase { std::numeric_limits<int64_t>::min(), 1e15, "-9223372036854775808  1000000000000000.000000" }),
    [](const auto& info) { return ParamName(info.param.line); });

// ---- CSV_Text ----

struct CsvCase {
    const char* name;
    int64_t rows;
    bool header;
    const char* separator;
    int64_t count;
    int64_t mode;
    const char* text;
};

class CsvText : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvText, ChoosesRowsAndJoinsThem)
{
    const auto& c = GetParam();
    RecordingScope scope;
    const auto table = tableOf(numbered(c.rows));
    // CSV_Text(header, separator, count, mode): mode 2 takes the last count rows and any other
    // mode the first. A count of -1, or one above the row count, takes every row; 0 or any other
    // negative count takes none. Each line ends in a line feed and begins with the row index, and
    // the header uses the same separator.
    EXPECT_EQ(table.CSV_Text(c.header, c.separator, c.count, c.mode), c.text);
    EXPECT_TRUE(scope.recorder.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Int1Dou1Array, CsvText,
    testing::Values(CsvCase { "LastTwoWithHeader", 5, true, ",", 2, 2, "Idx,Col_1,Col_2\n3,3,3.5\n4,4,4.5\n" },
        CsvCase { "CountAboveRowsTakesAll", 5, false, ",", 10, 1, "0,0,0.5\n1,1,1.5\n2,2,2.5\n3,3,3.5\n4,4,4.5\n" },
        CsvCase { "MinusOneTakesAll", 3, false, ";", -1, 2, "0;0;0.5\n1;1;1.5\n2;2;2.5\n" },
        CsvCase { "FirstTwo", 5, false, "\t", 2, 1, "0\t0\t0.5\n1\t1\t1.5\n" },
        CsvCase { "AnyOtherModeTakesTheFirst", 5, false, ",", 1, 0, "0,0,0.5\n" },
        CsvCase { "CountEqualToRowsLast", 3, false, ",", 3, 2, "0,0,0.5\n1,1,1.5\n2,2,2.5\n" },
        CsvCase { "CountZeroGivesTheHeaderOnly", 3, true, " | ", 0, 2, "Idx | Col_1 | Col_2\n" },
        CsvCase { "OtherNegativeCountGivesNoRows", 3, false, ",", -4, 2, "" },
        CsvCase { "EmptyTableWithHeader", 0, true, ",", -1, 1, "Idx,Col_1,Col_2\n" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Int1Dou1ArrayCsvText, DoublesReadBackExactly)
{
    const auto table = tableOf({ { -3, -0.1 }, { 100, 100.0 }, { 2, 1e21 }, { 7, 1.0 / 3.0 } });
    // The doubles come out in short form that still reads back to the same value: 100 loses its
    // decimals, 1e21 keeps an exponent and 1/3 needs 16 digits.
    EXPECT_EQ(table.CSV_Text(false, ",", -1, 1), "0,-3,-0.1\n1,100,100\n2,2,1e+21\n3,7,0.3333333333333333\n");
}

// ---- the message windows ----

// Row lines of numbered() rows first..last, each ended by a line feed.
std::string lines(int64_t first, int64_t last)
{
    std::string text;
    for (int64_t i = first; i <= last; ++i)
        text += std::to_string(i) + "  " + std::to_string(i) + ".500000\n";
    return text;
}

RecordedMessage box(const std::string& text)
{
    // Message boxes carry an empty title.
    return { "MessageBox", text, "" };
}

RecordedMessage textWindow(const std::string& text, const std::string& titlePart)
{
    // Text windows carry a title made of the class name and the part naming the rows shown.
    return { "Text", text, "Int1Dou1Array: " + titlePart };
}

struct WindowCase {
    const char* name;
    int64_t rows;
    std::function<void(const Int1Dou1Array&)> show;
    std::vector<RecordedMessage> messages;
};

class Windows : public testing::TestWithParam<WindowCase> {};

TEST_P(Windows, ShowTheChosenRows)
{
    RecordingScope scope;
    // A new table per case, with every recorded message compared, so that an extra or missing
    // window fails too.
    GetParam().show(tableOf(numbered(GetParam().rows)));
    EXPECT_EQ(scope.recorder.messages, GetParam().messages);
}

std::vector<RecordedMessage> oneBoxPerRow(int64_t last)
{
    // One box per row 0 to last, each holding a single row line without its line feed.
    std::vector<RecordedMessage> out;
    for (int64_t i = 0; i <= last; ++i)
        out.push_back(box(std::to_string(i) + "  " + std::to_string(i) + ".500000"));
    return out;
}

// Head and tail boxes keep the final line feed, and a zero or negative count gives one empty box.
// DisplayOneAfterAnother opens one box per row but stops after rows 0 to 50, and opens none on an
// empty table. DisplayContent titles its window "First n" or "Last n", or " All" when the count
// covers the table; a negative count becomes 0.
INSTANTIATE_TEST_SUITE_P(Int1Dou1Array, Windows,
    testing::Values(WindowCase { "TailTwoOfTen", 10, [](auto& t) { t.DisplayTail(2); }, { box(lines(8, 9)) } },
        WindowCase { "HeadTwoOfTen", 10, [](auto& t) { t.DisplayHead(2); }, { box(lines(0, 1)) } },
        WindowCase { "TailLongerThanTable", 3, [](auto& t) { t.DisplayTail(20); }, { box(lines(0, 2)) } },
        WindowCase { "HeadLongerThanTable", 3, [](auto& t) { t.DisplayHead(20); }, { box(lines(0, 2)) } },
        WindowCase { "HeadZero", 3, [](auto& t) { t.DisplayHead(0); }, { box("") } },
        WindowCase { "TailNegative", 3, [](auto& t) { t.DisplayTail(-2); }, { box("") } },
        WindowCase { "All", 3, [](auto& t) { t.DisplayAll(); }, { box(lines(0, 2)) } },
        WindowCase { "AllOfEmpty", 0, [](auto& t) { t.DisplayAll(); }, { box("") } },
        WindowCase { "OneAfterAnother", 3, [](auto& t) { t.DisplayOneAfterAnother(); }, oneBoxPerRow(2) },
        WindowCase { "OneAfterAnotherStopsAfter51", 60, [](auto& t) { t.DisplayOneAfterAnother(); }, oneBoxPerRow(50) },
        WindowCase { "OneAfterAnotherOfEmpty", 0, [](auto& t) { t.DisplayOneAfterAnother(); }, {} },
        // DisplayContent trims the final line feed; " All" leaves two blanks after the colon.
        WindowCase { "ContentAll", 3, [](auto& t) { t.DisplayContent(3, true); },
            { textWindow("0  0.500000\n1  1.500000\n2  2.500000", " All") } },
        WindowCase { "ContentFirstTwo", 5, [](auto& t) { t.DisplayContent(2, true); },
            { textWindow("0  0.500000\n1  1.500000", "First 2") } },
        WindowCase { "ContentLastTwo", 5, [](auto& t) { t.DisplayContent(2, false); },
            { textWindow("3  3.500000\n4  4.500000", "Last 2") } },
        WindowCase { "ContentNegativeCountIsZero", 5, [](auto& t) { t.DisplayContent(-7, false); },
            { textWindow("", "Last 0") } },
        WindowCase { "ContentOfEmpty", 0, [](auto& t) { t.DisplayContent(10, true); }, { textWindow("", " All") } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Int1Dou1ArrayDisplayContent, ClampsToTenThousandRows)
{
    RecordingScope scope;
    // 12000 rows with 20000 asked for: the window holds rows 0 to 9999, and since rows remain the
    // title is "First 10000", not " All".
    const auto table = tableOf(numbered(12000));
    table.DisplayContent(20000, true);
    ASSERT_EQ(scope.recorder.messages.size(), 1u);
    const std::string expected = lines(0, 9999);
    EXPECT_EQ(scope.recorder.messages[0], textWindow(expected.substr(0, expected.size() - 1), "First 10000"));
}

} // namespace
