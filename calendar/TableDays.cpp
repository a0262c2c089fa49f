/*
 * Derives the date limits of the pickers from the tide table's row before last. LastTideDay turns
 * that row's minutes since 2000 into a local midnight. Every Latest… function then counts whole
 * days back from it through fromLastTideDay. LatestGridStart without a table reads the program's
 * shared table and fails when none is loaded.
 */
#include "TableDays.h"

#include "Date_Time.h"
#include "Int1Dou1Array.h"
#include "LocalDays.h"
#include "TideCurrent.h"

#include <algorithm>
#include <stdexcept>

namespace TableDays {

namespace {

// The day `days` after D.
QDateTime fromLastTideDay(const Int1Dou1Array& table, int days)
{
    // Days are added to the calendar date before it becomes a midnight, so the step is in calendar
    // days rather than in 24-hour spans.
    return LocalDays::Midnight(LastTideDay(table).date().addDays(days));
}

} // namespace

QDateTime Earliest()
{
    return LocalDays::Midnight(QDate(2021, 6, 4).addDays(1));
}

QDateTime LastTideDay(const Int1Dou1Array& table)
{
    if (table.LastRowIndex() < 1)
        throw std::runtime_error("The tide table has fewer than two rows");
    // The row before last is read because D must still have a water after it: with rows 0 to N,
    // LastRowIndex is N and row N-1 is used.
    const int64_t minutes = table.Get1(table.LastRowIndex() - 1);
    return LocalDays::MidnightFromSQLDate(Date_Time::rsSQL_DateFromMinSince2000(minutes));
}

QDateTime LatestGridStart(const Int1Dou1Array& table)
{
    return fromLastTideDay(table, -29);
}

QDateTime LatestGridStart()
{
    const auto table = TideCurrent::Table();
    if (!table)
        throw std::runtime_error("The tide table is not loaded");
    return LatestGridStart(*table);
}

QDateTime LatestFirstDay(const Int1Dou1Array& table)
{
    return fromLastTideDay(table, -30);
}

QDateTime LatestLastDay(const Int1Dou1Array& table)
{
    return fromLastTideDay(table, -1);
}

QDateTime LatestFirstDayOpenedOn(const Int1Dou1Array& table, const QDateTime& openedWith)
{
    const QDate latestGridStart = LatestGridStart(table).date();
    const QDate opened = std::min(openedWith.toLocalTime().date(), latestGridStart);
    const QDateTime latest = LatestFirstDay(table);
    // Example: a dialog opened with D - 10 is held back to D - 29, which is later than D - 30, so
    // D - 29 is returned; one opened with D - 40 gets D - 30.
    return opened > latest.date() ? LocalDays::Midnight(opened) : latest;
}

} // namespace TableDays
