// Calendar days in the local time zone (TZ): the local midnights that start
// the grid's rows and bound the pickers, and the conversions to the instants
// that chart selection takes. All date-times here are QDateTime in local time.
#pragma once

#include "Clock.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <string>

namespace LocalDays {

// Local midnight that starts `date`: its first instant, which is 01:00 on a
// day whose midnight the clocks skip and the first of two repeated midnights.
QDateTime Midnight(QDate date);

// Local midnight that starts the local day of `instant`.
QDateTime MidnightOf(const QDateTime& instant);

// Local midnight of the date written at the start of a SQL date text
// ("2027-05-28" or "2027-05-28 07:29:00"): year from characters 1 to 4, month
// from 6 and 7, day from 9 and 10. A malformed text raises std::invalid_argument.
QDateTime MidnightFromSQLDate(const std::string& text);

// The local date of `t` in the locale's medium style: "Mar 13, 2022".
QString DateText(const QDateTime& t);

// An instant of the program's clock as a local date-time.
QDateTime FromClock(Clock::Instant instant);

// Seconds since 1970 of a date-time (the unit the locale formats take).
double SecondsSince1970(const QDateTime& t);

// Minutes since 2000 of a date-time (the unit chart selection takes).
int64_t MinutesSince2000(const QDateTime& t);

// 1 for Sunday to 7 for Saturday.
int WeekdayNumber(QDate date);

} // namespace LocalDays
