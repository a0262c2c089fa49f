/*
 * Converts between instants and minutes since 2000 inside the central error guard. One direction
 * truncates a seconds value to whole minutes. The other builds a local date-time text counted from
 * local midnight of 2000-01-01, turning any arithmetic overflow into std::overflow_error for the
 * guard to report.
 */
#include "Date_Time.h"

#include "Guard.h"
#include "LocalDayStart.h"
#include "LocalWallTime.h"
#include "TruncatedInteger.h"

#include <cstdio>
#include <stdexcept>

namespace Date_Time {

int64_t rjMinSince2000_FromDT(double secondsSince1970)
{
    return centralGuard(Place::moduleMethod("Date_Time", "rjMinSince2000_FromDT"),
        [&] { return TruncatedInteger((secondsSince1970 - kSecondsTo2000) / 60.0); });
}

std::string rsSQL_DateFromMinSince2000(int64_t minutes)
{
    return centralGuard(Place::moduleMethod("Date_Time", "rsSQL_DateFromMinSince2000"), [&] {
        const int64_t start = LocalDayStart::SecondsSince1970(2000, 1, 1);
        int64_t seconds = 0;
        int64_t instant = 0;
        // The builtins return true on overflow, as with minutes near the int64_t limit multiplied
        // by 60.
        if (__builtin_mul_overflow(minutes, 60, &seconds) || __builtin_add_overflow(start, seconds, &instant))
            throw std::overflow_error("minutes out of the calendar's range");
        LocalWallTime::WallTime w;
        try {
            w = LocalWallTime::WallAt(instant);
        } catch (const std::overflow_error&) {
            throw std::overflow_error("minutes out of the calendar's range");
        }
        char text[48];
        std::snprintf(
            text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", w.year, w.month, w.day, w.hour, w.minute, w.second);
        return std::string(text);
    });
}

} // namespace Date_Time
