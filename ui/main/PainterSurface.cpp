/*
 * Draws fills through a QPainter and keeps track of the colour the surface shows after them, so
 * that text drawn over it later can use a colour that reads on that fill.
 */
#include "PainterSurface.h"

#include "TextColours.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

PainterSurface::PainterSurface(QPainter& painter, QSizeF size, QColor under)
    : painter_(painter)
    , size_(size)
    , under_(under)
{
}

void PainterSurface::SetDrawingColor(uint32_t rgb)
{
    rgb_ = rgb & 0xFFFFFFu;
}

void PainterSurface::SetTransparency(double percent)
{
    transparency_ = std::clamp(percent, 0.0, 100.0);
}

QColor PainterSurface::FillColor() const
{
    QColor color = QColor::fromRgb(QRgb(rgb_));
    // Transparency maps to alpha by its complement: 0 percent gives 255, 100 gives 0, and 90 gives
    // lround(25.5) = 26.
    color.setAlpha(static_cast<int>(std::lround(255.0 * (100.0 - transparency_) / 100.0)));
    return color;
}

void PainterSurface::FillRectangle(double x, double y, double width, double height)
{
    const QColor fill = FillColor();
    painter_.fillRect(QRectF(x, y, width, height), fill);
    // The first fill is combined with `under`, and each later fill with the result of the fills
    // before it, through TextColours::Over.
    painted_ = TextColours::Over(painted_.value_or(under_), fill);
}
