// Int1Dou1Array when memory runs out half-way through a change: whichever
// column's allocation fails, both columns keep one length and the rows they
// held.
#include "FailingAllocation.h"
#include "Int1Dou1Array.h"
#include "Int1Dou1ArrayRows.h"
#include "RecordingReporter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Int1Dou1ArrayRows;

namespace {

// The columns themselves, not only what the reads show.
class Columns : public Int1Dou1Array {
public:
    explicit Columns(const Rows& rows)
    {
        for (const auto& [a, b] : rows) {
            ai1.push_back(a);
            ar1.push_back(b);
        }
        // Full to capacity, so the next growth of either column allocates.
        ai1.shrink_to_fit();
        ar1.shrink_to_fit();
    }
    size_t integers() const { return ai1.size(); }
    size_t reals() const { return ar1.size(); }
};

struct GrowCase {
    const char* name;
    std::function<void(Int1Dou1Array&)> grow;
};

class AllocationFails : public testing::TestWithParam<GrowCase> {};

// 0: the first column's allocation fails; 1: the second column's.
TEST_P(AllocationFails, ColumnsKeepOneLengthAndTheirRows)
{
    const Rows rows = { { 1, 1.5 }, { 2, 2.5 } };
    for (const int succeeding : { 0, 1 }) {
        SCOPED_TRACE(succeeding);
        RecordingScope scope;
        Columns table(rows);
        {
            FailingAllocation failing(succeeding);
            GetParam().grow(table);
        }
        ASSERT_EQ(table.integers(), table.reals()); // else the reads below would run past ar1
        EXPECT_EQ(contents(table), rows);
        ASSERT_EQ(scope.recorder.messages.size(), 1u);
        EXPECT_TRUE(scope.recorder.messages[0].text.starts_with("std::bad_alloc in Int1Dou1Array."))
            << scope.recorder.messages[0].text;
    }
}

INSTANTIATE_TEST_SUITE_P(Int1Dou1Array, AllocationFails,
    testing::Values(GrowCase { "AddRow", [](Int1Dou1Array& t) { t.AddRow(9, 9.5); } },
        GrowCase { "Insert", [](Int1Dou1Array& t) { t.Insert(1, 9, 9.5); } },
        GrowCase { "ResizeArray", [](Int1Dou1Array& t) { t.ResizeArray(5); } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Int1Dou1Array, WithMemoryTheSameChangesSucceed)
{
    Columns table({ { 1, 1.5 } });
    table.AddRow(2, 2.5);
    table.Insert(0, 0, 0.5);
    table.ResizeArray(3);
    EXPECT_EQ(contents(table), (Rows { { 0, 0.5 }, { 1, 1.5 }, { 2, 2.5 }, { 0, 0.0 } }));
    EXPECT_EQ(table.integers(), table.reals());
}

} // namespace
