/*
 * Parses and normalizes the help text format. Clean trims the whole text, drops trailing
 * terminators, splits the text on kRecordEnd, and rebuilds each record as five TAB-separated
 * fields, stopping at the first record that breaks a rule. Dictionary keys each cleaned record by
 * its numeric id, and SplitEntry takes a stored value apart for display. The string helpers
 * beneath them use only the standard library and a fixed ASCII white-space set.
 */
#include "HelpTextRules.h"

#include "StrUtil_rb.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace HelpTextRules {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";
constexpr int kIdField = 0, kTitleField = 1, kContentField = 2, kWidthField = 3, kHeightField = 4;

bool endsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Step 1 of the cleaning: trimmed, without the terminators at the end.
std::string withoutFinalTerminators(std::string_view helpText)
{
    std::string s = Trim(helpText);
    // Repeated terminators are all removed: "a<#CR> <#CR>" ends as "a". Without this, Split would
    // yield an empty last record, and that record fails the separator rule.
    while (endsWith(s, kRecordEnd))
        s = TrimEnd(std::string_view(s).substr(0, s.size() - kRecordEnd.size()));
    return s;
}

void fillMissingFields(std::vector<std::string>& f)
{
    // Two fields are read as id and content: "7\tText" becomes "7", "", "Text", "0", "0". Three or
    // four fields only get "0" appended.
    if (f.size() == 2)
        f = { f[0], "", f[1], "0", "0" };
    while (f.size() < 5)
        f.push_back("0");
}

// Width and height are both 0 (size to the text) or both at least 100.
void raiseSizes(std::vector<std::string>& f)
{
    std::int64_t w = IntegerValue(f[kWidthField]);
    std::int64_t h = IntegerValue(f[kHeightField]);
    if (w != 0 && h == 0) {
        h = 100;
        f[kHeightField] = "100";
    }
    if (w == 0 && h != 0) {
        w = 100;
        f[kWidthField] = "100";
    }
    // A width of 50 with height 0 ends as 100 x 100: the first test sets the height to 100, and
    // this one raises the width.
    if (w > 0 && w < 100)
        f[kWidthField] = "100";
    if (h > 0 && h < 100)
        f[kHeightField] = "100";
}

// One record cleaned, or the message of the rule it breaks.
Cleaned cleanRecord(std::string_view record)
{
    std::vector<std::string> f = Split(Trim(record), "\t");
    if (f.size() < 2 || f.size() > 5)
        return { {}, std::string(kBadSeparators) };
    fillMissingFields(f);
    // Example: "5\tHello\t\t300" fills to "5", "Hello", "", "300", "0", and the swap leaves the
    // title empty and the content "Hello".
    if (f[kContentField].empty() && !f[kTitleField].empty())
        std::swap(f[kContentField], f[kTitleField]);
    // The "0" defaults are checked here too, so short records pass only if IsPosInteger accepts
    // "0".
    if (!StrUtil_rb::IsPosInteger(f[kIdField]) || !StrUtil_rb::IsPosInteger(f[kWidthField])
        || !StrUtil_rb::IsPosInteger(f[kHeightField]))
        return { {}, std::string(kBadDigits) };
    if (f[kContentField].empty() || StrUtil_rb::IsPosInteger(f[kContentField]))
        return { {}, std::string(kBadContent) };
    raiseSizes(f);
    std::string rebuilt;
    for (const std::string& field : f)
        rebuilt += field + "\t";
    // Trim removes the TAB that was appended after the height field.
    return { Trim(rebuilt), {} };
}

} // namespace

Cleaned Clean(std::string_view helpText)
{
    std::string all;
    // A text without terminators is one record. An empty text is one empty record, which fails
    // with kBadSeparators.
    for (const std::string& record : Split(withoutFinalTerminators(helpText), kRecordEnd)) {
        Cleaned one = cleanRecord(record);
        if (!one.ok())
            return one;
        // The final Trim removes only the last newline, so the cleaned text ends in kRecordEnd,
        // and Dictionary strips that terminator.
        all += one.text + std::string(kRecordEnd) + "\n";
    }
    return { Trim(all), {} };
}

std::map<std::int64_t, std::string> Dictionary(std::string_view cleaned)
{
    std::map<std::int64_t, std::string> dict;
    if (endsWith(cleaned, kRecordEnd))
        cleaned.remove_suffix(kRecordEnd.size());
    // The newline that Clean puts after each terminator starts the next piece; Trim on each piece
    // removes it.
    for (const std::string& piece : Split(cleaned, kRecordEnd)) {
        const std::string record = Trim(piece);
        const std::size_t tab = record.find('\t');
        // Only an empty text has a piece without a TAB; it names no entry.
        if (tab == std::string::npos)
            continue;
        // The key is IntegerValue of the id, so "007" and "7" share a key, and a repeated id keeps
        // the later record because assignment overwrites.
        dict[IntegerValue(std::string_view(record).substr(0, tab))] = TrimEnd(std::string_view(record).substr(tab + 1));
    }
    return dict;
}

Entry SplitEntry(std::string_view value)
{
    std::vector<std::string> f = Split(value, "\t");
    // Padding to four fields makes a value with fewer TABs read as empty strings and zero sizes
    // instead of indexing out of range.
    f.resize(std::max<std::size_t>(f.size(), 4));
    Entry e;
    e.title = Trim(f[0]);
    if (e.title.empty())
        e.title = "Help";
    e.content = Trim(f[1]);
    e.width = IntegerValue(f[2]);
    e.height = IntegerValue(f[3]);
    return e;
}

bool IsHTML(std::string_view text)
{
    std::string lower(text);
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // These are substring tests, so "<h" also matches "<hr>" or "<html>".
    for (std::string_view tag : { "<p>", "<i>", "<b>", "<em>", "<body>", "<span>", "<style=", "<h" })
        if (lower.find(tag) != std::string::npos)
            return true;
    return false;
}

std::string Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    // A last non-white character exists because first was found.
    return std::string(text.substr(first, last - first + 1));
}

std::string TrimEnd(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Adjacent separators, or a separator at either end, give empty pieces: Split("a\t\tb", "\t")
    // is "a", "", "b".
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + separator.size())
        pieces.emplace_back(text.substr(start, at - start));
    pieces.emplace_back(text.substr(start));
    return pieces;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    // The four-iterator std::equal returns false when the lengths differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::int64_t IntegerValue(std::string_view text)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        const int digit = c - '0';
        // Checked before multiplying: value * 10 + digit fits exactly when value <= (kMax - digit)
        // / 10, so "99999999999999999999" returns INT64_MAX without overflowing.
        if (value > (kMax - digit) / 10)
            return kMax;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace HelpTextRules
