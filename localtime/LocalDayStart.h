// The first instant of a calendar day in the local time zone (TZ). Usually
// its midnight; on a day whose midnight the clocks skip (Havana jumps from
// 00:00 to 01:00), the moment they jump to; on a day whose midnight comes
// twice, the first of the two.
#pragma once

#include <cstdint>

namespace LocalDayStart {

// Seconds since 1970 of the first second whose local date is year-month-day.
// Found from the wall clock of instants only, so the result does not depend
// on earlier calls, as the C library's choice between a repeated hour's two
// instants does. An impossible date raises std::invalid_argument.
int64_t SecondsSince1970(int year, int month, int day);

} // namespace LocalDayStart
