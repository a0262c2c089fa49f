// Rows of local days and their hour columns, as the window's grid and the
// PDF pages lay them out: a row starts at its day's first instant, and hour
// column h (1 to 24) holds the instant 60 h minutes later. Elapsed minutes,
// not wall-clock hours, so on a clock-change day the later columns are one
// wall-clock hour off their headings.
#pragma once

#include <QDateTime>

#include <array>
#include <cstdint>
#include <vector>

namespace DayRows {

inline constexpr int kHours = 24;

// The first instant of the local day `days` calendar days after `first`'s
// local day. Counted in dates, not from the previous row: a row that starts
// at 01:00 because its midnight was skipped must not move the next rows.
QDateTime Start(const QDateTime& first, int64_t days);

// The first instants of `count` days from `first`'s local day.
std::vector<QDateTime> Starts(const QDateTime& first, int count);

// Minutes since 2000 of hour columns 1 to 24 of the day starting at `day`.
std::array<int64_t, kHours> HourMinutes(const QDateTime& day);

} // namespace DayRows
