#include "TideTable.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace TideTable {

namespace {

// Splits at every `separator` into `pieces`, keeping empty pieces. Filling
// one vector again for every line spares the loader an allocation per line.
void splitInto(std::vector<std::string_view>& pieces, std::string_view text, char separator)
{
    pieces.clear();
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
}

// from_chars reads plain decimal text and rounds to the nearest double,
// so "2.4" becomes exactly the 2.4 that chart selection compares against.
template <class Number>
Number parse(std::string_view field)
{
    Number value {};
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size())
        throw std::invalid_argument("not a number: \"" + std::string(field) + "\"");
    return value;
}

// A range as the tide text writes it ("-1.54": a sign, at most 15 digits, a
// point) is its digits over a power of ten. Both are exact doubles, so the
// one rounded division gives the nearest double, the one from_chars gives,
// at a fraction of its cost. False for any other form, left to from_chars.
bool plainDecimal(std::string_view field, double& value)
{
    static constexpr double kPowersOfTen[]
        = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15 };
    const bool negative = !field.empty() && field.front() == '-';
    if (negative)
        field.remove_prefix(1);
    int64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (const char c : field) {
        if (c == '.' && !point && count > 0) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9' || ++count > 15)
            return false;
        digits = digits * 10 + (c - '0');
        decimals += point ? 1 : 0;
    }
    if (count == 0 || (point && decimals == 0))
        return false;
    value = static_cast<double>(digits) / kPowersOfTen[decimals];
    if (negative)
        value = -value;
    return true;
}

double parseRange(std::string_view field)
{
    double value = 0;
    return plainDecimal(field, value) ? value : parse<double>(field);
}

// Minutes as the tide text writes them: at most 18 digits, which no int64_t
// overflows. Any other form is left to from_chars and its errors.
int64_t parseMinutes(std::string_view field)
{
    const bool negative = !field.empty() && field.front() == '-';
    const std::string_view digits = negative ? field.substr(1) : field;
    if (digits.empty() || digits.size() > 18)
        return parse<int64_t>(field);
    int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return parse<int64_t>(field);
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

int64_t countLines(std::string_view text)
{
    int64_t lines = 1;
    for (const char *at = text.data(), *end = text.data() + text.size();
         (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)))); ++at)
        ++lines;
    return lines;
}

} // namespace

void LoadInto(Int1Dou1Array& table, std::string_view text)
{
    // Lines counted first, so the table is sized once and no list of lines is kept.
    const int64_t lineCount = countLines(text);
    table.ResizeArray(lineCount - 1);
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (int64_t i = 0; i < lineCount; ++i) {
        const size_t end = std::min(text.find('\n', start), text.size());
        splitInto(fields, text.substr(start, end - start), '\t');
        start = end + 1;
        // A missing TAB shows first as the missing second piece.
        const std::string_view minutesField = fields.at(0);
        const std::string_view rangeField = fields.at(1);
        const auto minutes = parseMinutes(minutesField);
        const auto range = parseRange(rangeField);
        table.Set(i, minutes, range);
    }
}

std::shared_ptr<Int1Dou1Array> Load(std::string_view text)
{
    auto table = std::make_shared<Int1Dou1Array>();
    LoadInto(*table, text);
    return table;
}

} // namespace TideTable
