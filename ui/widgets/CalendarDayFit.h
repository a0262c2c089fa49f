// Keeps every day number of a month calendar whole. Qt's calendar draws its
// cells in the calendar's font and cuts a number too wide for its cell to
// "…"; where that would happen (a larger desktop font, a style sheet), the
// days and day names are drawn in the largest font that fits the cells.
// Refitted whenever the calendar's size, font or style changes. Where the
// font fits, the calendar is left exactly as it was.
#pragma once

#include <QObject>
#include <QTextCharFormat>

#include <map>

class QCalendarWidget;
class QTableView;

class CalendarDayFit : public QObject
{
public:
    // Fits `calendar`'s days from now on; owned by the calendar.
    static CalendarDayFit* Install(QCalendarWidget& calendar);

    // The point size the days are drawn at when fitted; 0 while the
    // calendar's own font fits.
    qreal FittedPointSize() const { return fitted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CalendarDayFit(QCalendarWidget& calendar, QTableView& days);
    void refit();
    void applyPointSize(qreal points);

    QCalendarWidget& calendar_;
    QTableView& days_;
    std::map<int, QTextCharFormat> weekdayFormats_;
    QTextCharFormat headerFormat_;
    qreal fitted_ = 0;
    bool refitting_ = false;
};
