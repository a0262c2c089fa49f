// "Now" for the whole program, from one place so tests can fix it.
#pragma once

#include <chrono>
#include <functional>

namespace Clock {

using Instant = std::chrono::system_clock::time_point;

// The present moment (or the fixed moment a test has set).
Instant Now();

// Replaces the source of Now(); an empty function restores the system clock.
void SetSource(std::function<Instant()> source);

// Seconds since 1970-01-01 00:00:00 UTC, with the fraction.
double SecondsSince1970(Instant instant);

} // namespace Clock
