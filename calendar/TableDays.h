// The days of the tide table that the date pickers and the date range
// dialog offer. D is the local day of the table's second-to-last high or low
// water: a grid or a page of hours on D still has the water after it, so
// every chart shown is inside the table. All days are their first instants.
#pragma once

#include <QDateTime>

class Int1Dou1Array;

namespace TableDays {

// 2021-06-05: the day after "2021-06-04", the first day every picker offers.
QDateTime Earliest();

// D. Raises std::runtime_error for a table of fewer than two rows.
QDateTime LastTideDay(const Int1Dou1Array& table);

// D - 29: the latest day a four-week grid may start on, so that it still
// ends inside the table; the main window's pickers stop there.
QDateTime LatestGridStart(const Int1Dou1Array& table);

// The same for the program's tide table; raises std::runtime_error when no
// table has been loaded.
QDateTime LatestGridStart();

// The date range dialog's latest first day (D - 30) and last day (D - 1).
QDateTime LatestFirstDay(const Int1Dou1Array& table);
QDateTime LatestLastDay(const Int1Dou1Array& table);

// The latest first day a dialog opened on `openedWith` offers: D - 30, or the
// day it opened with up to D - 29, where the main window's grid may start,
// so that an unchanged dialog returns the range it opened with.
QDateTime LatestFirstDayOpenedOn(const Int1Dou1Array& table, const QDateTime& openedWith);

} // namespace TableDays
