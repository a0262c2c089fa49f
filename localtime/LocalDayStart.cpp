/*
 * Finds the first second of a local calendar day. It tries the local midnight given by the zone's
 * offset at that date's UTC midnight and keeps it only if that second is on the date and the
 * second before is not. Otherwise a search with FirstReaching finds the first second whose wall
 * clock reaches midnight.
 */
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
    return { wall.year, wall.month, wall.day };
}

} // namespace

int64_t SecondsSince1970(int year, int month, int day)
{
    const std::chrono::year_month_day date { std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
        std::chrono::day(static_cast<unsigned>(day)) };
    if (!date.ok())
        throw std::invalid_argument(
            "No such date: " + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day));
    // tzset rereads TZ, so a changed zone takes effect before the lookups below.
    tzset();
    const Ymd wanted { year, month, day };
    const int64_t midnightAsUtc = LocalWallTime::AsUtc({ year, month, day, 0, 0, 0 });

    // Mostly the zone's offset at UTC midnight gives the local midnight at once.
    const int64_t guess = midnightAsUtc - LocalWallTime::OffsetAt(midnightAsUtc);
    // Ymd tuples compare year, then month, then day.
    if (localDate(guess) == wanted && localDate(guess - 1) < wanted)
        return guess;
    return LocalWallTime::FirstReaching(midnightAsUtc);
}

} // namespace LocalDayStart
