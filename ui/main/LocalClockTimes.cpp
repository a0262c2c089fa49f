#include "LocalClockTimes.h"

#include "LocalWallTime.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <string>

namespace LocalClockTimes {

namespace {

// Every zone's offset lies within 26 hours of UTC.
constexpr int64_t kWidestOffset = 26 * 3600;

ClockTime clockTimeAt(int64_t seconds)
{
    const LocalWallTime::WallTime wall = LocalWallTime::WallAt(seconds);
    return { QDate(wall.year, wall.month, wall.day), wall.hour * 60 + wall.minute };
}

bool earlier(const ClockTime& a, const ClockTime& b)
{
    return a.date != b.date ? a.date < b.date : a.minutes < b.minutes;
}

// Seconds since 1970 of `t` read as if it were UTC.
int64_t asIfUtc(const ClockTime& t)
{
    return t.date.toJulianDay() * 86400 - QDate(1970, 1, 1).toJulianDay() * 86400 + int64_t { t.minutes } * 60;
}

QDateTime instant(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
}

int64_t secondsOf(const QDateTime& t)
{
    const int64_t ms = t.toMSecsSinceEpoch();
    return (ms >= 0 ? ms : ms - 999) / 1000;
}

// The first whole minute whose clock reads `t` or later; near skipped clock
// times the clock only runs forwards, so a search finds it.
int64_t firstFrom(const ClockTime& t)
{
    int64_t before = asIfUtc(t) - kWidestOffset;
    int64_t after = asIfUtc(t) + kWidestOffset;
    while (after - before > 60) {
        const int64_t middle = before + (after - before) / 120 * 60;
        (earlier(clockTimeAt(middle), t) ? before : after) = middle;
    }
    return after;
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
    tzset();
    return clockTimeAt(secondsOf(instant));
}

QDateTime WholeMinute(const QDateTime& t)
{
    const int64_t s = secondsOf(t);
    return instant(s - ((s % 60) + 60) % 60);
}

std::vector<QDateTime> InstantsAt(const ClockTime& t)
{
    checkValid(t);
    tzset();
    const int64_t guess = asIfUtc(t);
    // The offsets in force around the clock time: at most one change lies between these samples.
    std::vector<int64_t> found;
    for (int64_t sample : { guess - kWidestOffset, guess, guess + kWidestOffset }) {
        const int64_t candidate = guess - LocalWallTime::OffsetAt(sample);
        if (clockTimeAt(candidate) == t)
            found.push_back(candidate);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<QDateTime> instants;
    for (int64_t s : found)
        instants.push_back(instant(s));
    return instants;
}

QDateTime At(const ClockTime& t, int occurrence)
{
    const std::vector<QDateTime> instants = InstantsAt(t);
    if (instants.empty())
        return instant(firstFrom(t));
    return instants[std::clamp<size_t>(static_cast<size_t>(std::max(occurrence, 0)), 0, instants.size() - 1)];
}

int OccurrenceOf(const QDateTime& t)
{
    const std::vector<QDateTime> instants = InstantsAt(ClockTimeOf(t));
    return instants.size() == 2 && instants[1] == WholeMinute(t) ? 1 : 0;
}

bool InRepeatedHour(const QDateTime& t)
{
    return InstantsAt(ClockTimeOf(t)).size() == 2;
}

} // namespace LocalClockTimes
