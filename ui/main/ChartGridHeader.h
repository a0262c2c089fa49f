// The grid's heading row: the window's background handler may draw a
// heading's background in place of the style's; the label is drawn either way.
#pragma once

#include "ChartGridPainting.h"

#include <QHeaderView>

class ChartGridHeader : public QHeaderView
{
public:
    ChartGridHeader(HeaderBackgroundPaint paint, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    HeaderBackgroundPaint paint_;
};
