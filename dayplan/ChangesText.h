// The chart periods as tab-separated text, what --changes prints and the day
// plan's Copy puts on the clipboard: the header "from", "chart", "group",
// "band", then one line per period with its first minute in local time and
// offset, the chart, and the group and band texts (- outside the table).
#pragma once

#include "ChartPeriods.h"

#include <string>
#include <vector>

namespace ChangesText {

std::string Header();

// The four fields of one period.
struct Fields {
    std::string from, chart, group, band;
};
Fields FieldsOf(const ChartPeriods::Period& period);

// The header and one line per period, each ended by a line feed.
std::string Text(const std::vector<ChartPeriods::Period>& periods);

} // namespace ChangesText
