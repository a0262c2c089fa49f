/*
 * Tests the methods of Int1Dou1Array that order its rows: Sort, PutMeInOrder and
 * InsertIntoOrderedArray_ai1. Each case goes through TableCase and expectCase, which check the
 * returned index, the rows afterwards and any guard log lines. A final test sorts a large shuffled
 * table and compares the result with a stable sort on the integer column, so every double must
 * stay with its integer and equal integers must keep their order.
 */
#include "Int1Dou1Array.h"
#include "Int1Dou1ArrayRows.h"
#include "RecordingReporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

using namespace Int1Dou1ArrayRows;

namespace {

using OrderCase = TableCase;

class Ordering : public testing::TestWithParam<OrderCase> {};

TEST_P(Ordering, ResultRowsAndReports)
{
    expectCase(GetParam());
}

// Sort returns nothing, so the adapter reports 0.
auto sort = [](Int1Dou1Array& t) -> int64_t {
    t.Sort();
    return 0;
};
// PutMeInOrder returns the index where the given row ends up.
auto putInOrder(int64_t row)
{
    return [row](Int1Dou1Array& t) { return t.PutMeInOrder(row); };
}
// InsertIntoOrderedArray_ai1 returns the index where the new row was placed.
auto insertOrdered(int64_t value1, double value2)
{
    return [=](Int1Dou1Array& t) { return t.InsertIntoOrderedArray_ai1(value1, value2); };
}

// A row moving up stops before the first equal value it meets, and one moving down stops just
// after it, so among equals it lands nearest its start. A row index past the end changes nothing
// and is returned as given, 5 here. A negative index is caught by the guard, which returns 0 and
// logs one line. An insert goes before the first equal value, unless that value is in the last
// row, in which case the new row is appended.
INSTANTIATE_TEST_SUITE_P(Int1Dou1Array, Ordering,
    testing::Values(
        // Sort: doubles travel with their integers; equal integers keep their order.
        OrderCase { "SortMovesDoublesWithIntegers", { { 5, 0.5 }, { -2, 9.0 }, { 3, 0.3 }, { -2, 1.0 }, { 0, 0.0 } },
            sort, 0, { { -2, 9.0 }, { -2, 1.0 }, { 0, 0.0 }, { 3, 0.3 }, { 5, 0.5 } }, {} },
        OrderCase { "SortEmpty", {}, sort, 0, {}, {} },
        OrderCase { "SortOneRow", { { 4, 4.4 } }, sort, 0, { { 4, 4.4 } }, {} },
        // PutMeInOrder
        OrderCase { "PutFirstRowUp", { { 7, 0.7 }, { 3, 0.3 }, { 5, 0.5 } }, putInOrder(0), 2,
            { { 3, 0.3 }, { 5, 0.5 }, { 7, 0.7 } }, {} },
        OrderCase { "PutRowAlreadyInPlace", { { 1, 0.1 }, { 3, 0.3 }, { 5, 0.5 } }, putInOrder(1), 1,
            { { 1, 0.1 }, { 3, 0.3 }, { 5, 0.5 } }, {} },
        OrderCase { "PutLastRowDown", { { 2, 0.2 }, { 4, 0.4 }, { 6, 0.6 }, { 1, 0.1 } }, putInOrder(3), 0,
            { { 1, 0.1 }, { 2, 0.2 }, { 4, 0.4 }, { 6, 0.6 } }, {} },
        OrderCase { "PutMiddleRowUp", { { 1, 0.1 }, { 9, 0.9 }, { 3, 0.3 }, { 5, 0.5 } }, putInOrder(1), 3,
            { { 1, 0.1 }, { 3, 0.3 }, { 5, 0.5 }, { 9, 0.9 } }, {} },
        OrderCase { "PutMiddleRowDown", { { 4, 0.4 }, { 6, 0.6 }, { 1, 0.1 }, { 8, 0.8 } }, putInOrder(2), 0,
            { { 1, 0.1 }, { 4, 0.4 }, { 6, 0.6 }, { 8, 0.8 } }, {} },
        OrderCase { "PutUpStopsBeforeAnEqualValue", { { 5, 0.1 }, { 3, 0.3 }, { 5, 0.5 }, { 7, 0.7 } }, putInOrder(0),
            1, { { 3, 0.3 }, { 5, 0.1 }, { 5, 0.5 }, { 7, 0.7 } }, {} },
        OrderCase { "PutDownStopsAfterAnEqualValue", { { 3, 0.3 }, { 5, 0.5 }, { 7, 0.7 }, { 5, 0.1 } }, putInOrder(3),
            2, { { 3, 0.3 }, { 5, 0.5 }, { 5, 0.1 }, { 7, 0.7 } }, {} },
        OrderCase {
            "PutRowPastTheEndReturnsIt", { { 2, 0.2 }, { 1, 0.1 } }, putInOrder(5), 5, { { 2, 0.2 }, { 1, 0.1 } }, {} },
        OrderCase { "PutOnOneRowTable", { { 2, 0.2 } }, putInOrder(0), 0, { { 2, 0.2 } }, {} },
        OrderCase { "PutNegativeRowGoesToTheGuard", { { 2, 0.2 }, { 1, 0.1 } }, putInOrder(-1), 0,
            { { 2, 0.2 }, { 1, 0.1 } }, { "Exception - Int1Dou1Array.PutMeInOrder" } },
        // InsertIntoOrderedArray_ai1: before equals, except equal to the last row.
        OrderCase { "InsertBeforeAnEqualValue", { { 1, 0.1 }, { 5, 0.5 }, { 9, 0.9 } }, insertOrdered(5, 5.5), 1,
            { { 1, 0.1 }, { 5, 5.5 }, { 5, 0.5 }, { 9, 0.9 } }, {} },
        OrderCase { "InsertEqualToTheLastAppends", { { 1, 0.1 }, { 5, 0.5 } }, insertOrdered(5, 5.5), 2,
            { { 1, 0.1 }, { 5, 0.5 }, { 5, 5.5 } }, {} },
        OrderCase { "InsertBeforeTheFirst", { { 1, 0.1 }, { 5, 0.5 } }, insertOrdered(-3, 3.0), 0,
            { { -3, 3.0 }, { 1, 0.1 }, { 5, 0.5 } }, {} },
        OrderCase { "InsertBetween", { { 1, 0.1 }, { 5, 0.5 }, { 9, 0.9 } }, insertOrdered(6, 6.0), 2,
            { { 1, 0.1 }, { 5, 0.5 }, { 6, 6.0 }, { 9, 0.9 } }, {} },
        OrderCase {
            "InsertAboveTheLastAppends", { { 1, 0.1 } }, insertOrdered(8, 8.0), 1, { { 1, 0.1 }, { 8, 8.0 } }, {} },
        OrderCase { "InsertIntoEmpty", {}, insertOrdered(4, 4.0), 0, { { 4, 4.0 } }, {} }),
    [](const auto& info) { return std::string(info.param.name); });

// A few thousand shuffled rows, each double naming its integer and its
// original place: the result must be ascending with no row torn apart.
TEST(Int1Dou1ArraySort, KeepsEveryPairOnAShuffledTable)
{
    // A fixed seed makes the same shuffle on every run.
    std::mt19937_64 random(20210601);
    // 3000 draws from 1001 values give many ties, which makes the stability check meaningful.
    std::uniform_int_distribution<int64_t> value(-500, 500); // many ties
    Rows before;
    for (int i = 0; i < 3000; ++i) {
        const int64_t v = value(random);
        // Each double encodes its integer and its original position. For example, v = 3 at i = 7
        // gives 30007, so any torn pair or reordered tie changes the expected rows.
        before.emplace_back(v, static_cast<double>(v) * 10000 + i);
    }
    auto table = tableOf(before);
    table.Sort();

    Rows expected = before;
    // The comparison looks only at the integers, so stable_sort keeps equal integers in their
    // original order. This matches Sort's result only if Sort does the same and moves each double
    // with its integer.
    std::stable_sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.first < b.first; });
    EXPECT_EQ(contents(table), expected);
}

} // namespace
