// An argument as a message quotes it: always one line of valid UTF-8 that a
// terminal shows as it is, however odd the argument.
#pragma once

#include <string>

namespace ArgumentEcho {

inline constexpr size_t kMaxCharacters = 60;

// `argument` with control characters written as \n, \t, \r or \xHH, bytes
// that are not UTF-8 as \xHH, and anything past kMaxCharacters characters
// of that cut off and replaced by "…".
std::string Echoed(const std::string& argument);

} // namespace ArgumentEcho
