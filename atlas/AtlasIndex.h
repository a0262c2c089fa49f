// The chart-to-page index of an atlas PDF. Pages are numbered as a PDF
// reader shows them, 1 for the first. A chart's pages come, in this order of
// trust, from the user's marks, from the page labels found in the text, or
// from the spacing of two marks; a chart with none of these is missing.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace AtlasIndex {

// Chart number -> its pages, ascending.
using PagesByChart = std::map<int, std::vector<int>>;

enum class Source { Found, Marked, Derived, Missing };

struct ChartPages {
    int chart = 0;
    std::vector<int> pages; // empty when missing
    Source source = Source::Missing;
};

// The widest spacing two marks may have per chart: more pages than any
// chart spans means the marks are not of two charts in one run.
inline constexpr int kMaxPagesPerChart = 4;

// Which pages name exactly one chart, grouped by chart; `pageTexts[0]` is page 1.
PagesByChart FoundInTexts(const std::vector<std::string>& pageTexts);

// Every chart from 1 to 43 with its pages. A chart marked on one page starts
// there; from two marks the other charts follow at the same spacing (marked
// chart numbers and first pages give a whole number of pages per chart, 1 to
// kMaxPagesPerChart), each spanning that many pages; between two marks their
// spacing holds, before the first and after the last that of the nearest
// two. Found pages win over derived ones, marks over both. Pages outside 1 to
// `pageCount` are never given.
std::vector<ChartPages> Resolve(const PagesByChart& found, const PagesByChart& marks, int pageCount);

// The entry for `chart` in a Resolve() result.
const ChartPages& Of(const std::vector<ChartPages>& charts, int chart);

// Charts without pages.
int MissingCount(const std::vector<ChartPages>& charts);

} // namespace AtlasIndex
