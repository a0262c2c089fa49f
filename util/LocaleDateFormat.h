// The user's locale styles for dates and times (ICU's default locale). The
// wall clock shown is the one the system's zone data gives for the instant
// in the current time zone (TZ), the same as every other local time of the
// program; ICU only lays out its fields. Results are UTF-8.
#pragma once

#include <string>

namespace LocaleDateFormat {

// "Mar 7, 2022" in en_US.
std::string MediumDate(double secondsSince1970);
// "3/7/22" in en_US.
std::string ShortDate(double secondsSince1970);
// "9:05 AM" in en_US (hours and minutes).
std::string ShortTime(double secondsSince1970);
// A wall-clock time of day in the short time style, whatever the zone and its
// clock changes: "3:25 PM" in en_US for 925 minutes after midnight.
std::string ShortTimeOfDay(int minutesOfDay);

// Sets ICU's default locale, e.g. "fr_CA" (tests and start-up).
void SetLocale(const std::string& name);

} // namespace LocaleDateFormat
