/*
 * Now calls a replaceable function held in a function-local static and falls back to the system
 * clock when that function is empty.
 */
#include "Clock.h"

namespace Clock {

namespace {
std::function<Instant()>& source()
{
    static std::function<Instant()> s;
    return s;
}
} // namespace

Instant Now()
{
    return source() ? source()() : std::chrono::system_clock::now();
}

void SetSource(std::function<Instant()> s)
{
    source() = std::move(s);
}

double SecondsSince1970(Instant instant)
{
    return std::chrono::duration<double>(instant.time_since_epoch()).count();
}

} // namespace Clock
