// Fixes Clock::Now() for the length of a scope.
#pragma once

#include "Clock.h"

#include <chrono>
#include <ctime>

class ScopedClock {
public:
    explicit ScopedClock(Clock::Instant instant) { Set(instant); }
    // Hands Clock an empty source when the scope ends, replacing the fixed one.
    ~ScopedClock() { Clock::SetSource({}); }
    // Copies are deleted so that only one object resets the source.
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

    // Can move the fixed instant while the scope lasts; the lambda holds its own copy of instant.
    void Set(Clock::Instant instant)
    {
        Clock::SetSource([instant] { return instant; });
    }

    // A local wall-clock time in the current TZ, plus nanoseconds.
    static Clock::Instant Local(
        int year, int month, int day, int hour, int minute, int second, long long nanoseconds = 0)
    {
        std::tm fields {};
        fields.tm_year = year - 1900;
        fields.tm_mon = month - 1;
        fields.tm_mday = day;
        fields.tm_hour = hour;
        fields.tm_min = minute;
        fields.tm_sec = second;
        // -1 lets mktime decide from the current TZ whether daylight time applies on that date.
        fields.tm_isdst = -1;
        // tm holds whole seconds only, so the nanoseconds are added afterwards, cast to the system
        // clock's tick.
        return std::chrono::system_clock::from_time_t(std::mktime(&fields))
            + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(nanoseconds));
    }
};
