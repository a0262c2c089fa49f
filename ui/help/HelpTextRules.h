// The help text format and its cleaning rules, as pure functions of text.
// Help.cpp adds the messages and the Desktop copies around them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace HelpTextRules {

inline constexpr std::string_view kRecordEnd = "<#CR>";

inline constexpr std::string_view kBadSeparators
    = "HELP_TEXT is incorrectly formatted. Some entries not correctly broken up by unit separators.";
inline constexpr std::string_view kBadDigits
    = "HELP_TEXT is incorrectly formatted. Does not have digits in right place.";
inline constexpr std::string_view kBadContent = "HELP_TEXT is incorrectly formatted. No appropriate data for content.";

// The outcome of cleaning: the cleaned text, or the message of the first rule broken.
struct Cleaned {
    std::string text;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Fills missing fields, moves a lone title into the content, raises sizes
// below 100 and rebuilds every record; stops at the first malformed record.
Cleaned Clean(std::string_view helpText);

// Help id to "title TAB content TAB width TAB height", from a cleaned text.
std::map<std::int64_t, std::string> Dictionary(std::string_view cleaned);

// One dictionary value taken apart; an empty title becomes "Help".
struct Entry {
    std::string title;
    std::string content;
    std::int64_t width = 0;
    std::int64_t height = 0;
};
Entry SplitEntry(std::string_view value);

// True when `text` contains "<p>", "<i>", "<b>", "<em>", "<body>", "<span>",
// "<style=" or "<h", letter case ignored.
bool IsHTML(std::string_view text);

// Helpers the rules are made of.
std::string Trim(std::string_view text);
std::string TrimEnd(std::string_view text);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
// The value of the leading decimal digits (0 when none), held at INT64_MAX
// when it would not fit.
std::int64_t IntegerValue(std::string_view text);

} // namespace HelpTextRules
