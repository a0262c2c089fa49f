// The compiled-in tide table as chart selection's table, and zones by their
// POSIX rules, so the expected clock changes do not hang on the machine's
// zone data.
#pragma once

#include "EmbeddedTexts.h"
#include "TideCurrent.h"
#include "TideTable.h"

#include <memory>

namespace DayPlanTest {

// Vancouver's rules: -8:00, -7:00 from the second Sunday of March to the first of November, at 02:00.
inline constexpr const char* kVancouver = "PST8PDT,M3.2.0,M11.1.0";
// Lord Howe: +10:30, +11:00 from the first Sunday of October to the first of April, at 02:00.
inline constexpr const char* kLordHowe = "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0";
// Havana: -5:00, -4:00 from the second Sunday of March at 00:00 to the first of November at 01:00.
inline constexpr const char* kHavana = "CST5CDT,M3.2.0/0,M11.1.0/1";

inline const Int1Dou1Array& EmbeddedTable()
{
    static const std::shared_ptr<Int1Dou1Array> table = TideTable::Load(TIDE_TEXT);
    return *table;
}

} // namespace DayPlanTest
