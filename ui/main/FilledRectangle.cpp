/*
 * Draws a bordered rectangle by filling the whole widget with the border colour, then the inset
 * area with the fill colour.
 */
#include "FilledRectangle.h"

#include <QPainter>

FilledRectangle::FilledRectangle(QColor fill, QColor border, int borderWidth, QWidget* parent)
    : QWidget(parent)
    , fill_(fill)
    , border_(border)
    , borderWidth_(borderWidth)
{
    setFocusPolicy(Qt::NoFocus);
}

void FilledRectangle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), border_);
    // With a borderWidth of 0, the fill covers the whole widget and no border shows.
    p.fillRect(rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_), fill_);
}
