/*
 * Parses and formats the command line's dates and times. ParseWhen matches WHEN against one
 * pattern and checks the calendar date and the clock fields. It then turns the wall time into
 * seconds since 1970, either through the local zone (with a message naming any gap) or as UTC
 * minus the given offset. ParseDay checks a date against both the calendar and QDate. The output
 * helpers use fixed zero padding.
 */
#include "TimeTexts.h"

#include "ArgumentEcho.h"
#include "Clock.h"
#include "CommandErrors.h"
#include "LocalTimeText.h"
#include "LocalWallTime.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace TimeTexts {

namespace {

using ArgumentEcho::Echoed;
using CommandLine::UsageError;
using LocalWallTime::WallTime;

const char* const kWhenForms = "use now, YYYY-MM-DD HH:MM[:SS] or YYYY-MM-DDTHH:MM[:SS], optionally with Z or +HH:MM";

std::string twoDigits(int64_t n)
{
    char text[8];
    // Pads to two digits, while a larger value prints in full.
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(n));
    return text;
}

std::string dateText(int year, int month, int day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string clockText(int hour, int minute, int second, bool withSeconds)
{
    return twoDigits(hour) + ":" + twoDigits(minute) + (withSeconds ? ":" + twoDigits(second) : "");
}

std::string offsetText(int64_t offset)
{
    return LocalTimeText::Offset(offset);
}

std::string wallText(const WallTime& wall, bool withSeconds)
{
    return dateText(wall.year, wall.month, wall.day) + " "
        + clockText(wall.hour, wall.minute, wall.second, withSeconds);
}

// The calendar of the days has no year 0, for a time as for a day.
bool validDate(int year, int month, int day)
{
    using namespace std::chrono;
    // ok() checks the month range and the day against the month's length, leap years included:
    // 2023-02-29 fails and 2024-02-29 passes. Year 0 is refused before that.
    return year >= 1
        && year_month_day { std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
               std::chrono::day(static_cast<unsigned>(day)) }
               .ok();
}

int number(const std::ssub_match& match)
{
    // Only digit groups reach this, at most four digits long, so stoi cannot fail or overflow.
    return std::stoi(match.str());
}

// The fields of `seconds` since 1970 read in UTC.
WallTime utcWall(int64_t seconds)
{
    using namespace std::chrono;
    const sys_seconds instant { std::chrono::seconds(seconds) };
    // floor rounds down, so an instant before 1970 still gets its own day and a non-negative time
    // of day.
    const sys_days day = floor<days>(instant);
    const year_month_day date(day);
    const hh_mm_ss<std::chrono::seconds> time(instant - day);
    return { static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
        static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()) };
}

std::string zoneName()
{
    const char* tz = std::getenv("TZ");
    // A leading ':' in TZ is dropped from the name. An unset or empty TZ is described in words.
    return tz && *tz ? std::string(tz[0] == ':' ? tz + 1 : tz) : std::string("the local time zone");
}

int64_t localInstant(const WallTime& wall, const std::string& text)
{
    const LocalWallTime::Resolved resolved = LocalWallTime::Resolve(wall);
    // The gap is read only when no instant was resolved.
    if (resolved.seconds)
        return *resolved.seconds;
    const LocalWallTime::Change& gap = *resolved.gap;
    // The wall clock just before the jump, and where it jumps to.
    const WallTime from = utcWall(gap.at + gap.offsetBefore);
    const WallTime to = utcWall(gap.at + gap.offsetAfter);
    throw UsageError("'" + Echoed(text) + "' does not exist in " + Echoed(zoneName()) + ": the clocks go from "
        + clockText(from.hour, from.minute, 0, false) + " " + offsetText(gap.offsetBefore) + " to "
        + clockText(to.hour, to.minute, 0, false) + " " + offsetText(gap.offsetAfter) + " on "
        + dateText(from.year, from.month, from.day));
}

} // namespace

int64_t ParseWhen(const std::string& text)
{
    // "now" is matched exactly, before the pattern is applied.
    if (text == "now")
        return static_cast<int64_t>(Clock::SecondsSince1970(Clock::Now()));
    static const std::regex form(
        R"((\d{4})-(\d{2})-(\d{2})[ T](\d{2}):(\d{2})(?::(\d{2}))?(Z|([+-])(\d{2}):(\d{2}))?)");
    std::smatch m;
    if (!std::regex_match(text, m, form))
        throw UsageError("'" + Echoed(text) + "' is not a time: " + kWhenForms);
    // Seconds default to 0 when they are not given.
    const WallTime wall { number(m[1]), number(m[2]), number(m[3]), number(m[4]), number(m[5]),
        m[6].matched ? number(m[6]) : 0 };
    if (!validDate(wall.year, wall.month, wall.day))
        throw UsageError("no such date: " + dateText(wall.year, wall.month, wall.day));
    // Hour 24 and second 60 are refused. The message shows seconds only when the text had them.
    if (wall.hour > 23 || wall.minute > 59 || wall.second > 59)
        throw UsageError("no such time of day: " + clockText(wall.hour, wall.minute, wall.second, m[6].matched));
    // m[7] is the whole zone suffix. Without one the text is read as local time.
    if (!m[7].matched)
        return localInstant(wall, text);
    if (m[7] == "Z")
        return LocalWallTime::AsUtc(wall);
    const int hours = number(m[9]);
    const int minutes = number(m[10]);
    // Offsets such as +24:00 or +05:60 are refused.
    if (hours > 23 || minutes > 59)
        throw UsageError("no such offset: " + m[7].str());
    // For example, "2026-07-01 15:30-07:00" gives an offset of -25200, so 25200 seconds are added
    // to the UTC reading of 15:30, which gives 22:30 UTC.
    const int64_t offset = (m[8] == "-" ? -1 : 1) * (hours * 3600 + minutes * 60);
    return LocalWallTime::AsUtc(wall) - offset;
}

QDate ParseDay(const std::string& text, const std::string& what)
{
    static const std::regex form(R"((\d{4})-(\d{2})-(\d{2}))");
    std::smatch m;
    if (!std::regex_match(text, m, form))
        throw UsageError(what + " '" + Echoed(text) + "' is not a date: use YYYY-MM-DD");
    const int year = number(m[1]), month = number(m[2]), day = number(m[3]);
    const QDate date(year, month, day);
    // Both checks must pass. Year 0000 and days such as 02-30 fail, and the message echoes the
    // text as given.
    if (!validDate(year, month, day) || !date.isValid())
        throw UsageError("no such date: " + text);
    return date;
}

std::string LocalText(int64_t seconds)
{
    return LocalTimeText::Of(seconds);
}

std::string UtcText(int64_t seconds)
{
    // Always drops the seconds, giving "YYYY-MM-DD HH:MM UTC".
    return wallText(utcWall(seconds), false) + " UTC";
}

std::string DayText(const QDate& day)
{
    return dateText(day.year(), day.month(), day.day());
}

} // namespace TimeTexts
