// Shared by the files that implement Int1Dou1Array's extras: the guard's
// place and the text forms of a row.
#pragma once

#include "Guard.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Int1Dou1ArrayDetail {

constexpr Place place(std::string_view method)
{
    return Place::classMethod("Int1Dou1Array", method);
}

// The mask "-#": a minus sign when negative, the integer's digits; zero is "0".
std::string MaskInteger(int64_t value);
// The mask "-#.000000": as "-#" for the whole part, then always six
// fraction digits (rounded); a magnitude below 1 shows "0" before the point.
std::string MaskReal(double value);
// A row as the message windows show it: "-#", two blanks, "-#.000000".
std::string RowLine(int64_t value1, double value2);
// The shortest text that reads back as the same double ("2.5", "-0.1", "1e+21").
std::string PlainReal(double value);
// Without leading and trailing blanks, tabs and line breaks.
std::string Trim(std::string_view text);

} // namespace Int1Dou1ArrayDetail
