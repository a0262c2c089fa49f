// Text colours that read on their background. A fill the program paints
// itself carries its own text colour, whatever the desktop's theme; text on
// the theme's own background keeps the theme's text colour. Contrast is the
// WCAG 2 ratio of relative luminances, 1 (none) to 21 (black on white).
#pragma once

#include <QColor>

namespace TextColours {

// WCAG 2 contrast ratio of two opaque colours, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever reads better on `fill` (black on the light fills).
QColor On(const QColor& fill);

// `tint` (with its alpha) painted over the opaque `under`.
QColor Over(const QColor& under, const QColor& tint);

} // namespace TextColours
