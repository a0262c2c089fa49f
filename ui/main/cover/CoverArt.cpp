/*
 * Paints the cover in layers: a vertical sea gradient with a faint grid, three smoothed land
 * shapes, four curved current arrows, a four-pointed compass star and a border. Every helper draws
 * in picture points on the painter it is given, so any scaling is the caller's to set. Later
 * layers cover earlier ones, so the order of calls in Paint decides what shows on top.
 */
#include "CoverArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace CoverArt {

namespace {

const QColor kLand(0xC9, 0xD8, 0xA6);
const QColor kShore(0x6E, 0x86, 0x4E);
const QColor kArrow(0xFF, 0xFF, 0xFF);
const QColor kArrowEdge(0x1F, 0x4E, 0x79);

QPainterPath smoothShape(const QPolygonF& points)
{
    // Quadratic curves through the edge midpoints give a softer coast.
    QPainterPath path;
    const int n = points.size();
    // The path starts at the midpoint of the first edge. Each step curves through a vertex to the
    // midpoint of the next edge, and i = n wraps round to the start, so the vertices act only as
    // control points. At least two points are needed.
    path.moveTo((points[0] + points[1]) / 2);
    for (int i = 1; i <= n; ++i)
        path.quadTo(points[i % n], (points[i % n] + points[(i + 1) % n]) / 2);
    path.closeSubpath();
    return path;
}

void drawSea(QPainter& p)
{
    QLinearGradient sea(0, 0, 0, kHeight);
    sea.setColorAt(0.0, QColor(0xD4, 0xEA, 0xF7));
    sea.setColorAt(1.0, QColor(0x6F, 0xA8, 0xD2));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sea);
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.6));
    // Faint white lines are drawn every 22 points across and every 25 down; lines at 0 and at the
    // far edges are skipped.
    for (int x = 22; x < kWidth; x += 22)
        p.drawLine(QPointF(x, 0), QPointF(x, kHeight));
    for (int y = 25; y < kHeight; y += 25)
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
}

void drawLand(QPainter& p)
{
    // Points at -4 and 114 lie outside the 110 x 150 picture, so the land runs off the picture's
    // edges without a shore line along them.
    const QPolygonF mainland { { 38, -4 }, { 114, -4 }, { 114, 100 }, { 102, 96 }, { 93, 86 }, { 88, 72 }, { 79, 62 },
        { 71, 50 }, { 62, 40 }, { 52, 26 }, { 44, 14 } };
    const QPolygonF island { { -4, 14 }, { 10, 22 }, { 24, 40 }, { 38, 58 }, { 54, 78 }, { 64, 96 }, { 60, 106 },
        { 44, 103 }, { 28, 93 }, { 12, 82 }, { -4, 74 } };
    const QPolygonF peninsula { { -4, 154 }, { -4, 133 }, { 20, 128 }, { 44, 131 }, { 70, 126 }, { 94, 129 },
        { 114, 124 }, { 114, 154 } };
    p.setPen(QPen(kShore, 1.0));
    p.setBrush(kLand);
    for (const QPolygonF& shape : { mainland, island, peninsula })
        p.drawPath(smoothShape(shape));
}

// A current arrow along a quadratic curve from `from` through `via` to `to`.
void drawArrow(QPainter& p, QPointF from, QPointF via, QPointF to)
{
    QPainterPath shaft(from);
    shaft.quadTo(via, to);
    // The head follows the curve's direction at its end; for a quadratic curve that direction runs
    // from the control point to the end point.
    const QPointF dir = to - via;
    const double angle = std::atan2(dir.y(), dir.x());
    // Gives a point `length` back from the tip, turned `turn` radians off the shaft's direction;
    // turns of ±0.45 rad (about 26°) place the two barbs.
    auto at = [&](double length, double turn) {
        return to - QPointF(length * std::cos(angle + turn), length * std::sin(angle + turn));
    };
    const QPolygonF head { to, at(7.0, 0.45), at(7.0, -0.45) };
    // Each arrow is drawn twice: a wide dark stroke first and a narrow white one over it, which
    // gives a white arrow with a dark outline.
    for (const auto& [color, width] : { std::pair { kArrowEdge, 3.4 }, std::pair { kArrow, 1.8 } }) {
        p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shaft);
        p.setBrush(color);
        p.drawPolygon(head);
    }
}

void drawCompass(QPainter& p, QPointF centre, double radius)
{
    p.setPen(QPen(kArrowEdge, 0.6));
    for (int k = 0; k < 4; ++k) {
        // With x from sin and y from -cos, k = 0 points up, and each later k turns a quarter
        // clockwise on screen (k = 1 points right).
        const double a = k * std::numbers::pi / 2;
        const QPointF tip = centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
        // Each point of the star is made of two triangles that meet along the line from the centre
        // to the tip, with their side corners at 0.28 of the radius.
        const QPointF left = centre
            + QPointF(0.28 * radius * std::sin(a - std::numbers::pi / 2),
                -0.28 * radius * std::cos(a - std::numbers::pi / 2));
        const QPointF right = centre
            + QPointF(0.28 * radius * std::sin(a + std::numbers::pi / 2),
                -0.28 * radius * std::cos(a + std::numbers::pi / 2));
        // Only the left half of the upward point is red; every right half is white.
        p.setBrush(k == 0 ? QColor(0xC0, 0x39, 0x2B) : kArrowEdge);
        p.drawPolygon(QPolygonF { tip, left, centre });
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF { tip, right, centre });
    }
}

} // namespace

void Paint(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    drawSea(p);
    drawLand(p);
    // The flood runs in from the ocean and up the strait.
    drawArrow(p, { 4, 118 }, { 20, 117 }, { 38, 117 });
    drawArrow(p, { 50, 118 }, { 70, 116 }, { 80, 104 });
    drawArrow(p, { 86, 90 }, { 80, 76 }, { 68, 62 });
    drawArrow(p, { 60, 50 }, { 54, 40 }, { 46, 30 });
    drawCompass(p, { 20, 9.5 }, 8.0);
    p.setPen(QPen(kArrowEdge, 1.0));
    p.setBrush(Qt::NoBrush);
    // The rectangle is offset by half a point, so its one-point line falls inside the picture's
    // outermost pixels.
    p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
}

} // namespace CoverArt
