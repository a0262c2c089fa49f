// DrawingSurface over a QPainter whose origin is the surface's top-left corner.
#pragma once

#include "DrawingSurface.h"

#include <QColor>
#include <QSizeF>

class QPainter;

class PainterSurface : public DrawingSurface
{
public:
    PainterSurface(QPainter& painter, QSizeF size);

    void SetDrawingColor(uint32_t rgb) override;
    void SetTransparency(double percent) override;
    double Width() const override { return size_.width(); }
    double Height() const override { return size_.height(); }
    void FillRectangle(double x, double y, double width, double height) override;

    // The colour a fill uses: the drawing colour at the present transparency.
    QColor FillColor() const;

private:
    QPainter& painter_;
    QSizeF size_;
    uint32_t rgb_ = 0;
    double transparency_ = 0.0;
};
