// The four-week hourly grid as texts: 28 day rows from a first day, each
// with its date and the CHART # of 24 hours, laid out as DayRows lays out
// every table of days.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace GridFill {

inline constexpr int kRows = 28;
inline constexpr int kColumns = 25; // the day, then the hours 1 to 24
inline constexpr int kDayColumnWidth = 130;

using RowTexts = std::array<QString, kColumns>;

// "Date", "1A" ... "11A", "12P", "1P" ... "11P", "12A".
QStringList Headings();

// What a heading stands for, shown as its tooltip: "Day, in your time zone"
// for the day column; for hour column j the chart at j o'clock in the
// locale's short time style, "Chart at 1:00 AM, the start of the hour" in
// en_US, column 24 adding that its midnight ends the row's day.
QString HeadingTip(int column);

// CHART # of hour columns 1 to 24 of the day starting at `day`; -1 outside
// the tide table.
std::array<int64_t, 24> HourCharts(const QDateTime& day);

// Medium date, a blank and the weekday abbreviation: "Mar 13, 2022 Sun".
QString DayText(const QDateTime& day);

// The texts of the row for the day starting at `day`.
RowTexts Row(const QDateTime& day);

// The day-column texts of a grid before its first fill: the short dates of
// `now` and the 27 days after it.
QStringList OpenRowTexts(const QDateTime& now);

// Widths of the 25 columns in a view `width` wide: 130 for the day, the rest
// shared as evenly as whole units allow (the first hours take the remainder).
std::array<int, kColumns> ColumnWidths(int width);

// Columns 6, 12, 18 and 24 ("6A", "12P", "6P", "12A") carry a green tint.
bool IsTintedColumn(int64_t column);

} // namespace GridFill
