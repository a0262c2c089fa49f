// DrawingSurface over a QPainter whose origin is the surface's top-left corner.
#pragma once

#include "DrawingSurface.h"

#include <QColor>
#include <QSizeF>

#include <optional>

class QPainter;

class PainterSurface : public DrawingSurface {
public:
    // `under` is what the surface shows before any fill.
    PainterSurface(QPainter& painter, QSizeF size, QColor under);

    void SetDrawingColor(uint32_t rgb) override;
    void SetTransparency(double percent) override;
    double Width() const override { return size_.width(); }
    double Height() const override { return size_.height(); }
    void FillRectangle(double x, double y, double width, double height) override;

    // The colour a fill uses: the drawing colour at the present transparency.
    QColor FillColor() const;

    // The colour the surface shows after its fills (the handlers fill it
    // whole), for the text drawn on it; none when nothing was filled.
    std::optional<QColor> Painted() const { return painted_; }

private:
    QPainter& painter_;
    QSizeF size_;
    uint32_t rgb_ = 0;
    double transparency_ = 0.0;
    QColor under_;
    std::optional<QColor> painted_;
};
