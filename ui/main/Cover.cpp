#include "Cover.h"

#include "CoverPixels.h"

namespace Cover {

const QImage& Image()
{
    // A QImage, not a QPixmap: it may outlive the application object. It
    // shows the compiled-in pixels where they lie, without a copy.
    static const QImage image = [] {
        using namespace CoverPixels;
        QImage shown(kArgb32, kPixelWidth, kPixelHeight, kPixelWidth * 4, QImage::Format_ARGB32);
        // The pixels have no notion of points; they are drawn for exactly 110 wide.
        shown.setDevicePixelRatio(static_cast<qreal>(kPixelWidth) / kWidth);
        return shown;
    }();
    return image;
}

} // namespace Cover
