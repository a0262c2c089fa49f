#include "ChartLabels.h"

#include <regex>

namespace ChartLabels {

std::set<int> Named(const std::string& pageText)
{
    // "chart" or "carte", then optionally "#", "no.", "nº" or "number", then the number
    // standing alone (not the start of "26.5" or "2026").
    static const std::regex label(
        R"((?:^|[^A-Za-z])(?:chart|carte)\s*(?:#|no\.?|n\xC2\xBA|number)?\s*(\d+)(?!\d|[.,]\d))",
        std::regex::icase | std::regex::ECMAScript);
    std::set<int> charts;
    for (auto it = std::sregex_iterator(pageText.begin(), pageText.end(), label); it != std::sregex_iterator(); ++it) {
        const std::string digits = (*it)[1].str();
        const int number = digits.size() <= 2 ? std::stoi(digits) : 0;
        if (number >= kFirstChart && number <= kLastChart)
            charts.insert(number);
    }
    return charts;
}

std::optional<int> ChartOfPage(const std::string& pageText)
{
    const std::set<int> charts = Named(pageText);
    if (charts.size() != 1)
        return std::nullopt;
    return *charts.begin();
}

} // namespace ChartLabels
