// The window "Day Plan": one local day of the tide table, the tide curve
// and chart strip (DayPlot), the table "Chart changes", and the explanation
// of the marked minute. Previous and next day by button or Page Up / Page
// Down; Copy (or Ctrl+C in the table) puts the day's changes on the
// clipboard as --changes prints them; Escape or Close closes it. Not modal.
#pragma once

#include "PlanDays.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class ChangesTable;
class DayPlot;
class QLabel;
class QPushButton;

class winDayPlan : public QDialog {
    Q_OBJECT
public:
    explicit winDayPlan(QWidget* parent = nullptr);

    // Shows the local day of `minute` (minutes since 2000), marked at that minute.
    void ShowMinute(int64_t minute);
    // Shows `day`, the mark at the same clock time as before.
    void ShowDay(const PlanDays::Date& day);

    PlanDays::Date Day() const { return day_; }
    int64_t MarkedMinute() const;
    // What Copy puts on the clipboard: the day's --changes text.
    QString ChangesText() const;

    // Event handlers.
    void pbPrevious_Action();
    void pbNext_Action();
    void pbCopy_Action();
    void pbClose_Action();

    QPushButton* pbPrevious;
    QLabel* labDay;
    QPushButton* pbNext;
    DayPlot* cnvPlot;
    ChangesTable* lbChanges;
    QLabel* labExplain;
    QPushButton* pbCopy;
    QPushButton* pbClose;

private:
    void createControls();
    void layOut();
    void connectHandlers();
    void mark(int64_t minute);
    void updateButtons();

    PlanDays::Date day_;
    PlanDays::Span span_;
    std::optional<PlanDays::Range> days_;
};
