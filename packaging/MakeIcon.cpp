// Build step: draws the program's icon from the cover artwork (its middle
// square, with rounded corners) as a PNG of a given size or as SVG.
#include "CoverArt.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <cstdio>
#include <cstdlib>

namespace {

// The icon's design square: the middle 110 x 110 of the 110 x 150 cover.
constexpr double kSide = CoverArt::kWidth;
constexpr double kTop = (CoverArt::kHeight - kSide) / 2.0;

void paintIcon(QPainter& p, double size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kSide, size / kSide);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, kSide, kSide), 14, 14);
    p.setClipPath(rounded);
    p.translate(0, -kTop);
    CoverArt::Paint(p);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE|svg OUTPUT\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (QByteArray(argv[1]) == "svg") {
        QSvgGenerator svg;
        svg.setFileName(output);
        svg.setSize(QSize(128, 128));
        svg.setViewBox(QRect(0, 0, 128, 128));
        svg.setTitle("Korvale Tidal Currents");
        QPainter p(&svg);
        paintIcon(p, 128);
        return p.end() ? 0 : 1;
    }
    const int size = std::atoi(argv[1]);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        paintIcon(p, size);
    }
    if (!image.save(output, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
