// When the chart changes: the periods of one CHART # around a minute, so a
// viewer can step to the chart before or after the one in force. Minutes
// are minutes since 2000 (UTC); charts come from the loaded tide table.
#pragma once

#include <cstdint>
#include <optional>

namespace ChartChanges {

// A chart changes at least every few hours; a search that finds no change
// within this many minutes has left the tide table.
inline constexpr int64_t kSearchMinutes = 24 * 60;

// The first minute of the period that holds `minute`: the chart is the same
// from it up to `minute`, and differs the minute before. Nothing outside
// the table.
std::optional<int64_t> PeriodStart(int64_t minute);

// The first minute after `minute` with another chart. Nothing outside the table.
std::optional<int64_t> NextChange(int64_t minute);

// The first minute of the period before the one that holds `minute`.
std::optional<int64_t> PreviousPeriodStart(int64_t minute);

} // namespace ChartChanges
