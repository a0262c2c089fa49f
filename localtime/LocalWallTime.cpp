#include "LocalWallTime.h"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>

namespace LocalWallTime {

namespace {

std::tm localParts(int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local {};
    if (localtime_r(&t, &local) == nullptr)
        throw std::overflow_error("no local time for " + std::to_string(seconds) + " s since 1970");
    return local;
}

// The local wall clock as seconds counted as if it were UTC.
int64_t wallSeconds(int64_t seconds)
{
    return seconds + OffsetAt(seconds);
}

} // namespace

int64_t OffsetAt(int64_t seconds)
{
    return localParts(seconds).tm_gmtoff;
}

ZoneInForce ZoneAt(int64_t seconds)
{
    const std::tm local = localParts(seconds);
    return { local.tm_gmtoff, local.tm_zone ? local.tm_zone : "" };
}

WallTime WallAt(int64_t seconds)
{
    const std::tm local = localParts(seconds);
    return { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec };
}

int64_t AsUtc(const WallTime& wall)
{
    using namespace std::chrono;
    const year_month_day date { year(wall.year), month(static_cast<unsigned>(wall.month)),
        day(static_cast<unsigned>(wall.day)) };
    return static_cast<int64_t>(sys_days(date).time_since_epoch().count()) * 86400 + wall.hour * 3600 + wall.minute * 60
        + wall.second;
}

int64_t FirstReaching(int64_t wallAsUtc)
{
    // Within a day of the time the wall clock runs forwards past it, so a
    // search finds where it gets there.
    int64_t before = wallAsUtc - kWidestOffset;
    int64_t after = wallAsUtc + kWidestOffset;
    while (after - before > 1) {
        const int64_t middle = before + (after - before) / 2;
        (wallSeconds(middle) < wallAsUtc ? before : after) = middle;
    }
    return after;
}

Resolved Resolve(const WallTime& wall)
{
    tzset();
    const int64_t wanted = AsUtc(wall);
    // Every offset in force within a day of the time gives a candidate; the
    // ones whose wall clock shows the time are its instants.
    std::optional<int64_t> earliest, latest;
    for (int64_t probe = wanted - kWidestOffset; probe <= wanted + kWidestOffset; probe += 3600) {
        const int64_t candidate = wanted - OffsetAt(probe);
        if (wallSeconds(candidate) != wanted)
            continue;
        if (!earliest || candidate < *earliest)
            earliest = candidate;
        if (!latest || candidate > *latest)
            latest = candidate;
    }
    if (earliest)
        return { earliest, latest != earliest ? latest : std::nullopt, std::nullopt };
    // No instant shows it: the clocks jump over it, at the first instant
    // whose wall clock has passed the time.
    const int64_t jump = FirstReaching(wanted);
    return { std::nullopt, std::nullopt, Change { jump, OffsetAt(jump - 1), OffsetAt(jump) } };
}

} // namespace LocalWallTime
