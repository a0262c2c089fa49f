#include "ChartGridDelegate.h"

#include "ChartGridModel.h"
#include "PainterSurface.h"

#include <QPainter>

ChartGridDelegate::ChartGridDelegate(CellBackgroundPaint paint, QObject* parent)
    : QStyledItemDelegate(parent)
    , paint_(std::move(paint))
{
}

void ChartGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    bool drewAll = false;
    if (paint_) {
        painter->save();
        painter->setClipRect(option.rect);
        painter->translate(option.rect.topLeft());
        PainterSurface g(*painter, option.rect.size());
        drewAll = paint_(g, index.row(), index.column());
        painter->restore();
    }
    QStyleOptionViewItem rest(option);
    if (drewAll)
        rest.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, rest, index);

    if (index.data(ChartGridModel::ThickLeftBorderRole).toBool()) {
        const QRect r = option.rect;
        painter->fillRect(QRect(r.left(), r.top(), kThickBorderWidth, r.height()), Qt::black);
    }
}
