/*
 * Works out the date pickers' bounds from a fixed first date and from the last dated rows of the
 * tide table.
 */
#include "PickerLimits.h"

#include "Date_Time.h"
#include "LocalDays.h"
#include "TideCurrent.h"

#include <stdexcept>

namespace PickerLimits
{

QDateTime Earliest()
{
    return LocalDays::MidnightFromSQLDate("2021-06-04").addDays(1);
}

QDateTime Latest(const Int1Dou1Array& table)
{
    // The row before the last is read as minutes since 2000, turned into an SQL date string and
    // then back into that date's local midnight.
    const int64_t minutes = table.Get1(table.LastRowIndex() - 1);
    return LocalDays::MidnightFromSQLDate(Date_Time::rsSQL_DateFromMinSince2000(minutes)).addDays(-29);
}

QDateTime Latest()
{
    const auto table = TideCurrent::Table();
    // Stops with an exception rather than dereferencing a table that is not there.
    if (!table)
        throw std::runtime_error("The tide table is not loaded");
    return Latest(*table);
}

} // namespace PickerLimits
