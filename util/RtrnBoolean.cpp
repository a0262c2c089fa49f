#include "RtrnBoolean.h"

#include "Guard.h"

namespace RtrnBoolean {

namespace {
// This module has always introduced itself as "ReturnBoolean" in its reports.
constexpr Place place(std::string_view method)
{
    return Place::moduleMethod("RtrnBoolean", method, "ReturnBoolean");
}
} // namespace

bool rbIsEven(int64_t n)
{
    return centralGuard(place("rbIsEven"), [&] { return n % 2 == 0; });
}

bool rbDoesStringStartWith(const std::string& text, const std::string& prefix)
{
    return centralGuard(place("rbDoesStringStartWith"), [&] { return text.starts_with(prefix); });
}

} // namespace RtrnBoolean
