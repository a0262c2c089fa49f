// The chart at an instant, and why: the answers of --chart and --explain,
// read from the program's tide table through chart selection.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ChartAnswers {

using Lines = std::vector<std::pair<std::string, std::string>>;

// The CHART # at `seconds` since 1970. Throws CommandLine::Unavailable,
// naming the table's period, outside the table.
int64_t ChartAt(int64_t seconds);

// key/value lines: instant, chart, slack, next, range, group, elapsed, band.
// Throws CommandLine::Unavailable outside the table.
Lines Explain(int64_t seconds);

// "2021-06-01 07:02 UTC to 2027-05-28 07:29 UTC": the first and the last
// instant the table gives a chart for.
std::string TablePeriod();

} // namespace ChartAnswers
