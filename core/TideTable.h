// Loading the tide text (one high or low water per line: minutes since 2000,
// TAB, signed range in metres) into a two-column table.
#pragma once

#include "Int1Dou1Array.h"

#include <memory>
#include <string_view>

namespace TideTable {

// Fills `table` with one row per line, in text order. A line without its TAB
// raises std::out_of_range, and a field that is not a number std::invalid_argument;
// the rows from that line on keep 0 and 0.0. The caller's guard reports it.
void LoadInto(Int1Dou1Array& table, std::string_view text);

// A new table loaded from `text` (same exceptions as LoadInto).
std::shared_ptr<Int1Dou1Array> Load(std::string_view text);

} // namespace TideTable
