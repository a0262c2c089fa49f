// The table "Chart changes": one row per chart period that starts in the
// day, with its local start time, chart, range group and band. Ctrl+C (the
// standard Copy keys) with the table focused asks for the day's changes to
// be copied, ahead of the Edit menu's Copy, which copies only text.
#pragma once

#include "ChartPeriods.h"

#include <QTableWidget>

class ChangesTable : public QTableWidget {
    Q_OBJECT
public:
    explicit ChangesTable(QWidget* parent = nullptr);

    // One row per period; `withOffsets` adds the UTC offset to each time (for a clock-change day).
    void SetPeriods(const std::vector<ChartPeriods::Period>& periods, bool withOffsets);
    // The row of the period in force at `minute`, selected without signalling.
    void SelectPeriodAt(int64_t minute);
    // The first minute of a row's period.
    int64_t RowMinute(int row) const;

signals:
    void CopyRequested();
    void PeriodChosen(int64_t minute);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<ChartPeriods::Period> periods_;
    bool quiet_ = false;
};
