#include "Cover.h"

namespace Cover
{

const QImage& Image()
{
    // A QImage, not a QPixmap: it may outlive the application object.
    static const QImage image(QStringLiteral(":/Cover"));
    return image;
}

} // namespace Cover
