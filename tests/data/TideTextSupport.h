// Reading the compiled-in tide text line by line, independently of the
// program's own loader, so the tests can check the text and the loader
// against each other.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tidetext {

struct Line {
    std::string_view time;
    std::string_view range;
};

inline std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

inline Line Fields(std::string_view line)
{
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
        return { line, {} };
    return { line.substr(0, tab), line.substr(tab + 1) };
}

inline int64_t Minutes(std::string_view field)
{
    return std::stoll(std::string(field));
}

// Whole centimetres of a range field, for exact comparisons.
inline int64_t Centimetres(std::string_view field)
{
    const bool negative = !field.empty() && field.front() == '-';
    if (negative)
        field.remove_prefix(1);
    const size_t point = field.find('.');
    int64_t metres = std::stoll(std::string(field.substr(0, point)));
    int64_t cm = metres * 100;
    if (point != std::string_view::npos) {
        std::string frac(field.substr(point + 1));
        if (frac.size() == 1)
            frac += '0';
        cm += std::stoll(frac);
    }
    return negative ? -cm : cm;
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The published lines that every table carries.
inline constexpr int64_t kFirstTime = 11264102;
inline constexpr int64_t kSecondTime = 11264487;
inline constexpr int64_t kSecondToLastPublishedTime = 14413409;
inline constexpr int64_t kLastPublishedTime = 14413821;
inline constexpr int64_t kSecondToLastPublishedRow = 8436;
inline constexpr int64_t kZeroRangeRow = 7471;

} // namespace tidetext
