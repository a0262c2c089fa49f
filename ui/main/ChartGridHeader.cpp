#include "ChartGridHeader.h"

#include "PainterSurface.h"
#include "TextColours.h"

#include <QPainter>

ChartGridHeader::ChartGridHeader(HeaderBackgroundPaint paint, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , paint_(std::move(paint))
{
}

void ChartGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    bool drewBackground = false;
    std::optional<QColor> painted;
    if (paint_) {
        painter->save();
        painter->setClipRect(rect);
        painter->translate(rect.topLeft());
        PainterSurface g(*painter, rect.size(), viewport()->palette().color(viewport()->backgroundRole()));
        drewBackground = paint_(g, logicalIndex);
        painted = g.Painted();
        painter->restore();
    }
    if (!drewBackground) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QStyleOptionHeader label;
    initStyleOption(&label);
    label.rect = rect;
    label.section = logicalIndex;
    label.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    label.textAlignment = defaultAlignment();
    // The tint is the window's own fill: its label takes the colour that belongs to it.
    if (painted)
        label.palette.setColor(QPalette::ButtonText, TextColours::On(*painted));
    style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
}
