// What the program tells about a caught exception: its class name and error number.
#pragma once

#include <exception>
#include <string>

namespace RuntimeExceptionExtension {

// The full (demangled) class name of the exception's most-derived type,
// for example "std::out_of_range"; empty when it cannot be determined.
std::string Type(const std::exception& e);

// The code of a std::system_error, else 0.
long long ErrorNumber(const std::exception& e);

} // namespace RuntimeExceptionExtension
