#include "TideTable.h"

#include <charconv>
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
    Number value{};
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size())
        throw std::invalid_argument("not a number: \"" + std::string(field) + "\"");
    return value;
}

} // namespace

void LoadInto(Int1Dou1Array& table, std::string_view text)
{
    std::vector<std::string_view> lines;
    splitInto(lines, text, '\n');
    table.ResizeArray(static_cast<int64_t>(lines.size()) - 1);
    std::vector<std::string_view> fields;
    for (size_t i = 0; i < lines.size(); ++i) {
        splitInto(fields, lines[i], '\t');
        // A missing TAB shows first as the missing second piece.
        const std::string_view minutesField = fields.at(0);
        const std::string_view rangeField = fields.at(1);
        const auto minutes = parse<int64_t>(minutesField);
        const auto range = parse<double>(rangeField);
        table.Set(static_cast<int64_t>(i), minutes, range);
    }
}

std::shared_ptr<Int1Dou1Array> Load(std::string_view text)
{
    auto table = std::make_shared<Int1Dou1Array>();
    LoadInto(*table, text);
    return table;
}

} // namespace TideTable
