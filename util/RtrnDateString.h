// Weekday names and the time stamps that begin the names of the files the
// program writes. Stamps read Clock::Now() in the local time zone (TZ).
#pragma once

#include <cstdint>
#include <string>

namespace RtrnDateString {

// The name of weekday `dayNumber` (1 Sunday .. 7 Saturday) in the style that
// writes Thursday as `style`: "Thursday", "Th", "Thu", "Thu.", "Thur." or
// "Thurs."; any other style gives full names. Out of range: reported, "".
std::string rsDayWeek(int64_t dayNumber, const std::string& style);

// A stamp of the present moment in one of thirteen layouts, e.g. 4 gives
// "220307_090504"; unknown layouts give layout 4. Layout 7 appends a letter
// pair that advances on every call (Aa, Ab, ... Zz, Aa); layout 13 appends
// the millisecond of the day as six base-36 digits.
std::string rsAlphaDateTime(int64_t layout);

// Puts the layout-7 letter pair back to Aa, as at the start of a run.
void ResetLetterPair();

} // namespace RtrnDateString
