// A wall-clock time in the local time zone (TZ) as an instant. Where the
// clocks go back the time happens twice and the earlier instant is meant;
// where they go forward it does not happen at all, and the gap is told.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace LocalWallTime {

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

// Either the instant or, for a time inside a spring-forward gap, the change
// that skips it.
struct Resolved {
    std::optional<int64_t> seconds; // seconds since 1970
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

// Seconds since 1970 of `wall` read as UTC.
int64_t AsUtc(const WallTime& wall);

} // namespace LocalWallTime
