#include "Cover.h"

namespace Cover
{

const QImage& Image()
{
    // A QImage, not a QPixmap: it may outlive the application object.
    static const QImage image = [] {
        QImage loaded(QStringLiteral(":/Cover"));
        // The file has no notion of points; it is drawn for exactly 110 wide.
        if (!loaded.isNull())
            loaded.setDevicePixelRatio(static_cast<qreal>(loaded.width()) / kWidth);
        return loaded;
    }();
    return image;
}

} // namespace Cover
