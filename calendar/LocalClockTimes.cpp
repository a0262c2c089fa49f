/*
 * Converts between instants and local clock readings through LocalWallTime, which resolves a wall
 * time to none, one or two instants. Instants are kept as whole seconds, floored; clock times as a
 * date and minutes of the day, checked before any lookup.
 */
#include "LocalClockTimes.h"

#include "LocalWallTime.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <string>

namespace LocalClockTimes {

namespace {

ClockTime clockTimeAt(int64_t seconds)
{
    const LocalWallTime::WallTime wall = LocalWallTime::WallAt(seconds);
    return { QDate(wall.year, wall.month, wall.day), wall.hour * 60 + wall.minute };
}

LocalWallTime::WallTime wallOf(const ClockTime& t)
{
    return { t.date.year(), t.date.month(), t.date.day(), t.minutes / 60, t.minutes % 60, 0 };
}

QDateTime instant(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
}

int64_t secondsOf(const QDateTime& t)
{
    const int64_t ms = t.toMSecsSinceEpoch();
    // Floors toward minus infinity: −1500 ms gives (−2499) / 1000 = −2, not −1.
    return (ms >= 0 ? ms : ms - 999) / 1000;
}

int64_t wholeMinuteAtOrAfter(int64_t seconds)
{
    // 125 gives 180; 120 stays 120; −5 gives 0. The double modulo keeps negative seconds positive.
    return seconds + (60 - ((seconds % 60) + 60) % 60) % 60;
}

void checkValid(const ClockTime& t)
{
    if (!t.date.isValid() || t.minutes < 0 || t.minutes >= 24 * 60)
        throw std::invalid_argument("No such clock time: " + t.date.toString(Qt::ISODate).toStdString() + " minute "
            + std::to_string(t.minutes));
}

} // namespace

ClockTime ClockTimeOf(const QDateTime& instant)
{
    // Rereads TZ so a changed zone is used before the library converts.
    tzset();
    return clockTimeAt(secondsOf(instant));
}

QDateTime WholeMinute(const QDateTime& t)
{
    const int64_t s = secondsOf(t);
    // Drops seconds by flooring: −5 gives −60, not 0.
    return instant(s - ((s % 60) + 60) % 60);
}

std::vector<QDateTime> InstantsAt(const ClockTime& t)
{
    checkValid(t);
    const LocalWallTime::Resolved resolved = LocalWallTime::Resolve(wallOf(t));
    std::vector<QDateTime> instants;
    // The first instant before the repeat keeps the earlier-first order.
    for (const auto& s : { resolved.seconds, resolved.repeat })
        if (s)
            instants.push_back(instant(*s));
    return instants;
}

QDateTime At(const ClockTime& t, int occurrence)
{
    checkValid(t);
    const LocalWallTime::Resolved resolved = LocalWallTime::Resolve(wallOf(t));
    if (!resolved.seconds)
        // Skipped: the first whole minute after the jump.
        return instant(wholeMinuteAtOrAfter(resolved.gap->at));
    // An occurrence of 1 where the hour is not repeated falls back to the single instant.
    return instant(occurrence > 0 && resolved.repeat ? *resolved.repeat : *resolved.seconds);
}

int OccurrenceOf(const QDateTime& t)
{
    const std::vector<QDateTime> instants = InstantsAt(ClockTimeOf(t));
    // Compared with the whole minute, since InstantsAt returns whole minutes and t's seconds would
    // never match.
    return instants.size() == 2 && instants[1] == WholeMinute(t) ? 1 : 0;
}

bool InRepeatedHour(const QDateTime& t)
{
    return InstantsAt(ClockTimeOf(t)).size() == 2;
}

} // namespace LocalClockTimes
