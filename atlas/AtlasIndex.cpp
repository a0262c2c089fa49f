#include "AtlasIndex.h"

#include "ChartLabels.h"

#include <iterator>
#include <optional>

namespace AtlasIndex {

namespace {

// The first page of each marked chart, ascending by chart.
using Starts = std::map<int, int>;

Starts startsOf(const PagesByChart& marks)
{
    Starts starts;
    for (const auto& [chart, pages] : marks)
        if (!pages.empty())
            starts[chart] = pages.front();
    return starts;
}

// The two marks whose spacing holds for `chart`: the pair around it, else the
// nearest two on its side. A marked chart takes the pair that starts at it
// (the last mark, the pair that ends at it).
std::pair<Starts::const_iterator, Starts::const_iterator> pairFor(const Starts& starts, int chart)
{
    auto after = starts.upper_bound(chart);
    if (after == starts.begin())
        ++after;
    if (after == starts.end())
        --after;
    return { std::prev(after), after };
}

// Pages per chart between two marks, when whole and within reason.
std::optional<int> spacing(Starts::const_iterator a, Starts::const_iterator b)
{
    const int charts = b->first - a->first;
    const int pages = b->second - a->second;
    if (charts <= 0 || pages <= 0 || pages % charts != 0)
        return std::nullopt;
    const int perChart = pages / charts;
    if (perChart > kMaxPagesPerChart)
        return std::nullopt;
    return perChart;
}

std::vector<int> run(int first, int count, int pageCount)
{
    std::vector<int> pages;
    for (int page = first; page < first + count; ++page)
        if (page >= 1 && page <= pageCount)
            pages.push_back(page);
    return pages;
}

std::vector<int> within(const std::vector<int>& pages, int pageCount)
{
    std::vector<int> kept;
    for (int page : pages)
        if (page >= 1 && page <= pageCount)
            kept.push_back(page);
    return kept;
}

ChartPages resolveOne(
    int chart, const PagesByChart& found, const PagesByChart& marks, const Starts& starts, int pageCount)
{
    std::optional<int> perChart;
    std::optional<int> start;
    if (starts.size() >= 2) {
        const auto [a, b] = pairFor(starts, chart);
        perChart = spacing(a, b);
        if (perChart)
            start = a->second + (chart - a->first) * *perChart;
    }
    if (const auto marked = marks.find(chart); marked != marks.end()) {
        // One marked page is where the chart starts; it spans what the spacing says.
        std::vector<int> pages = marked->second.size() == 1 && perChart
            ? run(marked->second.front(), *perChart, pageCount)
            : within(marked->second, pageCount);
        if (!pages.empty())
            return { chart, pages, Source::Marked };
    }
    if (const auto named = found.find(chart); named != found.end()) {
        std::vector<int> pages = within(named->second, pageCount);
        if (!pages.empty())
            return { chart, pages, Source::Found };
    }
    if (start) {
        std::vector<int> pages = run(*start, *perChart, pageCount);
        if (!pages.empty())
            return { chart, pages, Source::Derived };
    }
    return { chart, {}, Source::Missing };
}

} // namespace

PagesByChart FoundInTexts(const std::vector<std::string>& pageTexts)
{
    PagesByChart found;
    for (size_t i = 0; i < pageTexts.size(); ++i)
        if (const auto chart = ChartLabels::ChartOfPage(pageTexts[i]))
            found[*chart].push_back(static_cast<int>(i) + 1);
    return found;
}

std::vector<ChartPages> Resolve(const PagesByChart& found, const PagesByChart& marks, int pageCount)
{
    const Starts starts = startsOf(marks);
    std::vector<ChartPages> charts;
    for (int chart = ChartLabels::kFirstChart; chart <= ChartLabels::kLastChart; ++chart)
        charts.push_back(resolveOne(chart, found, marks, starts, pageCount));
    return charts;
}

const ChartPages& Of(const std::vector<ChartPages>& charts, int chart)
{
    return charts.at(static_cast<size_t>(chart - ChartLabels::kFirstChart));
}

int MissingCount(const std::vector<ChartPages>& charts)
{
    int missing = 0;
    for (const ChartPages& c : charts)
        missing += c.source == Source::Missing ? 1 : 0;
    return missing;
}

} // namespace AtlasIndex
