// Contrast ratios against the WCAG 2 worked values, and the text colour a
// fill gets.
#include "TextColours.h"

#include <gtest/gtest.h>

namespace {

// One pair of colours and the contrast ratio they must give, within 0.01.
struct RatioCase {
    const char* name;
    QColor a, b;
    double ratio;
};

class Contrast : public testing::TestWithParam<RatioCase> {};

TEST_P(Contrast, MatchesTheWorkedValue)
{
    EXPECT_NEAR(TextColours::ContrastRatio(GetParam().a, GetParam().b), GetParam().ratio, 0.01);
    // The order of the arguments must not matter: the ratio is the same whichever colour is
    // lighter.
    EXPECT_NEAR(TextColours::ContrastRatio(GetParam().b, GetParam().a), GetParam().ratio, 0.01);
}

// Identical colours give the lowest ratio, 1.0, and black on white gives the highest, 21.0.
INSTANTIATE_TEST_SUITE_P(TextColours, Contrast,
    testing::Values(RatioCase { "BlackOnWhite", Qt::black, Qt::white, 21.0 },
        RatioCase { "Same", QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80), 1.0 },
        RatioCase { "GreyOnWhite", QColor(0x76, 0x76, 0x76), Qt::white, 4.54 },
        RatioCase { "WhiteOnPaleGreen", Qt::white, QColor(0xDC, 0xFF, 0xDC), 1.08 },
        RatioCase { "PureRedOnWhite", QColor(0xFF, 0, 0), Qt::white, 4.00 }),
    [](const auto& info) { return std::string(info.param.name); });

struct FillCase {
    const char* name;
    QColor fill;
    QColor text;
};

class TextOnFill : public testing::TestWithParam<FillCase> {};

// On must choose the expected colour, and that choice must reach 4.5 : 1 against the fill.
TEST_P(TextOnFill, ReadsAtLeastFourAndAHalfToOne)
{
    const QColor text = TextColours::On(GetParam().fill);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_GE(TextColours::ContrastRatio(text, GetParam().fill), 4.5);
}

// The dark heading fill is the tint that Over produces in the test below.
INSTANTIATE_TEST_SUITE_P(TextColours, TextOnFill,
    testing::Values(FillCase { "GridGreen", QColor(0xDC, 0xFF, 0xDC), Qt::black },
        FillCase { "GridYellow", QColor(0xFF, 0xFF, 0xDC), Qt::black },
        FillCase { "Chooser", QColor(0xFF, 0xFF, 0xF2), Qt::black },
        FillCase { "TintOnDarkHeading", QColor(0x25, 0x72, 0x25), Qt::white },
        FillCase { "DarkGrey", QColor(0x35, 0x35, 0x35), Qt::white }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextColours, TintOverAColourMixesByItsAlpha)
{
    // Green of alpha 77 over 0x35 grey mixes about 30 %: green 53 + 0.3 × 202 ≈ 0x72, and red and
    // blue 53 × 0.7 ≈ 0x25.
    EXPECT_EQ(TextColours::Over(QColor(0x35, 0x35, 0x35), QColor(0, 0xFF, 0, 77)), QColor(0x25, 0x72, 0x25));
    // An opaque colour replaces the base entirely, and a fully transparent one leaves it
    // unchanged.
    EXPECT_EQ(TextColours::Over(Qt::white, QColor(0x12, 0x34, 0x56)), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(TextColours::Over(QColor(0x12, 0x34, 0x56), QColor(0, 0, 0, 0)), QColor(0x12, 0x34, 0x56));
}

} // namespace
