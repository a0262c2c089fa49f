#include "FittingFont.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

qreal advance(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

QFont FittingFont(const QFont& font, const QString& text, qreal width)
{
    const qreal full = advance(font, text);
    if (full <= width || width <= 0 || font.pointSizeF() <= 0)
        return font;
    // Glyph advances scale nearly, not exactly, with the size (hinting), so
    // start from the proportional size and step down until the text fits.
    QFont fitted = font;
    qreal size = std::floor(font.pointSizeF() * width / full * 4) / 4;
    for (; size > 1; size -= 0.25) {
        fitted.setPointSizeF(size);
        if (advance(fitted, text) <= width)
            break;
    }
    return fitted;
}
