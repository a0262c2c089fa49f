#include "LocalDayStart.h"

#include "LocalWallTime.h"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>
#include <tuple>

namespace LocalDayStart {

namespace {

using Ymd = std::tuple<int, int, int>;

Ymd localDate(int64_t seconds)
{
    const LocalWallTime::WallTime wall = LocalWallTime::WallAt(seconds);
    return {wall.year, wall.month, wall.day};
}

} // namespace

int64_t SecondsSince1970(int year, int month, int day)
{
    using namespace std::chrono;
    const year_month_day date {std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
        std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok())
        throw std::invalid_argument("No such date: " + std::to_string(year) + "-" + std::to_string(month) + "-"
            + std::to_string(day));
    tzset();
    const Ymd wanted {year, month, day};
    const int64_t utcMidnight = static_cast<int64_t>(sys_days(date).time_since_epoch().count()) * 86400;

    // Mostly the zone's offset at UTC midnight gives the local midnight at once.
    const int64_t guess = utcMidnight - LocalWallTime::OffsetAt(utcMidnight);
    if (localDate(guess) == wanted && localDate(guess - 1) < wanted)
        return guess;

    // Otherwise search: every zone's offset lies within 26 hours of UTC, so
    // `before` is still on an earlier local date and `after` on this or a later one.
    int64_t before = utcMidnight - 26 * 3600;
    int64_t after = utcMidnight + 26 * 3600;
    while (after - before > 1) {
        const int64_t middle = before + (after - before) / 2;
        (localDate(middle) < wanted ? before : after) = middle;
    }
    return after;
}

} // namespace LocalDayStart
