/*
 * Gives the theme icon named kName, falling back to a square cut from the middle of the cover
 * picture.
 */
#include "ProgramIcon.h"

#include "Cover.h"

#include <QImage>
#include <QPixmap>

namespace ProgramIcon {

namespace {

QIcon fromCover()
{
    const QImage& cover = Cover::Image();
    const int side = cover.width();
    // Only the height is cropped: a 400×600 cover gives rows 100 to 499.
    const QImage square = cover.copy(0, (cover.height() - side) / 2, side, side);
    return QIcon(QPixmap::fromImage(square));
}

} // namespace

QIcon Icon()
{
    return QIcon::fromTheme(QString::fromLatin1(kName), fromCover());
}

} // namespace ProgramIcon
