// The local clock over a span: where each local hour begins and where the
// clocks change, for the time axis of the day plan.
#pragma once

#include "PlanDays.h"

#include <cstdint>
#include <vector>

namespace DayClock {

// The minutes in `span` at which the local clock shows a whole hour.
std::vector<int64_t> HourStarts(const PlanDays::Span& span);

struct Change {
    int64_t minute = 0; // the first minute on the new offset
    int64_t shift = 0; // minutes the clocks move: +60 forward, -60 back
};

// The clock changes inside `span`.
std::vector<Change> Changes(const PlanDays::Span& span);

} // namespace DayClock
