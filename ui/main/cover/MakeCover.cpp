// Build step: draws the picture "Cover" and writes it as a PNG file, which
// the build then compiles into the program as a resource. It is drawn at two
// pixels per point, so a screen at twice the scale shows it sharp.
#include "CoverArt.h"

#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    constexpr int scale = 2;
    QImage image(CoverArt::kWidth * scale, CoverArt::kHeight * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale); // the painter works in the picture's points
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        CoverArt::Paint(p);
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
