/*
 * Tests the lookups and removals of Int1Dou1Array through TableCase and expectCase.
 * HasThisValue_ai1 and HasThisValue_ar1 return the first row holding the value, or -1.
 * SameAsMe_ai1 returns the first other row whose integer equals the given row's, or -1 when there
 * is none, and an index outside the table goes to the guard, which returns 0 and logs one line.
 * RemoveTooBigValue_ai1 drops every row whose integer is above the limit and keeps rows equal to
 * it.
 */
#include "Int1Dou1Array.h"
#include "Int1Dou1ArrayRows.h"
#include "RecordingReporter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Int1Dou1ArrayRows;

namespace {

using SearchCase = TableCase;

class SearchAndRemoval : public testing::TestWithParam<SearchCase> {};

TEST_P(SearchAndRemoval, ResultRowsAndReports)
{
    expectCase(GetParam());
}

auto has1(int64_t v)
{
    return [v](Int1Dou1Array& t) { return t.HasThisValue_ai1(v); };
}
auto has2(double x)
{
    return [x](Int1Dou1Array& t) { return t.HasThisValue_ar1(x); };
}
auto sameAs(int64_t row)
{
    return [row](Int1Dou1Array& t) { return t.SameAsMe_ai1(row); };
}
// The removal returns nothing, so the adapter reports 0.
auto removeAbove(int64_t limit)
{
    return [limit](Int1Dou1Array& t) -> int64_t {
        t.RemoveTooBigValue_ai1(limit);
        return 0;
    };
}

// The integer 3 appears in rows 0 and 2 and the integer 1 only in row 1, which gives SameAsMe_ai1
// a match in each direction and one unique value.
const Rows kThree { { 3, 0.3 }, { 1, 0.1 }, { 3, 0.35 } };

// Finding 0.35 in row 2 while missing 0.3000001 shows that doubles are compared exactly.
// SameAsMe_ai1 searches from the first row and skips the row it was given, so row 2 finds row 0
// and row 0 finds row 2.
INSTANTIATE_TEST_SUITE_P(Int1Dou1Array, SearchAndRemoval,
    testing::Values(SearchCase { "Has1FindsTheFirst", kThree, has1(3), 0, kThree, {} },
        SearchCase { "Has1Middle", kThree, has1(1), 1, kThree, {} },
        SearchCase { "Has1Absent", kThree, has1(2), -1, kThree, {} },
        SearchCase { "Has1Empty", {}, has1(0), -1, {}, {} },
        SearchCase { "Has2Exact", kThree, has2(0.35), 2, kThree, {} },
        SearchCase { "Has2NearlyIsNotFound", kThree, has2(0.3000001), -1, kThree, {} },
        SearchCase { "Has2Empty", {}, has2(0.0), -1, {}, {} },
        SearchCase { "SameAsLastFindsAnEarlierRow", kThree, sameAs(2), 0, kThree, {} },
        SearchCase { "SameAsFirstFindsALaterRow", kThree, sameAs(0), 2, kThree, {} },
        SearchCase { "SameAsUniqueValue", kThree, sameAs(1), -1, kThree, {} },
        SearchCase { "SameAsOneRow", { { 3, 0.3 } }, sameAs(0), -1, { { 3, 0.3 } }, {} },
        SearchCase {
            "SameAsRowPastTheEnd", kThree, sameAs(3), 0, kThree, { "Exception - Int1Dou1Array.SameAsMe_ai1" } },
        SearchCase { "SameAsNegativeRow", kThree, sameAs(-1), 0, kThree, { "Exception - Int1Dou1Array.SameAsMe_ai1" } },
        SearchCase { "RemoveAboveKeepsEqualValues", { { 4, 0.4 }, { 6, 0.6 }, { 5, 0.5 }, { 8, 0.8 } }, removeAbove(5),
            0, { { 4, 0.4 }, { 5, 0.5 } }, {} },
        SearchCase { "RemoveAboveEverything", { { 4, 0.4 }, { 6, 0.6 } }, removeAbove(-10), 0, {}, {} },
        SearchCase {
            "RemoveAboveNothing", { { 4, 0.4 }, { 6, 0.6 } }, removeAbove(6), 0, { { 4, 0.4 }, { 6, 0.6 } }, {} },
        SearchCase { "RemoveAboveEmpty", {}, removeAbove(0), 0, {}, {} }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
