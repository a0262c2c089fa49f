#include "ChooserMoves.h"

#include "LocalClockTimes.h"

#include <cstdlib>
#include <vector>

using namespace LocalClockTimes;

namespace ChooserMoves {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// The signed move from one clock time to another, the shorter way round: -720 to 719.
int shorterWay(int from, int to)
{
    return ((to - from + kMinutesPerDay / 2) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay - kMinutesPerDay / 2;
}

QDateTime nearest(const std::vector<QDateTime>& instants, const QDateTime& to)
{
    const auto distance = [&](const QDateTime& t) { return std::llabs(t.secsTo(to)); };
    return distance(instants.front()) <= distance(instants.back()) ? instants.front() : instants.back();
}

} // namespace

QDateTime OnDate(const QDateTime& from, QDate date)
{
    return At({ date, ClockTimeOf(from).minutes }, OccurrenceOf(from));
}

QDateTime AfterClockMove(const QDateTime& from, int minutesOfDay)
{
    const ClockTime was = ClockTimeOf(from);
    const ClockTime wanted { was.date, minutesOfDay };
    const int move = shorterWay(was.minutes, minutesOfDay);
    // Where a real clock's hands would be after the same move.
    const QDateTime elapsed = WholeMinute(from).addSecs(move * 60LL);
    const ClockTime reads = ClockTimeOf(elapsed);
    if (reads == wanted)
        return elapsed;
    // From one occurrence of the repeated hour into the other.
    if (reads.date == was.date && InRepeatedHour(from) && InRepeatedHour(elapsed))
        return elapsed;
    const std::vector<QDateTime> instants = InstantsAt(wanted);
    if (!instants.empty())
        return nearest(instants, elapsed);
    // A skipped clock time: forwards to the end of the skip; backwards as
    // far as was asked, round to the same date's evening past its start.
    if (move >= 0)
        return At(wanted);
    return reads.date == was.date ? elapsed : At({ was.date, reads.minutes });
}

} // namespace ChooserMoves
