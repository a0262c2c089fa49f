// How a message window sizes itself to its text: a width and height near the
// golden ratio 1.61 that fits the text, at most 80 % of the screen's available
// area, centred across and one third down. Pure arithmetic on measured
// heights, in the toolkit's logical units; truncations cut toward zero.
#pragma once

#include <array>
#include <cstdint>

namespace WindowSizing {

// The wrap widths the text is measured at: 150, 200, ..., 800.
inline constexpr std::array<int64_t, 14> kWrapWidths
    = { 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800 };

// Height of the text word-wrapped at each of kWrapWidths, truncated.
using WrapHeights = std::array<int64_t, 14>;

// The window width that suits text of these heights, for a window whose
// text area leaves `widthMargin` beside it and may grow by `enlargement`.
int64_t BestWidth(const WrapHeights& heights, int64_t widthMargin, double enlargement);

struct Area {
    int64_t left = 0, top = 0, width = 0, height = 0;
};

struct Size {
    int64_t width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

struct Position {
    int64_t left = 0, top = 0;
    bool operator==(const Position&) const = default;
};

// The size a window of best width `bestWidth` asks for in `available`.
Size AdjustedSize(int64_t bestWidth, const Area& available);

// Where a window of the size it actually took goes: centred across, one third down.
Position Placement(const Size& actual, const Area& available);

} // namespace WindowSizing
