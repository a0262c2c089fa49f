/*
 * Joins the sizing environment to WindowSizing's pure arithmetic: it measures the text at each
 * wrap width, then turns the best width into a clamped widget size and position.
 */
#include "WindowFit.h"

#include "SizingEnvironment.h"
#include "WindowSizing.h"

#include <QWidget>

#include <algorithm>

namespace WindowFit {

namespace {

int toLength(int64_t value)
{
    // Widget sizes must fit an int within 0 to QWIDGETSIZE_MAX, so results outside that range are
    // clamped to it.
    return static_cast<int>(std::clamp<int64_t>(value, 0, QWIDGETSIZE_MAX));
}

int toCoordinate(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

} // namespace

int64_t BestWidth(const QString& text, int64_t widthMargin, double enlargement)
{
    WindowSizing::WrapHeights heights {};
    for (size_t i = 0; i < heights.size(); ++i)
        heights[i] = SizingEnvironment::WrappedHeight(text, WindowSizing::kWrapWidths[i]);
    return WindowSizing::BestWidth(heights, widthMargin, enlargement);
}

void SizeAndPlace(QWidget& window, int64_t bestWidth)
{
    const QRect r = SizingEnvironment::AvailableArea();
    const WindowSizing::Area area { r.left(), r.top(), r.width(), r.height() };
    const WindowSizing::Size asked = WindowSizing::AdjustedSize(bestWidth, area);
    window.resize(toLength(asked.width), toLength(asked.height));
    // Placement uses the size the window took after resize, because its size limits may have
    // overridden the asked size.
    const WindowSizing::Position at = WindowSizing::Placement({ window.width(), window.height() }, area);
    window.setGeometry(toCoordinate(at.left), toCoordinate(at.top), window.width(), window.height());
}

} // namespace WindowFit
