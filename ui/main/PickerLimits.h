// The earliest and latest dates both date pickers of the main window offer:
// from the day after 2021-06-04 to 29 days before the date of the tide
// table's second-to-last row, so that a four-week grid that starts on the
// latest date still ends inside the table.
#pragma once

#include "Int1Dou1Array.h"

#include <QDateTime>

namespace PickerLimits
{

// 2021-06-05 00:00 local time.
QDateTime Earliest();

// Local midnight of the date of `table`'s second-to-last row, less 29 days.
QDateTime Latest(const Int1Dou1Array& table);

// The same for the program's tide table; raises std::runtime_error when no
// table has been loaded.
QDateTime Latest();

} // namespace PickerLimits
