/*
 * Checks that Place moves or stretches a design rectangle when its parent resizes, so it keeps its
 * distances to each locked parent edge, with sizes clamped at zero.
 */
#include "EdgeLocks.h"

#include <gtest/gtest.h>

namespace {

using namespace EdgeLocks;

struct LockCase {
    const char* name;
    Edges locks;
    QRect placed; // the design rectangle 100, 200, 50 x 20 in a parent grown from 1000 x 520 to 1100 x 750
};

class Locks : public testing::TestWithParam<LockCase> {};

TEST_P(Locks, KeepTheDistancesToTheLockedEdges)
{
    EXPECT_EQ(Place(QRect(100, 200, 50, 20), QSize(1000, 520), QSize(1100, 750), GetParam().locks), GetParam().placed);
}

// The parent grows 100 wide and 230 high: a bottom lock moves y to 200 + 230 = 430, top and bottom
// stretch the height to 250, and a right lock alone moves x to 200.
INSTANTIATE_TEST_SUITE_P(EdgeLocks, Locks,
    testing::Values(LockCase { "LeftTop", Left | Top, QRect(100, 200, 50, 20) },
        LockCase { "LeftBottom", Left | Bottom, QRect(100, 430, 50, 20) },
        LockCase { "LeftTopBottom", Left | Top | Bottom, QRect(100, 200, 50, 250) },
        LockCase { "RightTop", Right | Top, QRect(200, 200, 50, 20) },
        LockCase { "AllFour", Left | Top | Right | Bottom, QRect(100, 200, 150, 250) },
        LockCase { "None", 0, QRect(100, 200, 50, 20) }),
    [](const auto& info) { return std::string(info.param.name); });

// Shrinking the parent by 100 and 120 would give 50 − 100 and 20 − 120, and both clamp to 0.
TEST(EdgeLocks, ShrinkingNeverGivesANegativeSize)
{
    EXPECT_EQ(
        Place(QRect(0, 0, 50, 20), QSize(1000, 520), QSize(900, 400), Left | Right | Top | Bottom), QRect(0, 0, 0, 0));
}

} // namespace
