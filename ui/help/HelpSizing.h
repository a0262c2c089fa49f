// How a help window sizes itself to its text and where it goes on the screen.
// Pure arithmetic on measured heights; HelpWindowFrame does the measuring.
// All values in the toolkit's logical units.
#pragma once

namespace HelpSizing {

// The wrap widths the text is measured at, narrowest first.
inline constexpr int kWrapWidths[5] = { 300, 400, 600, 800, 1000 };

// Height of the text word-wrapped at each of kWrapWidths, truncated.
struct WrapHeights {
    int h300, h400, h600, h800, h1000;
};

struct Area {
    int left, top, width, height;
};

struct Size {
    int width, height;
    bool operator==(const Size&) const = default;
};

// The wrap width: each of four tests may widen it, and the last that holds wins.
int WrapWidth(const WrapHeights& heights);

// Window size for the text, at most 80 % of the available area.
Size FitToText(const WrapHeights& heights, const Area& available);

// Top right of the available area, 22 below its top and 4 in from its right.
int Top(const Area& available);
int Left(const Area& available, int windowWidth);

} // namespace HelpSizing
