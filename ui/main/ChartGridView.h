// The four-week grid's view: a heading row, 25 fixed columns (130 points for
// the day, the rest shared by the hours), single-row selection, a vertical
// scroll bar when needed and never a horizontal one.
#pragma once

#include "ChartGridModel.h"
#include "ChartGridPainting.h"

#include <QTableView>

class ChartGridView : public QTableView {
public:
    ChartGridView(CellBackgroundPaint cellPaint, HeaderBackgroundPaint headerPaint, QWidget* parent);

    ChartGridModel& Model() { return *model_; }
    const ChartGridModel& Model() const { return *model_; }

    // After the grid restarts at a day: that day's row, the first, is the top
    // row in view, and a row picked before (now another day) is no longer picked.
    void ShowFirstRow();

    // "Menlo", or a fixed-width font where there is none.
    static QFont GridFont();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();

    ChartGridModel* model_;
};
