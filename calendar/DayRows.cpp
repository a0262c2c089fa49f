/*
 * Builds each row's start from the first day's local date plus whole dates, and each hour column
 * as whole elapsed hours after that start, in minutes since 2000.
 */
#include "DayRows.h"

#include "LocalDays.h"

namespace DayRows {

QDateTime Start(const QDateTime& first, int64_t days)
{
    return LocalDays::Midnight(first.toLocalTime().date().addDays(days));
}

std::vector<QDateTime> Starts(const QDateTime& first, int count)
{
    std::vector<QDateTime> days;
    // A zero or negative count reserves nothing, and the loop then returns an empty vector.
    days.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int r = 0; r < count; ++r)
        days.push_back(Start(first, r));
    return days;
}

std::array<int64_t, kHours> HourMinutes(const QDateTime& day)
{
    const int64_t m0 = LocalDays::MinutesSince2000(day);
    std::array<int64_t, kHours> minutes {};
    for (int h = 1; h <= kHours; ++h)
        minutes[static_cast<size_t>(h - 1)] = m0 + 60 * h;
    return minutes;
}

} // namespace DayRows
