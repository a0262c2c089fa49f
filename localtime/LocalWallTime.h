// Wall-clock time in the local time zone (TZ) and the instants it names, as
// the C library's zone data gives them. This folder is the program's only
// caller of the C library's local-time functions, so every window, page and
// command line answer reads the same wall clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace LocalWallTime {

// Every zone's offset lies within 26 hours of UTC.
inline constexpr int64_t kWidestOffset = 26 * 3600;

struct WallTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// A jump of the clocks: the instant it happens and the offsets (seconds east
// of UTC) before and after it.
struct Change {
    int64_t at = 0; // seconds since 1970
    int64_t offsetBefore = 0;
    int64_t offsetAfter = 0;
};

// The instants whose wall clock shows a time: one on most days; two where
// the clocks go back over it (`seconds` the earlier, which is the one meant,
// `repeat` the later); none where they jump over it, and then `gap` tells
// the jump.
struct Resolved {
    std::optional<int64_t> seconds; // seconds since 1970
    std::optional<int64_t> repeat;
    std::optional<Change> gap;
};

// `wall` must be a valid date and time (hour 0-23, minute and second 0-59).
Resolved Resolve(const WallTime& wall);

// Seconds east of UTC of local time at `seconds` since 1970.
int64_t OffsetAt(int64_t seconds);

// The offset and the abbreviation ("PDT", "MST", "+1030") the system's zone
// data gives for local time at an instant.
struct ZoneInForce {
    int64_t offset = 0; // seconds east of UTC
    std::string abbreviation;
};
ZoneInForce ZoneAt(int64_t seconds);

// The local wall-clock time of an instant.
WallTime WallAt(int64_t seconds);

// Seconds since 1970 of `wall` read as UTC: the wall clock counted as if it
// were UTC, which orders wall times and measures them against each other.
int64_t AsUtc(const WallTime& wall);

// The first second, within a day of `wallAsUtc`, whose wall clock reads it
// or later (a wall time counted as UTC). Near a time the clocks jump over,
// that is the jump itself.
int64_t FirstReaching(int64_t wallAsUtc);

} // namespace LocalWallTime
