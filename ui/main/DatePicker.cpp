#include "DatePicker.h"

#include "ReadableCalendar.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>

DatePicker::DatePicker(QWidget* parent)
    : QCalendarWidget(parent)
{
    // Small enough for a 146 x 155 frame.
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    setGridVisible(false);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    setFont(small);
    setMinimumSize(0, 0);
    // Let seven day columns share a narrow frame.
    if (auto* days = findChild<QTableView*>()) {
        days->horizontalHeader()->setMinimumSectionSize(0);
        days->verticalHeader()->setMinimumSectionSize(0);
    }
    // A larger desktop font or a style sheet would cut the day numbers to
    // "…", a dark theme dim the weekend.
    ReadableCalendar::Install(*this);
    connect(this, &QCalendarWidget::selectionChanged, this, &DatePicker::reportIfChanged);
}

void DatePicker::SetLimits(QDate earliest, QDate latest)
{
    const QSignalBlocker quiet(this);
    setDateRange(earliest, latest);
}

void DatePicker::SetSelected(QDate date)
{
    {
        const QSignalBlocker quiet(this);
        setSelectedDate(withinLimits(date));
    }
    reportIfChanged();
}

void DatePicker::SetSelectedQuietly(QDate date)
{
    const QSignalBlocker quiet(this);
    setSelectedDate(withinLimits(date));
    reported_ = selectedDate();
}

void DatePicker::reportIfChanged()
{
    const QDate date = selectedDate();
    if (reported_ == date)
        return;
    reported_ = date;
    emit DateChanged(date);
}

QDate DatePicker::withinLimits(QDate date) const
{
    if (date < minimumDate())
        return minimumDate();
    if (date > maximumDate())
        return maximumDate();
    return date;
}
