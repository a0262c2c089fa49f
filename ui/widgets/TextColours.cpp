/*
 * Computes WCAG contrast from linearised, weighted sRGB channels; On chooses by it, and Over
 * alpha-blends each channel.
 */
#include "TextColours.h"

#include <algorithm>
#include <cmath>

namespace TextColours {

namespace {

double linear(double channel)
{
    // Undoes the sRGB gamma: channels up to 0.04045 are linear, and brighter ones follow the 2.4
    // power curve.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 offset keeps black on black at 1 rather than a division by zero; black on white
    // gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor On(const QColor& fill)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, fill) >= ContrastRatio(white, fill) ? black : white;
}

QColor Over(const QColor& under, const QColor& tint)
{
    const double a = tint.alphaF();
    const auto mix = [a](int top, int bottom) { return static_cast<int>(std::lround(a * top + (1 - a) * bottom)); };
    return QColor(mix(tint.red(), under.red()), mix(tint.green(), under.green()), mix(tint.blue(), under.blue()));
}

} // namespace TextColours
