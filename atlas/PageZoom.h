// How large the atlas pages are drawn: a scale in logical pixels per PDF
// point, chosen to fit the viewport's width or a whole page, or stepped in
// and out by the user. Pages are shown one after the other, top to bottom.
#pragma once

#include <QSizeF>

namespace PageZoom {

enum class Fit { Width, Page, None };

inline constexpr double kStep = 1.25; // one zoom step
inline constexpr double kMinScale = 0.1;
inline constexpr double kMaxScale = 8.0;
inline constexpr double kMargin = 8; // logical pixels around and between pages

// The scale at which `page` (points) fills `viewportWidth` less the margins.
double FitWidth(const QSizeF& page, double viewportWidth);

// The scale at which the whole of `page` shows inside `viewport`.
double FitPage(const QSizeF& page, const QSizeF& viewport);

// `scale` moved by `steps` zoom steps (negative: out), within the limits.
double Stepped(double scale, int steps);

// The resolution to render at for `scale` on a screen of `devicePixelRatio`,
// so a page is as sharp as the screen.
double DotsPerInch(double scale, double devicePixelRatio);

} // namespace PageZoom
