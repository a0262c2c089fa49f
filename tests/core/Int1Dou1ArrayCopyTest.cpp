/*
 * Table-driven tests for the copy, append and comparison methods of Int1Dou1Array. Each case
 * builds `mine` and `other` with tableOf, runs one method through a lambda that turns its outcome
 * into an int64_t, and checks that result, mine's rows afterwards, that other is unchanged, and
 * the exact recorded messages. A missing `other` passes mine as both arguments, which tests a
 * table working on itself.
 */
#include "Int1Dou1Array.h"
#include "Int1Dou1ArrayRows.h"
#include "RecordingReporter.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Int1Dou1ArrayRows;

namespace {

struct CopyCase {
    const char* name;
    Rows mine;
    // When this is empty, `other` is still built from an empty table, so the comparison of other's
    // rows before and after stays valid.
    std::optional<Rows> other; // none: the table is given itself
    std::function<int64_t(Int1Dou1Array&, const Int1Dou1Array&)> operation; // result, or 0 for none
    int64_t result;
    Rows after;
    std::vector<RecordedMessage> messages;
};

class CopyAndComparison : public testing::TestWithParam<CopyCase> {};

TEST_P(CopyAndComparison, ResultRowsAndMessages)
{
    const auto& c = GetParam();
    RecordingScope scope;
    auto mine = tableOf(c.mine);
    const auto other = tableOf(c.other.value_or(Rows {}));
    const Rows otherBefore = contents(other);
    // In the self cases, mine is both the target and the source.
    EXPECT_EQ(c.operation(mine, c.other ? other : mine), c.result);
    EXPECT_EQ(contents(mine), c.after);
    EXPECT_EQ(contents(other), otherBefore);
    EXPECT_EQ(scope.recorder.messages, c.messages);
}

// The copy and add methods return nothing, so their adapters report 0 to match CopyCase::result.
auto copy = [](Int1Dou1Array& me, const Int1Dou1Array& other) -> int64_t {
    me.CopyAnotherIntoMe(other);
    return 0;
};
auto copyDifferentSize = [](Int1Dou1Array& me, const Int1Dou1Array& other) -> int64_t {
    me.CopyAnotherDifferentSizeIntoMe(other);
    return 0;
};
auto add = [](Int1Dou1Array& me, const Int1Dou1Array& other) -> int64_t {
    me.AddAnotherToMe(other);
    return 0;
};
// The bool widens to int64_t, so the true and false in the cases compare as 1 and 0.
auto same = [](Int1Dou1Array& me, const Int1Dou1Array& other) -> int64_t { return me.rbSameAsAnother(other); };

const Rows kAB { { 1, 0.1 }, { 2, 0.2 } };
const Rows kXY { { 8, 0.8 }, { 9, 0.9 } };
const RecordedMessage kDifferentSize { "MessageBox", "CopyAnotherIntoMe passed a Int1Dou1Array of a different size.",
    "" };

// CopyAnotherIntoMe refuses any size mismatch, leaves mine untouched and shows kDifferentSize.
// CopyAnotherDifferentSizeIntoMe copies only as many rows as the shorter table has and never
// changes mine's length: from one row into three it keeps rows 1 and 2, and from three into two it
// drops the third. Adding a table to itself appends each row once more, in order. rbSameAsAnother
// compares doubles exactly, so 0.2 against 0.2000001 differs.
INSTANTIATE_TEST_SUITE_P(Int1Dou1Array, CopyAndComparison,
    testing::Values(CopyCase { "CopySameSize", kAB, kXY, copy, 0, kXY, {} },
        CopyCase {
            "CopyLongerIsRefused", kAB, Rows { { 8, 0.8 }, { 9, 0.9 }, { 7, 0.7 } }, copy, 0, kAB, { kDifferentSize } },
        CopyCase { "CopyShorterIsRefused", kAB, Rows { { 8, 0.8 } }, copy, 0, kAB, { kDifferentSize } },
        CopyCase { "CopyEmptyIntoEmpty", {}, Rows {}, copy, 0, {}, {} },
        CopyCase { "CopyDifferentSizeFromShorterKeepsMyTail", { { 1, 0.1 }, { 2, 0.2 }, { 3, 0.3 } },
            Rows { { 8, 0.8 } }, copyDifferentSize, 0, { { 8, 0.8 }, { 2, 0.2 }, { 3, 0.3 } }, {} },
        CopyCase { "CopyDifferentSizeFromLongerKeepsMySize", kAB, Rows { { 8, 0.8 }, { 9, 0.9 }, { 7, 0.7 } },
            copyDifferentSize, 0, kXY, {} },
        CopyCase { "CopyDifferentSizeFromEmpty", kAB, Rows {}, copyDifferentSize, 0, kAB, {} },
        CopyCase { "AddAppendsInOrder", kAB, kXY, add, 0, { { 1, 0.1 }, { 2, 0.2 }, { 8, 0.8 }, { 9, 0.9 } }, {} },
        CopyCase { "AddToEmpty", {}, kXY, add, 0, kXY, {} }, CopyCase { "AddEmpty", kAB, Rows {}, add, 0, kAB, {} },
        CopyCase {
            "AddToItselfDoubles", kAB, std::nullopt, add, 0, { { 1, 0.1 }, { 2, 0.2 }, { 1, 0.1 }, { 2, 0.2 } }, {} },
        CopyCase { "SameAsItself", kAB, std::nullopt, same, true, kAB, {} },
        CopyCase { "SameAsEqualRows", kAB, kAB, same, true, kAB, {} },
        CopyCase { "NotSameWhenOneDoubleDiffers", kAB, Rows { { 1, 0.1 }, { 2, 0.2000001 } }, same, false, kAB, {} },
        CopyCase { "NotSameWhenOneIntegerDiffers", kAB, Rows { { 1, 0.1 }, { 3, 0.2 } }, same, false, kAB, {} },
        CopyCase { "NotSameWhenLonger", kAB, Rows { { 1, 0.1 }, { 2, 0.2 }, { 3, 0.3 } }, same, false, kAB, {} },
        CopyCase { "NotSameAsEmpty", kAB, Rows {}, same, false, kAB, {} },
        CopyCase { "TwoEmptyAreSame", {}, Rows {}, same, true, {}, {} }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
