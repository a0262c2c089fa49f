// Where the plot draws a minute and a height, and the minute under a point.
#include "PlotScale.h"

#include <gtest/gtest.h>

namespace {

TEST(PlotScale, MapsTheDayOntoTheWidthAndHeightsOntoTheHeight)
{
    // A 23-hour day drawn from x 100 to 790, 0 to 4 m from y 300 up to 60.
    const PlotScale s { { 1000, 1000 + 23 * 60 }, 100, 790, 60, 300, 4.0 };
    EXPECT_DOUBLE_EQ(s.X(1000), 100);
    EXPECT_DOUBLE_EQ(s.X(1000 + 23 * 60), 790);
    EXPECT_DOUBLE_EQ(s.X(1000 + 23 * 30), 445);
    EXPECT_DOUBLE_EQ(s.Y(0.0), 300);
    EXPECT_DOUBLE_EQ(s.Y(4.0), 60);
    EXPECT_DOUBLE_EQ(s.Y(1.0), 240);
    for (const int64_t minute : { int64_t { 1000 }, int64_t { 1001 }, int64_t { 1690 }, int64_t { 2379 } })
        EXPECT_EQ(s.MinuteAt(s.X(minute)), minute);
    EXPECT_EQ(s.MinuteAt(0), 1000);
    EXPECT_EQ(s.MinuteAt(5000), 1000 + 23 * 60 - 1);
}

} // namespace
