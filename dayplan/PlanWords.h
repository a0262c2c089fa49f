// The day plan in words a boater reads: why a minute has its chart (the
// fields of --explain: slack, next, range, group, elapsed, band) and a
// summary of a day for a screen reader. Times in the locale's short style.
#pragma once

#include "ChartPeriods.h"
#include "Int1Dou1Array.h"
#include "TideCurve.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PlanWords {

// "3:41 AM", with the medium date before it ("Mar 8, 2025, 9:00 PM") when
// `minute` falls on another local day than `sameDayAs`.
std::string TimeText(int64_t minute, int64_t sameDayAs);

// Lines explaining the chart at `minute`; outside the tide table one line
// saying there is no chart.
std::vector<std::string> Explanation(const Int1Dou1Array& table, int64_t minute);

// "High water 3:41 AM (2.9 m), low water 9:55 AM (0.0 m). Chart 6 from
// 12:00 AM, chart 7 from 12:44 AM, ..., no chart from 7:30 AM."
std::string DaySummary(const TideCurve::Curve& curve, const std::vector<ChartPeriods::Period>& periods);

} // namespace PlanWords
