#include "ChartPeriods.h"

#include "TidePhase.h"

#include <algorithm>
#include <tuple>

namespace ChartPeriods {

namespace {

// The atlas rule reads a minute through its phase's row and its band alone,
// so the chart can change only where this key does. The key never falls as
// time goes on: before the table, the rows in order with their bands, then
// after the table.
using Key = std::tuple<int64_t, int>;

Key keyAt(const Int1Dou1Array& table, int64_t minutes)
{
    if (const auto phase = TidePhase::At(table, minutes))
        return { phase->row, phase->band };
    const auto times = table.Column1();
    const bool before = times.empty() || minutes < times.front();
    return { before ? -1 : static_cast<int64_t>(times.size()), 0 };
}

Period periodAt(const Int1Dou1Array& table, int64_t minutes)
{
    Period period { minutes, -1, std::nullopt, 0 };
    if (const auto phase = TidePhase::At(table, minutes)) {
        period.chart = phase->chart;
        period.group = phase->group;
        period.band = phase->band;
    }
    return period;
}

// The first minute after `from` and before `end` whose key differs from
// `from`'s, or `end`: a binary search, since the key never falls.
int64_t nextKeyChange(const Int1Dou1Array& table, int64_t from, int64_t end)
{
    const Key key = keyAt(table, from);
    int64_t same = from;
    int64_t other = end;
    while (other - same > 1) {
        const int64_t middle = same + (other - same) / 2;
        (keyAt(table, middle) == key ? same : other) = middle;
    }
    return other;
}

} // namespace

std::vector<Period> Of(const Int1Dou1Array& table, const PlanDays::Span& span)
{
    std::vector<Period> periods;
    if (span.end <= span.first)
        return periods;
    periods.push_back(periodAt(table, span.first));
    for (int64_t at = nextKeyChange(table, span.first, span.end); at < span.end;
         at = nextKeyChange(table, at, span.end)) {
        const Period period = periodAt(table, at);
        // Some bands share a chart; a new key is a new period only with a new chart.
        if (period.chart != periods.back().chart)
            periods.push_back(period);
    }
    return periods;
}

int64_t IndexAt(const std::vector<Period>& periods, int64_t minutes)
{
    if (periods.empty())
        return -1;
    const auto after = std::upper_bound(
        periods.begin(), periods.end(), minutes, [](int64_t m, const Period& p) { return m < p.from; });
    return after == periods.begin() ? 0 : static_cast<int64_t>(after - periods.begin()) - 1;
}

bool NoChart(const std::vector<Period>& periods)
{
    return std::all_of(periods.begin(), periods.end(), [](const Period& p) { return p.chart == -1; });
}

} // namespace ChartPeriods
