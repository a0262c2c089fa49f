// A TZ the C library cannot read makes it use UTC without a word; the
// command line says so, since every local time it reads or prints would be
// off by the zone's offset.
#pragma once

#include <optional>
#include <string>

namespace ZoneCheck {

// The note for a `tz` (the value of TZ; null when unset) that names no zone
// in the zone database and is no POSIX zone rule: "TZ 'X' names no known
// time zone; using UTC". Nothing when it is unset, empty or known.
std::optional<std::string> UnknownZoneNote(const char* tz);

} // namespace ZoneCheck
