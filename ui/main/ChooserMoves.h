// How the date-and-time chooser's value moves when the user changes its date
// or its clock. The value is always a real instant; the clock face and the
// calendar show what the local clock reads at it. On the days the clocks
// change:
// - a clock time the clocks skip becomes the first instant after the skip;
//   stepping back into it goes back as far as was asked, so the arrow keys
//   never stick at the end of the skip;
// - in an hour the clocks repeat, the value keeps the occurrence it is in,
//   and moving on from one occurrence runs on into the other as a real clock
//   does (01:59 of the first, one minute on, is 01:00 of the second).
#pragma once

#include <QDate>
#include <QDateTime>

namespace ChooserMoves {

// The same clock time on another date, in the same occurrence as `from`.
QDateTime OnDate(const QDateTime& from, QDate date);

// The value after the user moves the clock of `from` to `minutesOfDay` on
// the same date. The move counts as the shorter way round the clock, so
// 00:00 to 23:59 is one minute back.
QDateTime AfterClockMove(const QDateTime& from, int minutesOfDay);

} // namespace ChooserMoves
