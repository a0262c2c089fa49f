#include "HelpSizing.h"

#include <algorithm>

namespace HelpSizing {

namespace {
// A drop of more than this much height earns the next wider wrap width.
constexpr int kWorthWidening = 80;

int heightAt(const WrapHeights& h, int width)
{
    switch (width) {
    case 300:
        return h.h300;
    case 400:
        return h.h400;
    case 600:
        return h.h600;
    case 800:
        return h.h800;
    default:
        return h.h1000;
    }
}
} // namespace

int WrapWidth(const WrapHeights& h)
{
    int w = 300;
    if (h.h300 - h.h400 > kWorthWidening)
        w = 400;
    if (h.h400 - h.h600 > kWorthWidening)
        w = 600;
    if (h.h600 - h.h800 > kWorthWidening)
        w = 800;
    if (h.h800 - h.h1000 > kWorthWidening)
        w = 1000;
    return w;
}

Size FitToText(const WrapHeights& heights, const Area& available)
{
    const int w = WrapWidth(heights);
    // The narrowest window has less room to spare below the text.
    const double extra = w == 300 ? 180 : 216;
    const double wanted = heightAt(heights, w) * 1.2 + extra;
    const int capHeight = static_cast<int>(available.height * 0.8);
    const int capWidth = static_cast<int>(available.width * 0.8);
    // Compared before truncating, so a huge measured height cannot overflow.
    const int height = wanted < capHeight ? static_cast<int>(wanted) : capHeight;
    return { std::min(w + 40, capWidth), height };
}

int Top(const Area& available)
{
    return available.top + 22;
}

int Left(const Area& available, int windowWidth)
{
    return available.left + available.width - windowWidth - 4;
}

} // namespace HelpSizing
