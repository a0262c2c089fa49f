/*
 * Turns a row's numbers into text with std::to_chars. The masks use a fixed six-decimal form, and
 * CSV uses the shortest form that reads back the same.
 */
#include "Int1Dou1ArrayDetail.h"

#include <array>
#include <charconv>
#include <system_error>

namespace Int1Dou1ArrayDetail {

std::string MaskInteger(int64_t value)
{
    return std::to_string(value);
}

std::string MaskReal(double value)
{
    // -0.0 compares equal to 0.0, so this assignment drops the sign and -0.0 prints "0.000000".
    if (value == 0.0)
        value = 0.0; // a negative zero is not a negative value
    // Enough for the longest fixed form of a double (309 digits) and six decimals.
    std::array<char, 400> buffer {};
    const auto [end, ec]
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 6);
    // If the fixed form does not fit the buffer, the shortest form is returned instead.
    if (ec != std::errc())
        return PlainReal(value);
    return std::string(buffer.data(), end);
}

std::string RowLine(int64_t value1, double value2)
{
    return MaskInteger(value1) + "  " + MaskReal(value2);
}

std::string PlainReal(double value)
{
    std::array<char, 64> buffer {};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // An empty string stands for a conversion that did not fit.
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string();
}

std::string Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // Never npos here, because a non-blank character was found above.
    const auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

} // namespace Int1Dou1ArrayDetail
