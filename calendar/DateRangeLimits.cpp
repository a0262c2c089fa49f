
/*
 * Checks the dialog's two-day gap in elapsed seconds and, when a changed end breaks it, moves the
 * other end to the local midnight two calendar dates away from the changed one.
 */
#include "LocalDays.h"

namespace DateRangeLimits {

namespace {
constexpr qint64 kMinimumGapSeconds = 172800;
} // namespace

bool GapKept(const QDateTime& firstDay, const QDateTime& lastDay)
{
    return lastDay.toSecsSinceEpoch() >= firstDay.toSecsSinceEpoch() + kMinimumGapSeconds;
}

std::optional<QDateTime> LastDayFor(const QDateTime& firstDay, const QDateTime& lastDay)
{
    if (GapKept(firstDay, lastDay))
        return std::nullopt;
    // Counted in dates and then taken to that date's first instant through LocalDays, not by
    // adding seconds.
    return LocalDays::Midnight(firstDay.date().addDays(2));
}

std::optional<QDateTime> FirstDayFor(const QDateTime& firstDay, const QDateTime& lastDay)
{
    if (GapKept(firstDay, lastDay))
        return std::nullopt;
    return LocalDays::Midnight(lastDay.date().addDays(-2));
}

} // namespace DateRangeLimits
