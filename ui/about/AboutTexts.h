// What the two About windows say, without widgets: the tide table's period,
// origin, accuracy and sources, and the program's name, version and licence.
// Web addresses stand in the text as they are; the window makes them links.
#pragma once

#include "Int1Dou1Array.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace AboutTexts {

// A heading (may be empty) and its lines, separated by line feeds.
struct Section {
    std::string heading;
    std::string body;
};
using Document = std::vector<Section>;

// The summary of an accuracy report: the lines of the first block after its
// underlined title, up to the first empty line. Empty when there is none.
std::string AccuracySummary(std::string_view report);

// Local date and time of `minutesSince2000` in the user's zone (TZ) and
// locale: medium date, short time and the zone's abbreviation, for example
// "Jun 1, 2021 12:02 AM PDT" in en_US.
std::string LocalDateTime(int64_t minutesSince2000);

// The last moment `table` gives a chart number for, as LocalDateTime shows
// it: its second-to-last high or low water, since the last one only ends the
// phase before it. Empty without a table of at least two rows.
std::string ChartNumbersEnd(const Int1Dou1Array* table);

// "About the Tide Data" for the loaded `table` (null when none is loaded)
// and the accuracy summary.
Document TideData(const Int1Dou1Array* table, std::string_view accuracySummary);

// "About Korvale Tidal Currents" for the program's `version`.
Document Program(std::string_view version);

} // namespace AboutTexts
