// The texts the main window shows for one instant: the picked date and time,
// its CHART #, and the "Now" line. Dates and times are in the user's locale
// styles (ICU default locale) and the local time zone.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace ChooserTexts {

// CHART # at an instant (-1 outside the tide table).
int64_t ChartAt(const QDateTime& t);

// The date in the medium style, without a time.
QString Date(const QDateTime& t);

// The date in the medium style, a blank, the time in the short style.
QString DateAndTime(const QDateTime& t);

// "Chart: 17"
QString Chart(int64_t chart);

// "Mar 7, 2022 9:05 AM Chart: 17"
QString DateNow(const QDateTime& now, int64_t chart);

} // namespace ChooserTexts
