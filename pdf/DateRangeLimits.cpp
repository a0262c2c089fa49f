/*
 * Works out the bounds that the date range dialog offers and keeps its first and last days at
 * least two days apart. The earliest day is fixed. The latest days count back from the day of the
 * tide table's second-to-last row. Every returned day passes through DayStart, so comparisons and
 * gaps always work on the same local start instant of a day. LastDayFor and FirstDayFor move the
 * other end of the range when an edit breaks the gap.
 */
#include "DateRangeLimits.h"

#include "Date_Time.h"
#include "Int1Dou1Array.h"
#include "LocalDayStart.h"

#include <algorithm>
#include <stdexcept>

namespace DateRangeLimits {

namespace {
// Two days of 86400 seconds each.
constexpr qint64 kMinimumGapSeconds = 172800;

int field(const std::string& text, size_t from, size_t length)
{
    // std::stoi throws std::invalid_argument for non-digits, and substr throws std::out_of_range
    // when `from` lies past the end of the text.
    return std::stoi(text.substr(from, length));
}
} // namespace

QDateTime DayStart(QDate day)
{
    // Not day.startOfDay(): where midnight comes twice, its choice depends on
    // earlier conversions.
    return QDateTime::fromSecsSinceEpoch(LocalDayStart::SecondsSince1970(day.year(), day.month(), day.day()),
        Qt::LocalTime);
}

QDateTime DayFromSqlText(const std::string& text)
{
    const QDate day(field(text, 0, 4), field(text, 5, 2), field(text, 8, 2));
    // A field that parses but makes no real day throws here. For example, "2022-02-30" gives an
    // invalid QDate.
    if (!day.isValid())
        throw std::invalid_argument("\"" + text + "\" is not a date");
    return DayStart(day);
}

QDateTime EarliestDay()
{
    return DayStart(DayFromSqlText("2021-06-04").date().addDays(1));
}

QDateTime LastTideDay(const Int1Dou1Array& table)
{
    if (table.LastRowIndex() < 1)
        throw std::runtime_error("The tide table has fewer than two rows");
    // This reads the time of the second-to-last row, LastRowIndex() - 1, which is why at least two
    // rows are required.
    const int64_t minutes = table.Get1(table.LastRowIndex() - 1);
    return DayFromSqlText(Date_Time::rsSQL_DateFromMinSince2000(minutes));
}

QDateTime LatestFirstDay(const Int1Dou1Array& table)
{
    return DayStart(LastTideDay(table).date().addDays(-30));
}

QDateTime LatestFirstDayOpenedOn(const Int1Dou1Array& table, const QDateTime& openedWith)
{
    const QDate latestGridStart = LastTideDay(table).date().addDays(-29);
    const QDate opened = std::min(openedWith.toLocalTime().date(), latestGridStart);
    const QDateTime latest = LatestFirstDay(table);
    // Example: with D = Dec 31, the latest grid start is Dec 2 and `latest` is Dec 1. Opening on
    // Dec 10 is clamped to Dec 2, which lies after Dec 1, so Dec 2 is offered. Opening on Nov 5
    // keeps Nov 5, which is not after Dec 1, so Dec 1 is offered.
    return opened > latest.date() ? DayStart(opened) : latest;
}

QDateTime LatestLastDay(const Int1Dou1Array& table)
{
    return DayStart(LastTideDay(table).date().addDays(-1));
}

bool GapKept(const QDateTime& firstDay, const QDateTime& lastDay)
{
    return lastDay.toSecsSinceEpoch() >= firstDay.toSecsSinceEpoch() + kMinimumGapSeconds;
}

std::optional<QDateTime> LastDayFor(const QDateTime& firstDay, const QDateTime& lastDay)
{
    if (GapKept(firstDay, lastDay))
        return std::nullopt;
    // The new last day is two calendar days after the first, taken through DayStart.
    return DayStart(firstDay.date().addDays(2));
}

std::optional<QDateTime> FirstDayFor(const QDateTime& firstDay, const QDateTime& lastDay)
{
    if (GapKept(firstDay, lastDay))
        return std::nullopt;
    // The new first day is two calendar days before the last.
    return DayStart(lastDay.date().addDays(-2));
}

} // namespace DateRangeLimits
