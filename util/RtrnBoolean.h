// Small yes-or-no questions about numbers and texts.
#pragma once

#include <cstdint>
#include <string>

namespace RtrnBoolean {

// True when n divided by 2 leaves no remainder (negative even numbers too).
bool rbIsEven(int64_t n);

// True when `text` begins with `prefix`; letter case counts.
bool rbDoesStringStartWith(const std::string& text, const std::string& prefix);

} // namespace RtrnBoolean
