// Local clock times and the instants they name, on every day including the
// days the clocks change: a clock time the clocks skip names no instant, one
// in a repeated hour names two. Worked out by the local-time library
// under TZ, as the rest of the program's local days are. Instants are whole
// minutes, returned as local date-times.
#pragma once

#include <QDate>
#include <QDateTime>

#include <vector>

namespace LocalClockTimes {

// A local date and the clock time on it in minutes of the day, 0 to 1439.
struct ClockTime {
    QDate date;
    int minutes = 0;
    bool operator==(const ClockTime&) const = default;
};

// What the local clock reads at `instant` (seconds dropped).
ClockTime ClockTimeOf(const QDateTime& instant);

// `instant` with its seconds dropped.
QDateTime WholeMinute(const QDateTime& instant);

// Every instant whose local clock reads `t`, earlier first: none where the
// clocks skip it, two in an hour they repeat, otherwise one.
std::vector<QDateTime> InstantsAt(const ClockTime& t);

// The instant for `t`: the instant itself; in skipped clock times the first
// instant after them; in a repeated hour the given occurrence (0 the first,
// 1 the second).
QDateTime At(const ClockTime& t, int occurrence = 0);

// Which occurrence of its clock time `instant` is: 1 for the second of a
// repeated hour, otherwise 0.
int OccurrenceOf(const QDateTime& instant);

// Whether the clock time of `instant` comes twice that day.
bool InRepeatedHour(const QDateTime& instant);

} // namespace LocalClockTimes
