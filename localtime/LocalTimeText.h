// A local time with its offset as the command line writes it and the day
// plan copies it: "2026-07-01 15:30 -07:00". The offset tells the two
// instants of a repeated hour apart.
#pragma once

#include <cstdint>
#include <string>

namespace LocalTimeText {

// Local date and time of `seconds` since 1970 in the zone TZ names (seconds
// only when not 0), a blank and its offset.
std::string Of(int64_t seconds);

// "+05:30", "-07:00" for an offset in seconds east of UTC.
std::string Offset(int64_t offsetSeconds);

} // namespace LocalTimeText
