// The days the date range dialog offers, and the two-day gap it keeps
// between the first and the last day. All days are local midnights.
#pragma once

#include <QDateTime>

#include <optional>
#include <string>

class Int1Dou1Array;

namespace DateRangeLimits {

// The first instant of a local day: its midnight, or 01:00 where the clocks
// skip midnight, or the first of two repeated midnights.
QDateTime DayStart(QDate day);

// Local midnight of a "YYYY-MM-DD..." text (characters 1-4, 6-7 and 9-10).
QDateTime DayFromSqlText(const std::string& text);

// 2021-06-05: the day after "2021-06-04".
QDateTime EarliestDay();

// D: the day of the table's second-to-last high or low water. Throws
// std::runtime_error for a table of fewer than two rows.
QDateTime LastTideDay(const Int1Dou1Array& table);

// Latest first day (D - 30) and latest last day (D - 1).
QDateTime LatestFirstDay(const Int1Dou1Array& table);
QDateTime LatestLastDay(const Int1Dou1Array& table);

// The latest first day a dialog opened on `openedWith` offers: D - 30, or the
// day it opened with up to D - 29, where the main window's grid may start,
// so that an unchanged dialog returns the range it opened with.
QDateTime LatestFirstDayOpenedOn(const Int1Dou1Array& table, const QDateTime& openedWith);

// The last day stays at least 172800 seconds (two days) after the first.
bool GapKept(const QDateTime& firstDay, const QDateTime& lastDay);

// After the first day changed to `firstDay`: the new last day, or nothing
// when `lastDay` keeps the gap.
std::optional<QDateTime> LastDayFor(const QDateTime& firstDay, const QDateTime& lastDay);

// After the last day changed to `lastDay`: the new first day, or nothing
// when `firstDay` keeps the gap.
std::optional<QDateTime> FirstDayFor(const QDateTime& firstDay, const QDateTime& lastDay);

} // namespace DateRangeLimits
