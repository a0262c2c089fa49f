// Which charts a page of the atlas names: its labels "CHART 26", "Chart #26",
// "Chart No. 26" (French "Carte 26" too), any case, 1 to 43. A page that
// names exactly one chart shows it; a page that names several (the contents,
// the chart-selection diagram) shows none of them.
#pragma once

#include <optional>
#include <set>
#include <string>

namespace ChartLabels {

inline constexpr int kFirstChart = 1;
inline constexpr int kLastChart = 43;

// The chart numbers the labels in `pageText` (UTF-8) name.
std::set<int> Named(const std::string& pageText);

// The one chart the page shows, or nothing when it names none or several.
std::optional<int> ChartOfPage(const std::string& pageText);

} // namespace ChartLabels
