// Local days as spans of minutes since 2000, in the zone TZ names: a day
// runs from its first instant to the next day's first instant, so it lasts
// 23, 24 or 25 hours (23.5 or 24.5 in Lord Howe).
#pragma once

#include "Int1Dou1Array.h"

#include <cstdint>
#include <optional>

namespace PlanDays {

struct Date {
    int year = 0, month = 0, day = 0;
    friend bool operator==(const Date&, const Date&) = default;
    friend auto operator<=>(const Date&, const Date&) = default;
};

// [first, end): minutes since 2000.
struct Span {
    int64_t first = 0;
    int64_t end = 0;
    int64_t Minutes() const { return end - first; }
};

// `date` moved by `days` calendar days.
Date AddDays(const Date& date, int days);

// The span of `count` local days from `date`. An impossible date raises
// std::invalid_argument.
Span DaysFrom(const Date& date, int count = 1);

// The minute of `day` at which the local clock shows what it shows at
// `minute`; where the clocks skip that time, the first minute after the
// jump; kept inside the day.
int64_t SameClockTime(int64_t minute, const Date& day);

// The local date of a minute since 2000.
Date DateOf(int64_t minutes);

// Seconds since 1970 of a minute since 2000.
int64_t SecondsOf(int64_t minutes);

// The local days on which chart selection gives a chart for at least one
// minute; none for a table with fewer than two rows.
struct Range {
    Date first, last;
};
std::optional<Range> TableDays(const Int1Dou1Array& table);

} // namespace PlanDays
