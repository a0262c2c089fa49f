// The chart periods of a span of time: from its first minute, the chart in
// force, and then one period for every minute at which chart selection
// gives another chart than the minute before. They come from chart
// selection itself (TideCurrent, TidePhase), not from a rule of their own.
#pragma once

#include "Int1Dou1Array.h"
#include "PlanDays.h"
#include "TideCurrent.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ChartPeriods {

struct Period {
    int64_t from = 0; // first minute, minutes since 2000
    int64_t chart = -1; // -1 outside the tide table
    // The phase's group and band at `from`; none outside the tide table.
    std::optional<TideCurrent::Group> group;
    int band = 0;

    friend bool operator==(const Period&, const Period&) = default;
};

// The periods of `span`, the first starting at span.first; empty for an
// empty span.
std::vector<Period> Of(const Int1Dou1Array& table, const PlanDays::Span& span);

// The period in force at `minutes`: the last one starting at or before it
// (the first one for a minute before them all); -1 for none.
int64_t IndexAt(const std::vector<Period>& periods, int64_t minutes);

// True when no period has a chart.
bool NoChart(const std::vector<Period>& periods);

} // namespace ChartPeriods
