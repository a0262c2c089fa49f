/*
 * Writes an instant as its local date and time followed by the offset in force at that same
 * instant.
 */
#include "LocalTimeText.h"

#include "LocalWallTime.h"

#include <cstdio>

namespace LocalTimeText {

std::string Of(int64_t seconds)
{
    const LocalWallTime::WallTime w = LocalWallTime::WallAt(seconds);
    char text[32];
    // Seconds are printed only when not zero, so a whole minute reads "15:30".
    if (w.second != 0)
        std::snprintf(
            text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", w.year, w.month, w.day, w.hour, w.minute, w.second);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", w.year, w.month, w.day, w.hour, w.minute);
    return std::string(text) + " " + Offset(LocalWallTime::OffsetAt(seconds));
}

std::string Offset(int64_t offsetSeconds)
{
    // The sign is printed apart so hours and minutes stay positive: -25200 gives "-07:00" and
    // 19800 gives "+05:30".
    const int64_t size = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d:%02d", offsetSeconds < 0 ? '-' : '+', static_cast<int>(size / 3600),
        static_cast<int>(size / 60 % 60));
    return text;
}

} // namespace LocalTimeText
