/*
 * Converts between local calendar days and the program's minutes since 2000. A day's span runs
 * from its local start to the next day's local start, and minutes are turned into Unix seconds for
 * the local wall-time lookups. Date arithmetic goes through std::chrono, so month and year
 * rollovers follow the calendar. TableDays gives the local dates that chart selection can serve
 * from the tide table.
 */
#include "PlanDays.h"

#include "Date_Time.h"
#include "LocalDayStart.h"
#include "LocalWallTime.h"
#include "TideCurrent.h"

#include <algorithm>
#include <chrono>

namespace PlanDays {

namespace {

int64_t minutesOf(int64_t seconds)
{
    return Date_Time::rjMinSince2000_FromDT(static_cast<double>(seconds));
}

int64_t dayStart(const Date& date)
{
    return minutesOf(LocalDayStart::SecondsSince1970(date.year, date.month, date.day));
}

} // namespace

Date AddDays(const Date& date, int days)
{
    using namespace std::chrono;
    const year_month_day ymd { sys_days(year_month_day { year(date.year), month(static_cast<unsigned>(date.month)),
                                   day(static_cast<unsigned>(date.day)) })
        + std::chrono::days(days) };
    return { static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
        static_cast<int>(static_cast<unsigned>(ymd.day())) };
}

Span DaysFrom(const Date& date, int count)
{
    // The end is the next day's start, not first plus 1440, so a day with a clock change spans
    // 1380 or 1500 minutes.
    return { dayStart(date), dayStart(AddDays(date, count)) };
}

int64_t SecondsOf(int64_t minutes)
{
    return minutes * 60 + static_cast<int64_t>(Date_Time::kSecondsTo2000);
}

Date DateOf(int64_t minutes)
{
    const LocalWallTime::WallTime wall = LocalWallTime::WallAt(SecondsOf(minutes));
    return { wall.year, wall.month, wall.day };
}

int64_t SameClockTime(int64_t minute, const Date& day)
{
    LocalWallTime::WallTime wall = LocalWallTime::WallAt(SecondsOf(minute));
    wall.year = day.year;
    wall.month = day.month;
    wall.day = day.day;
    wall.second = 0;
    const LocalWallTime::Resolved resolved = LocalWallTime::Resolve(wall);
    // A wall time inside a spring-forward gap has no seconds of its own and takes the gap's
    // instant instead.
    const int64_t at = minutesOf(resolved.seconds ? *resolved.seconds : resolved.gap->at);
    const Span span = DaysFrom(day);
    // Keeps the answer inside that day's span, end excluded.
    return std::clamp(at, span.first, span.end - 1);
}

std::optional<Range> TableDays(const Int1Dou1Array& table)
{
    const auto times = table.Column1();
    if (times.size() < 2)
        return std::nullopt;
    // The first row's minute and the last one chart selection still reads.
    const int64_t first = times.front();
    // The last row only closes a phase, so the second-to-last is the last minute chart selection
    // reads.
    const int64_t last = times[times.size() - 2];
    if (TideCurrent::NumberChartCanada(table, first) == -1 || TideCurrent::NumberChartCanada(table, last) == -1)
        return std::nullopt;
    return Range { DateOf(first), DateOf(last) };
}

} // namespace PlanDays
