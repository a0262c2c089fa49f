// Minutes since 2000: whole minutes from 2000-01-01 00:00:00 UTC, the unit of
// the tide table's times and of every instant given to chart selection.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Date_Time {

// Seconds from 1970-01-01 00:00:00 UTC to 2000-01-01 00:00:00 UTC.
inline constexpr double kSecondsTo2000 = 946684800.0;

// Minutes since 2000 of an instant given as seconds since 1970 (fraction
// allowed), truncated toward zero: 30 s before 2000 gives 0, not -1. NaN
// gives 0, and instants beyond the integer's range its nearest end.
// An instant has no zone, so the result never depends on one.
int64_t rjMinSince2000_FromDT(double secondsSince1970);

template <class Duration>
int64_t rjMinSince2000_FromDT(std::chrono::sys_time<Duration> instant)
{
    return rjMinSince2000_FromDT(std::chrono::duration<double>(instant.time_since_epoch()).count());
}

// "YYYY-MM-DD hh:mm:ss" of `minutes` counted from LOCAL midnight of
// 2000-01-01 in the current time zone (TZ), not from UTC midnight; so it is
// not the inverse of rjMinSince2000_FromDT outside UTC. Callers read only the
// date from it. Minutes beyond the calendar's range are reported through the
// guard and give "".
std::string rsSQL_DateFromMinSince2000(int64_t minutes);

} // namespace Date_Time
