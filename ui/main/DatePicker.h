// A compact month calendar that picks a date between two limits and reports
// every change of its date, whether the user or the program made it; the
// first date the program selects is always reported.
#pragma once

#include <QCalendarWidget>
#include <QDate>

#include <optional>

class DatePicker : public QCalendarWidget {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent);

    // Earliest and latest selectable dates; a selected date outside them is
    // moved inside without a report.
    void SetLimits(QDate earliest, QDate latest);

    // Selects `date`, moved inside the limits, and reports it when it differs
    // from the date last reported.
    void SetSelected(QDate date);

    // Selects `date` without reporting it: for a caller that does the work
    // of the change itself.
    void SetSelectedQuietly(QDate date);

signals:
    void DateChanged(QDate date);

private:
    void reportIfChanged();
    QDate withinLimits(QDate date) const;

    std::optional<QDate> reported_;
};
