// The scale the atlas pages are drawn at.
#include "PageZoom.h"

#include <gtest/gtest.h>

namespace {

const QSizeF kLandscape(792, 612); // points

TEST(PageZoom, FitWidthFillsTheViewportLessItsMargins)
{
    // 16 of the viewport's width is margin: (792 + 16 − 16) / 792 = 1.
    EXPECT_DOUBLE_EQ(PageZoom::FitWidth(kLandscape, 792 + 16), 1.0);
    EXPECT_DOUBLE_EQ(PageZoom::FitWidth(kLandscape, 1584 + 16), 2.0);
}

TEST(PageZoom, FitPageShowsTheWholePage)
{
    // Wide and short: the height decides.
    EXPECT_DOUBLE_EQ(PageZoom::FitPage(kLandscape, QSizeF(2000, 306 + 16)), 0.5);
    // Narrow and tall: the width decides.
    EXPECT_DOUBLE_EQ(PageZoom::FitPage(kLandscape, QSizeF(396 + 16, 2000)), 0.5);
}

TEST(PageZoom, StepsStayWithinTheLimits)
{
    // Each step multiplies or divides by 1.25: 1 / 1.25² = 0.64.
    EXPECT_DOUBLE_EQ(PageZoom::Stepped(1.0, 1), 1.25);
    EXPECT_DOUBLE_EQ(PageZoom::Stepped(1.0, -2), 0.64);
    EXPECT_DOUBLE_EQ(PageZoom::Stepped(7.0, 3), PageZoom::kMaxScale);
    EXPECT_DOUBLE_EQ(PageZoom::Stepped(0.11, -3), PageZoom::kMinScale);
    // A viewport narrower than its margins clamps to kMinScale; an empty page size gives 1.
    EXPECT_DOUBLE_EQ(PageZoom::FitWidth(kLandscape, 10), PageZoom::kMinScale);
    EXPECT_DOUBLE_EQ(PageZoom::FitWidth(QSizeF(), 800), 1.0);
}

TEST(PageZoom, RendersAtTheScreensOwnResolution)
{
    EXPECT_DOUBLE_EQ(PageZoom::DotsPerInch(1.0, 1.0), 72.0);
    // Dots per inch are 72 × zoom × device pixel ratio: 72 × 1.25 × 2 = 180.
    EXPECT_DOUBLE_EQ(PageZoom::DotsPerInch(1.25, 2.0), 180.0);
}

} // namespace
