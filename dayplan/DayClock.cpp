#include "DayClock.h"

#include "LocalWallTime.h"

#include <algorithm>

namespace DayClock {

namespace {

// Offsets and their changes fall on whole quarter hours in every zone the
// program meets, so probing every 15 minutes finds them all.
constexpr int64_t kProbe = 15;

int64_t offsetMinutes(int64_t minute)
{
    return LocalWallTime::OffsetAt(PlanDays::SecondsOf(minute)) / 60;
}

} // namespace

std::vector<int64_t> HourStarts(const PlanDays::Span& span)
{
    std::vector<int64_t> starts;
    // The span starts on a local minute; step to whole quarter hours of the wall clock.
    const int64_t wallMinute = LocalWallTime::WallAt(PlanDays::SecondsOf(span.first)).minute;
    for (int64_t m = span.first - wallMinute % kProbe; m < span.end; m += kProbe)
        if (m >= span.first && LocalWallTime::WallAt(PlanDays::SecondsOf(m)).minute == 0)
            starts.push_back(m);
    return starts;
}

std::vector<Change> Changes(const PlanDays::Span& span)
{
    std::vector<Change> changes;
    for (int64_t m = span.first; m < span.end; m += kProbe) {
        const int64_t before = offsetMinutes(m);
        const int64_t probeEnd = std::min(m + kProbe, span.end);
        if (offsetMinutes(probeEnd) == before || probeEnd == m)
            continue;
        // The first minute on the new offset.
        int64_t same = m, other = probeEnd;
        while (other - same > 1) {
            const int64_t middle = same + (other - same) / 2;
            (offsetMinutes(middle) == before ? same : other) = middle;
        }
        if (other < span.end)
            changes.push_back({ other, offsetMinutes(other) - before });
    }
    return changes;
}

} // namespace DayClock
