// The grid's heading row: the window's background handler may draw a
// heading's background in place of the style's; the label is drawn either way,
// in a smaller font where a large one would cut it ("1…" for "12P").
#pragma once

#include "ChartGridPainting.h"

#include <QHeaderView>

class ChartGridHeader : public QHeaderView {
public:
    ChartGridHeader(HeaderBackgroundPaint paint, QWidget* parent);

    // The font heading `logicalIndex` is drawn in at its present width.
    QFont LabelFont(int logicalIndex) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

private:
    QFont labelFont(int logicalIndex, int width) const;

    HeaderBackgroundPaint paint_;
};
