// What the PDF page renderer draws with: colour, pen, font, filled
// rectangles, lines and text. Coordinates are PDF points from the page's
// top-left corner, y growing downward; a text position is the left end of
// its baseline. cairo draws real pages; tests record the calls.
#pragma once

#include <cstdint>
#include <string>

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    static constexpr Rgb FromHex(uint32_t hex)
    {
        return { static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8), static_cast<uint8_t>(hex) };
    }
    bool operator==(const Rgb&) const = default;
};

class PageCanvas {
public:
    virtual ~PageCanvas() = default;
    virtual void SetColour(Rgb colour) = 0;
    virtual void SetPenWidth(double width) = 0;
    virtual void SetFont(const std::string& family, double size) = 0;
    virtual void FillRect(double x, double y, double width, double height) = 0;
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void Text(double x, double baselineY, const std::string& utf8) = 0;
};
