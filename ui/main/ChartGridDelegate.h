// Paints one grid cell: the window's background handler first, then the
// view's own highlight and text, then the cell's thick left border.
#pragma once

#include "ChartGridPainting.h"

#include <QStyledItemDelegate>

class ChartGridDelegate : public QStyledItemDelegate {
public:
    ChartGridDelegate(CellBackgroundPaint paint, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The option a cell is drawn with: its text, and the font it is drawn in,
    // made smaller where the text would not fit the cell.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

    static constexpr int kThickBorderWidth = 2;

private:
    CellBackgroundPaint paint_;
};
