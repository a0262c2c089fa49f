// Keeps a month calendar readable on any desktop. Qt's calendar draws its
// cells in the calendar's font and cuts a number too wide for its cell to
// "…"; where that would happen (a larger desktop font, a style sheet), the
// days and day names are drawn in the largest font that fits the cells. And
// its weekend red, made for a white page, reads poorly on a dark theme's
// base; there the weekend takes a lighter red that reads at 4.5:1. Redone
// whenever the calendar's size, font, style or palette changes. On a light
// theme at a font that fits, the calendar is left exactly as it was.
#pragma once

#include <QObject>
#include <QTextCharFormat>

#include <map>

class QCalendarWidget;
class QTableView;

class ReadableCalendar : public QObject {
public:
    // Keeps `calendar` readable from now on; owned by the calendar.
    static ReadableCalendar* Install(QCalendarWidget& calendar);

    // The point size the days are drawn at when fitted; 0 while the
    // calendar's own font fits.
    qreal FittedPointSize() const { return fitted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReadableCalendar(QCalendarWidget& calendar, QTableView& days);
    void refit();
    void apply(qreal points, bool darkBase);

    QCalendarWidget& calendar_;
    QTableView& days_;
    std::map<int, QTextCharFormat> weekdayFormats_;
    QTextCharFormat headerFormat_;
    qreal fitted_ = 0;
    bool darkBase_ = false;
    bool sized_;
    bool refitting_ = false;
};
