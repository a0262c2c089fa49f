#include "ChartGridHeader.h"

#include "PainterSurface.h"

#include <QPainter>

ChartGridHeader::ChartGridHeader(HeaderBackgroundPaint paint, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , paint_(std::move(paint))
{
}

void ChartGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    bool drewBackground = false;
    if (paint_) {
        painter->save();
        painter->setClipRect(rect);
        painter->translate(rect.topLeft());
        PainterSurface g(*painter, rect.size());
        drewBackground = paint_(g, logicalIndex);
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
    style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
}
