/*
 * Turns measured wrap heights into a window size and position: BestWidth picks a width,
 * AdjustedSize derives the height and caps both, and Placement works from the size actually taken.
 */
#include "WindowSizing.h"

#include <cmath>

namespace WindowSizing {

namespace {
constexpr double kGolden = 1.61;
// Height the window needs beyond its text: margins, button and title.
constexpr int64_t kHeightMargin = 102;

int64_t trunc(double value)
{
    return static_cast<int64_t>(std::trunc(value));
}
} // namespace

int64_t BestWidth(const WrapHeights& heights, int64_t widthMargin, double enlargement)
{
    double bestDifference = 100.0;
    int64_t chosenWidth = 0;
    int64_t chosenHeight = 0;
    for (size_t i = 0; i < kWrapWidths.size(); ++i) {
        const double ratio
            = static_cast<double>(kWrapWidths[i] + widthMargin) / static_cast<double>(heights[i] + kHeightMargin);
        const double difference = std::fabs(kGolden - ratio);
        if (bestDifference > difference) { // on a tie the narrower width stays
            bestDifference = difference;
            chosenWidth = kWrapWidths[i];
            chosenHeight = heights[i];
        }
    }
    int64_t width = chosenWidth + widthMargin;
    // When the enlarged text height exceeds the text room that the golden height leaves, the width
    // grows by the enlargement; for example, width 500 gives trunc(310.56) - 102 = 208 of room.
    if (static_cast<double>(chosenHeight) * enlargement
        > static_cast<double>(trunc(static_cast<double>(width) / kGolden) - kHeightMargin))
        width = trunc(static_cast<double>(width) * enlargement);
    return width;
}

Size AdjustedSize(int64_t bestWidth, const Area& available)
{
    int64_t height = trunc(static_cast<double>(bestWidth) / kGolden);
    // A window narrower than 300 gets 10 % more width, so 250 becomes 275, while the height comes
    // from the unwidened width.
    int64_t width = bestWidth < 300 ? trunc(static_cast<double>(bestWidth) * 1.1) : bestWidth;
    const int64_t heightCap = trunc(static_cast<double>(available.height) * 0.8);
    const int64_t widthCap = trunc(static_cast<double>(available.width) * 0.8);
    if (heightCap < height)
        height = heightCap;
    if (widthCap < width)
        width = widthCap;
    return { width, height };
}

Position Placement(const Size& actual, const Area& available)
{
    // Integer division cuts toward zero, so a window larger than the area gets an offset that puts
    // it left of or above the area.
    return { available.left + (available.width - actual.width) / 2,
        available.top + (available.height - actual.height) / 3 };
}

} // namespace WindowSizing
