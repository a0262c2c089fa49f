/*
 * Tests Int1Dou1Array, a table whose rows pair an integer with a double, through its reads,
 * writes, resizing and row operations. Each test opens a RecordingScope first so that every report
 * the table raises lands in scope.recorder. The test then checks the rows through contents() and
 * the exact messages or log lines. A bad row on a read is expected to give a sentinel return (-1,
 * -1.0 or -99999) plus one message. A write that throws is expected to be caught by a guard that
 * records an Exception entry and leaves the rows as they were.
 */
#include "Int1Dou1Array.h"
#include "Int1Dou1ArrayRows.h"
#include "RecordingReporter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Int1Dou1ArrayRows;

namespace {

TEST(Int1Dou1Array, NewTableIsEmptyAndReadingRowZeroReportsIt)
{
    // The scope must exist before the table is used, or the report from Get1(0) would not be
    // captured.
    RecordingScope scope;
    Int1Dou1Array table;
    // -1 as the last index means the table has no rows, so row 0 below is out of range and Get1
    // answers -1.
    EXPECT_EQ(table.LastRowIndex(), -1);
    EXPECT_EQ(table.Get1(0), -1);
    ASSERT_EQ(scope.recorder.messages.size(), 1u);
    EXPECT_EQ(scope.recorder.messages[0],
        (RecordedMessage { "LogicError",
            "Inappropriate parameter (index: 0) passed - CLASS: Int1Dou1Array -- METHOD: Get1", "Logical Error" }));
}

TEST(Int1Dou1Array, ConstructorWithLastIndexSizesTheTable)
{
    // The argument is the last index, not a count: 2 gives rows 0, 1 and 2, all zero.
    Int1Dou1Array table(2);
    EXPECT_EQ(contents(table), (Rows { { 0, 0.0 }, { 0, 0.0 }, { 0, 0.0 } }));
}

TEST(Int1Dou1Array, ResizeKeepsRowsAndFillsNewOnesWithZero)
{
    auto table = tableOf({ { 1, 1.5 }, { 2, 2.5 } });
    // ResizeArray also takes a last index. 3 grows two rows to four, and the new rows are zero; 0
    // then cuts back to row 0 alone, and -1 empties the table.
    table.ResizeArray(3);
    EXPECT_EQ(contents(table), (Rows { { 1, 1.5 }, { 2, 2.5 }, { 0, 0.0 }, { 0, 0.0 } }));
    table.ResizeArray(0);
    EXPECT_EQ(contents(table), (Rows { { 1, 1.5 } }));
    table.ResizeArray(-1);
    EXPECT_EQ(table.LastRowIndex(), -1);
}

TEST(Int1Dou1Array, SetOnTheLastRowWorksAndPastItFailsThroughTheGuardWithoutGrowing)
{
    RecordingScope scope;
    Int1Dou1Array table;
    // A table of 8438 rows, indexes 0 to 8437, large enough that the last row is far from the
    // first.
    table.ResizeArray(8437);
    EXPECT_EQ(table.LastRowIndex(), 8437);
    EXPECT_EQ(table.Get1(8437), 0);
    EXPECT_EQ(table.Get2(8437), 0.0);
    // Writing the last valid index must succeed and raise no report.
    table.Set(8437, 14413821, 0.35);
    EXPECT_EQ(table.Get1(8437), 14413821);
    EXPECT_TRUE(scope.recorder.messages.empty());

    // One past the end: Set throws std::out_of_range, the guard catches it, and the table does not
    // grow to take the row.
    table.Set(8438, 1, 1.0);
    EXPECT_EQ(table.LastRowIndex(), 8437);
    ASSERT_EQ(scope.recorder.messages.size(), 1u);
    EXPECT_EQ(scope.recorder.messages[0].kind, "Exception");
    // rfind with position 0 is a prefix test: the text starts with the fixed header. The library's
    // message after "ERROR MESSAGE: " is left unchecked.
    EXPECT_EQ(scope.recorder.messages[0].text.rfind("std::out_of_range in Int1Dou1Array.Set\n\n"
                                                    "CLASS: Int1Dou1Array\nMETHOD: Set\nTYPE: std::out_of_range\n"
                                                    "ERROR CODE: 0\nERROR MESSAGE: ",
                  0),
        0u);
    // The guard also writes one short log line of kind and Class.Method.
    EXPECT_EQ(scope.recorder.log, (std::vector<std::string> { "Exception - Int1Dou1Array.Set" }));
}

// Each unchecked write with a bad row stores nothing and goes to the guard.
TEST(Int1Dou1Array, UncheckedWritesWithBadRowsChangeNothing)
{
    // method is used both as the trace label and as the suffix of the expected log line.
    struct Case {
        const char* method;
        std::function<void(Int1Dou1Array&)> write;
    };
    // On a two-row table only indexes 0 and 1 exist, so 2 and the negatives cover both sides of
    // the range.
    const std::vector<Case> cases = {
        { "Set", [](Int1Dou1Array& t) { t.Set(2, 9, 9.0); } },
        { "Set", [](Int1Dou1Array& t) { t.Set(-1, 9, 9.0); } },
        { "Set1", [](Int1Dou1Array& t) { t.Set1(2, 9); } },
        { "Set2", [](Int1Dou1Array& t) { t.Set2(-5, 9.0); } },
        { "Remove", [](Int1Dou1Array& t) { t.Remove(2); } },
        { "Remove", [](Int1Dou1Array& t) { t.Remove(-1); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // A fresh scope and table on each pass keep one case's messages and changes out of the
        // next.
        RecordingScope scope;
        auto table = tableOf({ { 1, 1.0 }, { 2, 2.0 } });
        c.write(table);
        EXPECT_EQ(contents(table), (Rows { { 1, 1.0 }, { 2, 2.0 } }));
        ASSERT_EQ(scope.recorder.log.size(), 1u);
        EXPECT_EQ(scope.recorder.log[0], std::string("Exception - Int1Dou1Array.") + c.method);
    }
}

struct ReadCase {
    const char* name;
    // read returns int64_t so that Get2's double can share the struct through a cast.
    std::function<int64_t(const Int1Dou1Array&)> read;
    int64_t expected;
    // The full list of expected messages; an empty list asserts that the read reported nothing.
    std::vector<RecordedMessage> messages;
};

class BoundsTestedReads : public testing::TestWithParam<ReadCase> {};

TEST_P(BoundsTestedReads, ReturnValueAndWindow)
{
    RecordingScope scope;
    // The table is const and its rows are rechecked after the read, so no read may alter them.
    const auto table = tableOf({ { 10, -2.7 }, { 20, 2.7 } });
    EXPECT_EQ(GetParam().read(table), GetParam().expected);
    EXPECT_EQ(scope.recorder.messages, GetParam().messages);
    EXPECT_EQ(contents(table), (Rows { { 10, -2.7 }, { 20, 2.7 } }));
}

// Third field shared by both reports from Get.
const std::string kCodeLogic = "Opps! Error in code logic.";
// GetColRow's report for a column below 1 or a negative row.
const RecordedMessage kGetColRowLow { "LogicError", "Problem with Int1Dou1Array GetColRow", "Logical Error" };
// GetColRow's report for a column above 2 or a row past the end.
const RecordedMessage kGetColRowHigh { "LogicError", "Problem with Int1Dou1Array GetColRow Passed values out of range.",
    "Logical Error" };

// Get and GetColRow take the column first and the row second. Column 2 read as an integer
// truncates toward zero, so -2.7 gives -2 and 2.7 gives 2. A bad column on Get reports kind
// "Explanation", while a bad row reports "LogicError"; GetColRow answers -99999 for either.
INSTANTIATE_TEST_SUITE_P(Int1Dou1Array, BoundsTestedReads,
    testing::Values(ReadCase { "Get1Row1", [](auto& t) { return t.Get1(1); }, 20, {} },
        ReadCase { "Get1RowMinus1", [](auto& t) { return t.Get1(-1); }, -1,
            { { "LogicError", "Inappropriate parameter (index: -1) passed - CLASS: Int1Dou1Array -- METHOD: Get1",
                "Logical Error" } } },
        ReadCase { "Get2Row2", [](auto& t) { return static_cast<int64_t>(t.Get2(2)); }, -1,
            { { "LogicError", "Inappropriate parameter (index: 2) passed - CLASS: Int1Dou1Array -- METHOD: Get2",
                "Logical Error" } } },
        ReadCase { "GetCol2TruncatesNegative", [](auto& t) { return t.Get(2, 0); }, -2, {} },
        ReadCase { "GetCol2TruncatesPositive", [](auto& t) { return t.Get(2, 1); }, 2, {} },
        ReadCase { "GetCol1", [](auto& t) { return t.Get(1, 0); }, 10, {} },
        ReadCase { "GetCol3ValidRow", [](auto& t) { return t.Get(3, 0); }, -1,
            { { "Explanation", "Inappropriate parameter (col) passed - CLASS: Int1Dou1Array -- METHOD: Get",
                kCodeLogic } } },
        ReadCase { "GetRow99", [](auto& t) { return t.Get(1, 99); }, -1,
            { { "LogicError", "Inappropriate parameter (index) passed - CLASS: Int1Dou1Array -- METHOD: Get",
                kCodeLogic } } },
        ReadCase { "GetColRowCol2Negative", [](auto& t) { return t.GetColRow(2, 0); }, -2, {} },
        ReadCase { "GetColRowCol2Positive", [](auto& t) { return t.GetColRow(2, 1); }, 2, {} },
        ReadCase { "GetColRowCol0", [](auto& t) { return t.GetColRow(0, 0); }, -99999, { kGetColRowLow } },
        ReadCase { "GetColRowRowMinus1", [](auto& t) { return t.GetColRow(1, -1); }, -99999, { kGetColRowLow } },
        ReadCase { "GetColRowCol3", [](auto& t) { return t.GetColRow(3, 0); }, -99999, { kGetColRowHigh } },
        ReadCase { "GetColRowRow2", [](auto& t) { return t.GetColRow(1, 2); }, -99999, { kGetColRowHigh } }),
    [](const auto& info) { return std::string(info.param.name); });

// Column 2 read as an integer: a double outside the integer's range, or NaN,
// still gives a defined value, the nearest one it has (NaN: 0).
struct TruncationCase {
    const char* name;
    double stored;
    int64_t expected;
};

class ColumnTwoAsInteger : public testing::TestWithParam<TruncationCase> {};

// Both column-2 integer reads must agree and raise no report, even for NaN and infinities.
TEST_P(ColumnTwoAsInteger, GetAndGetColRowAgree)
{
    RecordingScope scope;
    const auto table = tableOf({ { 1, GetParam().stored } });
    EXPECT_EQ(table.Get(2, 0), GetParam().expected);
    EXPECT_EQ(table.GetColRow(2, 0), GetParam().expected);
    EXPECT_TRUE(scope.recorder.messages.empty());
}

constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
constexpr int64_t kSmallest = std::numeric_limits<int64_t>::min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Exactly 2^63, one more than kLargest, so it is the smallest positive double that no longer fits.
constexpr double kTwoTo63 = 9223372036854775808.0;

// Doubles just below 2^63 are 1024 apart, so nextafter toward zero gives 2^63 - 1024 =
// 9223372036854774784, which fits exactly. -2^63 is itself kSmallest, so it converts exactly as
// well.
INSTANTIATE_TEST_SUITE_P(Int1Dou1Array, ColumnTwoAsInteger,
    testing::Values(TruncationCase { "NaN", std::numeric_limits<double>::quiet_NaN(), 0 },
        TruncationCase { "PlusInfinity", kInfinity, kLargest },
        TruncationCase { "MinusInfinity", -kInfinity, kSmallest }, TruncationCase { "TwoTo63", kTwoTo63, kLargest },
        TruncationCase { "TenTo19", 1e19, kLargest }, TruncationCase { "MinusTwoTo63IsExact", -kTwoTo63, kSmallest },
        TruncationCase { "MinusTenTo19", -1e19, kSmallest },
        TruncationCase { "LargestBelowTwoTo63", std::nextafter(kTwoTo63, 0.0), 9223372036854774784 },
        TruncationCase { "MinusTwoPointSeven", -2.7, -2 }, TruncationCase { "TwoPointSeven", 2.7, 2 }),
    [](const auto& info) { return std::string(info.param.name); });

// More rows than a column can hold: refused with a clear report, the table unchanged.
TEST(Int1Dou1Array, ResizeBeyondWhatAColumnCanHoldIsRefused)
{
    // last + 1 rows is asked for. For kLargest that count overflows int64_t, and for 2^61 it is
    // more than a column is expected to hold.
    for (const int64_t last : { kLargest, int64_t { 1 } << 61 }) {
        SCOPED_TRACE(last);
        RecordingScope scope;
        auto table = tableOf({ { 1, 1.5 }, { 2, 2.5 } });
        table.ResizeArray(last);
        EXPECT_EQ(contents(table), (Rows { { 1, 1.5 }, { 2, 2.5 } }));
        ASSERT_EQ(scope.recorder.messages.size(), 1u);
        EXPECT_EQ(scope.recorder.messages[0].kind, "Exception");
        EXPECT_TRUE(scope.recorder.messages[0].text.starts_with("std::length_error in Int1Dou1Array.ResizeArray\n"));
        // The count is built in uint64_t so that kLargest + 1 becomes 2^63 without signed
        // overflow.
        const std::string rows = "Int1Dou1Array cannot hold " + std::to_string(uint64_t(last) + 1) + " rows";
        EXPECT_NE(scope.recorder.messages[0].text.find(rows), std::string::npos) << scope.recorder.messages[0].text;
    }
}

TEST(Int1Dou1Array, Get2ReturnsMinusOnePointZeroForABadRow)
{
    RecordingScope scope;
    const auto table = tableOf({ { 1, 1.0 } });
    // A one-row table has only row 0, so row 1 gives the double sentinel.
    EXPECT_EQ(table.Get2(1), -1.0);
}

TEST(Int1Dou1Array, InsertPastTheEndIsRefusedNamingTheRange)
{
    RecordingScope scope;
    auto table = tableOf({ { 1, 1.0 } });
    // Insert accepts only indexes of existing rows (0 to LastRowIndex) and places the new row
    // before that index, so 1 on a one-row table is refused.
    table.Insert(1, 5, 5.0);
    EXPECT_EQ(contents(table), (Rows { { 1, 1.0 } }));
    ASSERT_EQ(scope.recorder.messages.size(), 1u);
    EXPECT_EQ(scope.recorder.messages[0],
        (RecordedMessage { "LogicError",
            "Inappropriate parameter (index: 1 acceptable range: 0 to 0) - CLASS: Int1Dou1Array "
            "-- METHOD: Insert",
            "Logical Error" }));
}

TEST(Int1Dou1Array, InsertOnAnEmptyTableIsRefused)
{
    RecordingScope scope;
    Int1Dou1Array table;
    // On an empty table the range is 0 to -1 and no index fits, so Insert cannot start a table;
    // AddRow does that.
    table.Insert(0, 5, 5.0);
    EXPECT_EQ(table.LastRowIndex(), -1);
    ASSERT_EQ(scope.recorder.messages.size(), 1u);
    EXPECT_NE(scope.recorder.messages[0].text.find("acceptable range: 0 to -1"), std::string::npos);
}

// Tables here are built with AddRow instead of tableOf, so every case also exercises appending.
TEST(Int1Dou1Array, RowOperations)
{
    struct Case {
        const char* name;
        Rows before;
        std::function<void(Int1Dou1Array&)> operation;
        Rows after;
    };
    const std::vector<Case> cases = {
        { "insert at 0 of one row", { { 1, 1.0 } }, [](auto& t) { t.Insert(0, 5, 5.5); }, { { 5, 5.5 }, { 1, 1.0 } } },
        { "insert in the middle", { { 1, 1.0 }, { 3, 3.0 } }, [](auto& t) { t.Insert(1, 2, 2.0); },
            { { 1, 1.0 }, { 2, 2.0 }, { 3, 3.0 } } },
        { "add row", { { 1, 1.0 } }, [](auto& t) { t.AddRow(2, 2.0); }, { { 1, 1.0 }, { 2, 2.0 } } },
        { "remove the middle", { { 1, 1.0 }, { 2, 2.0 }, { 3, 3.0 } }, [](auto& t) { t.Remove(1); },
            { { 1, 1.0 }, { 3, 3.0 } } },
        { "set one row", { { 1, 1.0 } }, [](auto& t) { t.Set(0, 7, 7.5); }, { { 7, 7.5 } } },
        { "set column 1", { { 1, 1.0 } }, [](auto& t) { t.Set1(0, 7); }, { { 7, 1.0 } } },
        { "set column 2", { { 1, 1.0 } }, [](auto& t) { t.Set2(0, 7.5); }, { { 1, 7.5 } } },
        { "swap", { { 1, 1.0 }, { 2, 2.0 } }, [](auto& t) { t.Swap(0, 1); }, { { 2, 2.0 }, { 1, 1.0 } } },
        { "swap with itself", { { 1, 1.0 }, { 2, 2.0 } }, [](auto& t) { t.Swap(1, 1); }, { { 1, 1.0 }, { 2, 2.0 } } },
        { "reverse three", { { 1, 1.0 }, { 2, 2.0 }, { 3, 3.0 } }, [](auto& t) { t.Reverse(); },
            { { 3, 3.0 }, { 2, 2.0 }, { 1, 1.0 } } },
        { "reverse four", { { 1, 1.0 }, { 2, 2.0 }, { 3, 3.0 }, { 4, 4.0 } }, [](auto& t) { t.Reverse(); },
            { { 4, 4.0 }, { 3, 3.0 }, { 2, 2.0 }, { 1, 1.0 } } },
        { "reverse empty", {}, [](auto& t) { t.Reverse(); }, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingScope scope;
        Int1Dou1Array table;
        for (const auto& [a, b] : c.before)
            table.AddRow(a, b);
        c.operation(table);
        EXPECT_EQ(contents(table), c.after);
        // No case here is an error, so no report may be raised.
        EXPECT_TRUE(scope.recorder.messages.empty());
    }
}

TEST(Int1Dou1Array, SwapWithABadRowReportsTheReadThenFailsWithoutTouchingTheGoodRow)
{
    // Both argument orders, so the bad row is read first in one pass and second in the other.
    for (auto [a, b] : { std::pair<int64_t, int64_t> { 0, 5 }, { 5, 0 } }) {
        RecordingScope scope;
        auto table = tableOf({ { 1, 1.0 } });
        table.Swap(a, b);
        EXPECT_EQ(contents(table), (Rows { { 1, 1.0 } }));
        // The bad read gives the first report and the guard's Exception the last; the check is
        // only at least two because other messages may come between them.
        ASSERT_GE(scope.recorder.messages.size(), 2u);
        EXPECT_EQ(scope.recorder.messages.front().kind, "LogicError");
        EXPECT_NE(scope.recorder.messages.front().text.find("(index: 5)"), std::string::npos);
        EXPECT_EQ(scope.recorder.messages.back().kind, "Exception");
        EXPECT_NE(scope.recorder.messages.back().text.find("METHOD: Swap"), std::string::npos);
    }
}

} // namespace
