/*
 * Runs one parameterized test over predicates from RtrnBoolean and StrUtil_rb. Each call is
 * wrapped with its arguments in a closure, so functions with different signatures share one
 * expected-bool check, and each case's name becomes its test name.
 */
#include "RtrnBoolean.h"
#include "StrUtil_rb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct PredicateCase {
    const char* name;
    // Captures the arguments by value, so the case outlives the helper that built it.
    std::function<bool()> call;
    bool expected;
};

class Predicates : public testing::TestWithParam<PredicateCase> {};

TEST_P(Predicates, Answer)
{
    EXPECT_EQ(GetParam().call(), GetParam().expected);
}

// Each helper binds a name and an expected answer to one call of one predicate.
PredicateCase isEven(const char* name, int64_t n, bool expected)
{
    return { name, [n] { return RtrnBoolean::rbIsEven(n); }, expected };
}
PredicateCase startsWith(const char* name, std::string text, std::string prefix, bool expected)
{
    return { name, [=] { return RtrnBoolean::rbDoesStringStartWith(text, prefix); }, expected };
}
PredicateCase endsWith(const char* name, std::string text, std::string suffix, bool expected)
{
    return { name, [=] { return StrUtil_rb::DoesStringEndWith(text, suffix); }, expected };
}
PredicateCase posInteger(const char* name, std::string text, bool expected)
{
    return { name, [=] { return StrUtil_rb::IsPosInteger(text); }, expected };
}

// Edge cases: the int64 extremes for parity, case-sensitive matching, and a prefix or suffix
// longer than the text. For IsPosInteger, only ASCII digits with no sign, point or blank pass;
// zero and leading zeros pass, and the length is not bounded by any integer type.
INSTANTIATE_TEST_SUITE_P(Rules, Predicates,
    testing::Values(isEven("EvenZero", 0, true), isEven("EvenNegativeFour", -4, true), isEven("OddOne", 1, false),
        isEven("OddNegativeThree", -3, false), isEven("EvenLowest", INT64_MIN, true),
        isEven("OddHighest", INT64_MAX, false),
        startsWith("StartCaseDiffers", "/Users/ann/Desktop/", "/users/ann", false),
        startsWith("StartMatches", "/Users/ann/Desktop/", "/Users/ann", true),
        startsWith("StartLongerPrefix", "/a", "/a/b", false), endsWith("EndCaseDiffers", "notes.TXT", ".txt", false),
        endsWith("EndMatches", "notes.txt", ".txt", true), endsWith("EndShortText", "txt", ".txt", false),
        posInteger("Empty", "", false), posInteger("Minus", "-5", false), posInteger("Plus", "+5", false),
        posInteger("Point", "1.0", false), posInteger("TrailingBlank", "12 ", false),
        posInteger("LeadingBlank", " 12", false), posInteger("Zero", "0", true),
        posInteger("LeadingZeros", "007", true),
        posInteger("LongerThanAnyInteger", "123456789012345678901234567890", true),
        posInteger("ArabicIndicDigits", "\u0661\u0662", false), posInteger("FullWidthDigit", "1\uFF12", false),
        posInteger("Letters", "12a", false)),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
