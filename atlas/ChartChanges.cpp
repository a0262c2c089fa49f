#include "ChartChanges.h"

#include "TideCurrent.h"

namespace ChartChanges {

namespace {

constexpr int64_t kNoChart = -1;

// Steps from `minute` by `step` while the chart stays the same; the last
// minute with the same chart, or nothing when the table ends or no change
// comes within the search.
std::optional<int64_t> lastAlike(int64_t minute, int step)
{
    const int64_t chart = TideCurrent::NumberChartCanada(minute);
    if (chart == kNoChart)
        return std::nullopt;
    for (int64_t n = 1; n <= kSearchMinutes; ++n) {
        const int64_t next = TideCurrent::NumberChartCanada(minute + n * step);
        if (next == kNoChart)
            return std::nullopt;
        if (next != chart)
            return minute + (n - 1) * step;
    }
    return std::nullopt;
}

} // namespace

std::optional<int64_t> PeriodStart(int64_t minute)
{
    return lastAlike(minute, -1);
}

std::optional<int64_t> NextChange(int64_t minute)
{
    const auto last = lastAlike(minute, +1);
    if (!last)
        return std::nullopt;
    return *last + 1;
}

std::optional<int64_t> PreviousPeriodStart(int64_t minute)
{
    const auto start = PeriodStart(minute);
    if (!start)
        return std::nullopt;
    return PeriodStart(*start - 1);
}

} // namespace ChartChanges
