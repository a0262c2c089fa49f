#include "WindowSizing.h"

#include <gtest/gtest.h>

namespace {

using WindowSizing::Area;
using WindowSizing::Position;
using WindowSizing::Size;
using WindowSizing::WrapHeights;

// Heights of one text at the wrap widths 150 to 800.
constexpr WrapHeights kWorkedHeights = { 340, 255, 204, 170, 153, 136, 119, 102, 102, 85, 85, 85, 68, 68 };
constexpr WrapHeights kOneLine = { 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17 };
constexpr Area kScreen { 0, 0, 1440, 900 };

struct SizingCase {
    const char* name;
    WrapHeights heights;
    int64_t margin;
    double enlargement;
    Area area;
    int64_t bestWidth;
    Size size;
    Position position;
};

class Sizing : public testing::TestWithParam<SizingCase> {};

TEST_P(Sizing, WidthSizeAndPlace)
{
    const auto& c = GetParam();
    const int64_t best = WindowSizing::BestWidth(c.heights, c.margin, c.enlargement);
    EXPECT_EQ(best, c.bestWidth);
    const Size size = WindowSizing::AdjustedSize(best, c.area);
    EXPECT_EQ(size, c.size);
    EXPECT_EQ(WindowSizing::Placement(size, c.area), c.position);
}

constexpr WrapHeights kLong = { 3000, 2400, 2000, 1700, 1500, 1300, 1200, 1100, 1000, 900, 850, 800, 750, 700 };

INSTANTIATE_TEST_SUITE_P(Examples, Sizing,
    testing::Values(
        // Every width measures the same, so 150 wins: 265, widened to 291 because it is under 300.
        SizingCase { "OneLineLogicError", kOneLine, 115, 1.1, kScreen, 265, { 291, 164 }, { 574, 245 } },
        // w = 300 (r = 415 / 272); 187 > 155, so 415 grows to 456.
        SizingCase { "WorkedLogicError", kWorkedHeights, 115, 1.1, kScreen, 456, { 456, 283 }, { 492, 205 } },
        // w = 350 (r = 395 / 255); 157.59 > 143, so 395 grows to 406.
        SizingCase { "WorkedShowText", kWorkedHeights, 45, 1.03, kScreen, 406, { 406, 252 }, { 517, 216 } },
        // The area's origin carries over, as for a panel on the left or at the top.
        SizingCase { "OffsetArea", kWorkedHeights, 115, 1.1, { 60, 30, 1440, 900 }, 456, { 456, 283 }, { 552, 235 } },
        // A tall text is held to 80 % of the area: 0.8 x 400 = 320 high, 0.8 x 600 = 480 wide.
        SizingCase { "CappedToTheArea", kLong, 115, 1.1, { 0, 0, 600, 400 }, 1006, { 480, 320 }, { 60, 26 } },
        // An empty text that measures no height at all also lands on 150.
        SizingCase { "EmptyTextOfNoHeight", WrapHeights {}, 115, 1.1, kScreen, 265, { 291, 164 }, { 574, 245 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sizing, TieKeepsTheNarrowerWidth)
{
    // 250 / 250 at 150 and 300 / 300 at 200: the same ratio, so the same distance from 1.61.
    WrapHeights heights {};
    heights.fill(100000); // far from the ratio everywhere else
    heights[0] = 148; // 250 / 250 = 1.0
    heights[1] = 198; // 300 / 300 = 1.0
    EXPECT_EQ(WindowSizing::BestWidth(heights, 100, 1.0), 250);
}

TEST(Sizing, ZeroBestWidthGivesZeroSize)
{
    // What AdjustWindowSize asks for after BestWidth's guard returned 0.
    EXPECT_EQ(WindowSizing::AdjustedSize(0, kScreen), (Size { 0, 0 }));
}

} // namespace
