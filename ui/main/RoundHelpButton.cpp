/*
 * Paints a circular help button from palette colours, so it follows the theme, and takes focus by
 * both tab and click.
 */
#include "RoundHelpButton.h"

#include <QPainter>

RoundHelpButton::RoundHelpButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Help"));
}

void RoundHelpButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of 1.5 keeps the 2-point focus ring, which is centred on the circle's edge, inside
    // the widget.
    const QRectF circle = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const QPalette& pal = palette();
    // With focus the ring is thicker and in the highlight colour; while pressed the circle is
    // filled with the mid colour.
    p.setPen(QPen(hasFocus() ? pal.highlight().color() : pal.mid().color(), hasFocus() ? 2.0 : 1.0));
    p.setBrush(isDown() ? pal.mid() : pal.button());
    p.drawEllipse(circle);
    QFont mark = font();
    mark.setBold(true);
    p.setFont(mark);
    p.setPen(pal.buttonText().color());
    p.drawText(circle, Qt::AlignCenter, QStringLiteral("?"));
}
