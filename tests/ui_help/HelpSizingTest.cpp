// Sizing a help window to its text and placing it at the top right.
#include "HelpSizing.h"
#include "HelpWindowFrame.h"

#include <gtest/gtest.h>

namespace {

using HelpSizing::Area;
using HelpSizing::Size;
using HelpSizing::WrapHeights;

// Areas are left, top, width, height. This one is the 1440 x 900 worked screen at the origin.
const Area kScreen { 0, 0, 1440, 900 };

// heights are the text heights measured at the wrap widths 300, 400, 600, 800 and 1000. The
// expected width is always the chosen wrap width plus 40, e.g. 600 gives 640.
struct FitCase {
    const char* name;
    WrapHeights heights;
    Area available;
    int wrapWidth;
    Size size;
};

// The caps are four fifths of the area: 1440 and 900 give at most 1152 x 720, and 700 x 500 gives
// 560 x 400. HugeHeightDoesNotOverflow checks that heights near 2^31 still end at the 720 cap. In
// DropOfExactly80IsNotEnough the heights fall from 380 to 300, exactly 80, and the narrowest wrap
// 300 is kept.
const FitCase kFitCases[] = {
    { "FirstTwoTestsHold", { 400, 300, 200, 150, 120 }, kScreen, 600, { 640, 456 } },
    { "OnlyThirdTestHolds", { 200, 190, 180, 90, 85 }, kScreen, 800, { 840, 324 } },
    { "OneLineStaysNarrow", { 17, 17, 17, 17, 17 }, kScreen, 300, { 340, 200 } },
    { "LastTestWinsOverEarlier", { 500, 400, 390, 380, 290 }, kScreen, 1000, { 1040, 564 } },
    { "DropOfExactly80IsNotEnough", { 380, 300, 300, 300, 300 }, kScreen, 300, { 340, 636 } },
    { "CappedAtFourFifthsOfArea", { 5000, 4000, 3000, 2000, 1000 }, kScreen, 1000, { 1040, 720 } },
    { "NarrowScreenCapsWidth", { 400, 300, 200, 150, 120 }, { 0, 0, 700, 500 }, 600, { 560, 400 } },
    { "HugeHeightDoesNotOverflow", { 2000000000, 2000000000, 2000000000, 2000000000, 2000000000 }, kScreen, 300,
        { 340, 720 } },
};

class FitToTextTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitToTextTest, ChoosesWrapWidthAndSize)
{
    EXPECT_EQ(HelpSizing::WrapWidth(GetParam().heights), GetParam().wrapWidth);
    EXPECT_EQ(HelpSizing::FitToText(GetParam().heights, GetParam().available), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Examples, FitToTextTest, ::testing::ValuesIn(kFitCases),
    [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase {
    const char* name;
    Area available;
    int windowWidth;
    int top, left;
};

class PlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTest, TopRightOfTheAvailableArea)
{
    // Top is the area's top plus 22. Left is the area's right edge minus the window width minus 4:
    // 0 + 1440 - 640 - 4 = 796, and 64 + 1216 - 340 - 4 = 936.
    EXPECT_EQ(HelpSizing::Top(GetParam().available), GetParam().top);
    EXPECT_EQ(HelpSizing::Left(GetParam().available, GetParam().windowWidth), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Examples, PlaceTest,
    ::testing::Values(PlaceCase { "ShippedEntry", kScreen, 450, 22, 1440 - 454 },
        PlaceCase { "FittedText", kScreen, 640, 22, 796 },
        PlaceCase { "BelowAPanel", { 0, 27, 1280, 773 }, 340, 49, 936 },
        PlaceCase { "RightOfALeftPanel", { 64, 27, 1216, 773 }, 340, 49, 936 },
        PlaceCase { "RightOfAnotherMonitor", { 1920, 0, 1440, 900 }, 450, 22, 2906 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SizeNoteTest, NamesWidthHeightAndTitle)
{
    // The note has three spaces before "Height" and two before "Title".
    EXPECT_EQ(HelpWindowFrame::SizeNoteText(450, 520, "Overview"), "Width: 450   Height: 520  Title: Overview");
}

} // namespace
