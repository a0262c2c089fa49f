// The two-day gap the date range dialog keeps between its first and last
// day. All days are local midnights; the days it offers are in TableDays.
#pragma once

#include <QDateTime>

#include <optional>

namespace DateRangeLimits {

// The last day stays at least 172800 seconds (two days) after the first.
bool GapKept(const QDateTime& firstDay, const QDateTime& lastDay);

// After the first day changed to `firstDay`: the new last day, or nothing
// when `lastDay` keeps the gap.
std::optional<QDateTime> LastDayFor(const QDateTime& firstDay, const QDateTime& lastDay);

// After the last day changed to `lastDay`: the new first day, or nothing
// when `firstDay` keeps the gap.
std::optional<QDateTime> FirstDayFor(const QDateTime& firstDay, const QDateTime& lastDay);

} // namespace DateRangeLimits
