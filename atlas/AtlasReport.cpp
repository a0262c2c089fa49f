/*
 * Turns index entries into text. SourceName names an entry's source, PageList and PageLabel join
 * its pages, ChartLine combines the two for the command line, and Summary counts the entries of
 * each source.
 */
#include "AtlasReport.h"

namespace AtlasReport {

using AtlasIndex::Source;

std::string SourceName(Source source)
{
    switch (source) {
    case Source::Found:
        return "found";
    case Source::Marked:
        return "marked";
    case Source::Derived:
        return "derived";
    case Source::Missing:
        // Missing falls through to the final return, which also catches any value outside the
        // enum.
        break;
    }
    return "missing";
}

std::string PageList(const std::vector<int>& pages)
{
    std::string text;
    // Commas without spaces: {61, 62} gives "61,62", and no pages give an empty string.
    for (int page : pages)
        text += (text.empty() ? "" : ",") + std::to_string(page);
    return text;
}

std::string ChartLine(const AtlasIndex::ChartPages& chart)
{
    const std::string head = "chart " + std::to_string(chart.chart) + ": ";
    if (chart.source == Source::Missing)
        return head + "missing";
    return head + "pages " + PageList(chart.pages) + " (" + SourceName(chart.source) + ")";
}

std::string PageLabel(const AtlasIndex::ChartPages& chart)
{
    const std::string head = "Chart " + std::to_string(chart.chart) + ": ";
    const std::vector<int>& pages = chart.pages;
    if (pages.empty())
        return head + "not in the atlas index";
    // A single page gets no "and".
    if (pages.size() == 1)
        return head + "page " + std::to_string(pages[0]);
    std::string list;
    // All but the last page are joined with ", ", and the last follows " and ": {61, 62, 63} gives
    // "61, 62 and 63".
    for (size_t i = 0; i + 1 < pages.size(); ++i)
        list += (i ? ", " : "") + std::to_string(pages[i]);
    return head + "pages " + list + " and " + std::to_string(pages.back());
}

std::string Summary(const std::vector<AtlasIndex::ChartPages>& charts)
{
    // Indexed by Source's underlying value, Found 0 through Missing 3, one slot per enumerator.
    int count[4] = { 0, 0, 0, 0 };
    for (const auto& chart : charts)
        ++count[static_cast<int>(chart.source)];
    const int found = count[static_cast<int>(Source::Found)];
    const int marked = count[static_cast<int>(Source::Marked)];
    const int derived = count[static_cast<int>(Source::Derived)];
    const int missing = count[static_cast<int>(Source::Missing)];
    // Only when every entry was found. An empty vector also matches and gives "0 charts found".
    if (found == static_cast<int>(charts.size()))
        return std::to_string(found) + " charts found";
    std::string text;
    const auto add = [&text](int n, const std::string& what) {
        if (n)
            text += (text.empty() ? "" : ", ") + std::to_string(n) + " " + what;
    };
    add(found, "found");
    add(marked, "marked by hand");
    add(derived, "derived from the marks");
    // The missing count is appended even when it is zero: 40 found and 3 marked give "40 found, 3
    // marked by hand, 0 missing".
    return text + (text.empty() ? "" : ", ") + std::to_string(missing) + " missing";
}

} // namespace AtlasReport
