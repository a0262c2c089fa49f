// A drawing surface that records what a paint handler does to it, as lines
// such as "color DCFFDC", "transparency 90" and "fill 0 0 34 30".
#pragma once

#include "DrawingSurface.h"

#include <QString>
#include <QStringList>

class RecordingSurface : public DrawingSurface {
public:
    RecordingSurface(double width, double height)
        : width_(width)
        , height_(height)
    {
    }

    void SetDrawingColor(uint32_t rgb) override
    {
        ops << QStringLiteral("color ") + QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
    }
    void SetTransparency(double percent) override { ops << QStringLiteral("transparency %1").arg(percent); }
    double Width() const override { return width_; }
    double Height() const override { return height_; }
    void FillRectangle(double x, double y, double w, double h) override
    {
        ops << QStringLiteral("fill %1 %2 %3 %4").arg(x).arg(y).arg(w).arg(h);
    }

    QStringList ops;

private:
    double width_;
    double height_;
};
