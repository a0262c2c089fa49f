// A drawing surface as the grid's paint handlers see it: a drawing colour, a
// transparency in percent (0 opaque, 100 invisible), a size, and filled
// rectangles. Coordinates are points from the surface's top-left corner.
#pragma once

#include <cstdint>

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual void SetDrawingColor(uint32_t rgb) = 0; // 0xRRGGBB
    virtual void SetTransparency(double percent) = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual void FillRectangle(double x, double y, double width, double height) = 0;
};
