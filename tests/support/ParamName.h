// A readable name for a parametrised test case, made from any text: gtest
// takes only letters, digits and "_" in a case's name, so every other
// character becomes "_" (one for one, so "-1" and "1" stay apart).
#pragma once

#include <string>
#include <string_view>

inline std::string ParamName(std::string_view text)
{
    std::string name;
    for (const char c : text) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        name += kept ? c : '_';
    }
    return name.empty() ? std::string("Empty") : name;
}

// "Minus3" for -3, "3" for 3.
inline std::string SignedName(long long n)
{
    return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n);
}
