/*
 * Text measuring and screen-area queries go through function-local static overrides, and fall back
 * to a Helvetica measure and the opener window's screen when an override is empty. ScopedOverride
 * swaps in both overrides and restores the previous ones in its destructor, so overrides nest when
 * they are destroyed in reverse order.
 */
#include "SizingEnvironment.h"

#include "OpenerWindow.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace SizingEnvironment {

namespace {

int64_t measureInHelvetica(const QString& text, int64_t wrapWidth)
{
    QFont font(QStringLiteral("Helvetica"));
    // The sizing rules were set with 14 points as 14 logical units.
    font.setPixelSize(14);
    const QFontMetricsF metrics(font);
    // The height is int max so the rectangle never limits the text; only the width wraps it.
    const QRectF unbounded(0, 0, static_cast<qreal>(wrapWidth), std::numeric_limits<int>::max());
    // std::trunc cuts the fractional pixel toward zero, so 33.8 becomes 33.
    return static_cast<int64_t>(std::trunc(metrics.boundingRect(unbounded, Qt::TextWordWrap, text).height()));
}

QRect screenArea()
{
    const QScreen* screen = OpenerWindow::Screen();
    if (!screen)
        throw std::runtime_error("There is no screen to place the window on");
    return screen->availableGeometry();
}

Measure& measureOverride()
{
    static Measure measure;
    return measure;
}

Area& areaOverride()
{
    static Area area;
    return area;
}

} // namespace

int64_t WrappedHeight(const QString& text, int64_t wrapWidth)
{
    return measureOverride() ? measureOverride()(text, wrapWidth) : measureInHelvetica(text, wrapWidth);
}

QRect AvailableArea()
{
    return areaOverride() ? areaOverride()() : screenArea();
}

std::optional<QRect> ScreenRoom()
{
    // Offscreen without a test area gives no room; an area a test sets still counts, even
    // offscreen.
    if (!areaOverride() && QGuiApplication::platformName() == QLatin1String("offscreen"))
        return std::nullopt;
    return AvailableArea();
}

ScopedOverride::ScopedOverride(Measure measure, Area area)
    : previousMeasure_(measureOverride())
    , previousArea_(areaOverride())
{
    measureOverride() = std::move(measure);
    areaOverride() = std::move(area);
}

ScopedOverride::~ScopedOverride()
{
    measureOverride() = std::move(previousMeasure_);
    areaOverride() = std::move(previousArea_);
}

} // namespace SizingEnvironment
