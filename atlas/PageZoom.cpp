/*
 * Scales are logical pixels per PDF point. Each result is clamped to kMinScale to kMaxScale,
 * except the 1 returned for a page with no size.
 */
#include "PageZoom.h"

#include <algorithm>
#include <cmath>

namespace PageZoom {

namespace {

double clamped(double scale)
{
    return std::clamp(scale, kMinScale, kMaxScale);
}

} // namespace

double FitWidth(const QSizeF& page, double viewportWidth)
{
    if (page.width() <= 0)
        return 1;
    // For a 612-point-wide page and a 1240-pixel viewport: (1240 - 16) / 612 = 2.0.
    return clamped((viewportWidth - 2 * kMargin) / page.width());
}

double FitPage(const QSizeF& page, const QSizeF& viewport)
{
    if (page.width() <= 0 || page.height() <= 0)
        return 1;
    return clamped(
        std::min((viewport.width() - 2 * kMargin) / page.width(), (viewport.height() - 2 * kMargin) / page.height()));
}

double Stepped(double scale, int steps)
{
    return clamped(scale * std::pow(kStep, steps));
}

double DotsPerInch(double scale, double devicePixelRatio)
{
    // A PDF point is 1/72 inch, so scale 1 on a ratio-2 screen renders at 144 dots per inch.
    return 72.0 * scale * devicePixelRatio;
}

} // namespace PageZoom
