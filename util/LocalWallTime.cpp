#include "LocalWallTime.h"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>

namespace LocalWallTime {

namespace {

// Every zone's offset lies within 26 hours of UTC.
constexpr int64_t kWidestOffset = 26 * 3600;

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

Resolved Resolve(const WallTime& wall)
{
    tzset();
    const int64_t wanted = AsUtc(wall);
    // Every offset in force within a day of the time is a candidate; the
    // earliest instant whose wall clock shows the time is meant.
    std::optional<int64_t> earliest;
    for (int64_t probe = wanted - kWidestOffset; probe <= wanted + kWidestOffset; probe += 3600) {
        const int64_t candidate = wanted - OffsetAt(probe);
        if (wallSeconds(candidate) == wanted && (!earliest || candidate < *earliest))
            earliest = candidate;
    }
    if (earliest)
        return { earliest, std::nullopt };
    // No instant shows it: the clocks jump over it. The jump is the first
    // instant whose wall clock has passed the time.
    int64_t before = wanted - kWidestOffset;
    int64_t after = wanted + kWidestOffset;
    while (after - before > 1) {
        const int64_t middle = before + (after - before) / 2;
        (wallSeconds(middle) < wanted ? before : after) = middle;
    }
    return { std::nullopt, Change { after, OffsetAt(before), OffsetAt(after) } };
}

} // namespace LocalWallTime
