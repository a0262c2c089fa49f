// The chooser's value on the days the clocks change, worked out without
// widgets: the instants a local clock time names, a new date, and a move of
// the clock. Instants are written in UTC so the cases say exactly which
// occurrence they mean.
#include "ChooserMoves.h"
#include "LocalClockTimes.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

// Failures name instants in UTC.
void PrintTo(const QDateTime& t, std::ostream* out)
{
    *out << t.toUTC().toString(Qt::ISODate).toStdString();
}

namespace LocalClockTimes {
// Found by argument-dependent lookup, so gtest prints a mismatched ClockTime as its ISO date and
// its minute of the day.
void PrintTo(const ClockTime& t, std::ostream* out)
{
    *out << t.date.toString(Qt::ISODate).toStdString() << " minute " << t.minutes;
}
} // namespace LocalClockTimes

namespace {

using LocalClockTimes::ClockTime;

// Kept in UTC, so the cases mean the same instant whatever zone is set.
QDateTime utc(int y, int mo, int d, int h, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

// Minutes since midnight, the unit of a ClockTime's minutes and of toMinutes; hm(2, 30) is 150.
constexpr int hm(int h, int mi)
{
    return h * 60 + mi;
}

// Readable case names: letters and digits only.
template <class Case>
std::string nameOf(const testing::TestParamInfo<Case>& info)
{
    std::string name;
    // Any other character becomes '_', so "Vancouver skipped 0230" gives "Vancouver_skipped_0230";
    // the cast keeps isalnum defined for bytes above 127.
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// One local clock time in one zone, with every instant that shows it in order: none when the
// clocks skip it, two when they repeat it.
struct InstantsCase {
    const char* name;
    const char* zone;
    ClockTime clock;
    std::vector<QDateTime> instants;
    QDateTime first; // At(clock, 0)
};

// Failure messages name the case instead of dumping its fields.
void PrintTo(const InstantsCase& c, std::ostream* out)
{
    *out << c.name;
}

class ClockTimeInstants : public testing::TestWithParam<InstantsCase> {};

TEST_P(ClockTimeInstants, NoneOneOrTwo)
{
    const InstantsCase& c = GetParam();
    // Created before any call and kept to the end of the body, since each expected instant depends
    // on the case's zone.
    const ScopedTimeZone zone(c.zone);
    EXPECT_EQ(LocalClockTimes::InstantsAt(c.clock), c.instants);
    // With no occurrence given, a skipped time gives the first instant after the skip: Vancouver
    // 02:30 on 13 March gives 10:00 UTC, which is 03:00 PDT.
    EXPECT_EQ(LocalClockTimes::At(c.clock), c.first);
    // Occurrence 1 is the second instant when there are two; with one instant it is that one, and
    // with none it is the same instant as occurrence 0.
    EXPECT_EQ(LocalClockTimes::At(c.clock, 1), c.instants.empty() ? c.first : c.instants.back());
    // Round trip: every instant maps back to the same clock time and to its own index, and counts
    // as in the repeated hour only when the time has two instants.
    for (size_t i = 0; i < c.instants.size(); ++i) {
        EXPECT_EQ(LocalClockTimes::ClockTimeOf(c.instants[i]), c.clock);
        EXPECT_EQ(LocalClockTimes::OccurrenceOf(c.instants[i]), static_cast<int>(i));
        EXPECT_EQ(LocalClockTimes::InRepeatedHour(c.instants[i]), c.instants.size() == 2);
    }
}

// The offsets in play: Vancouver is UTC-7 in summer and UTC-8 in winter, so 01:30 on 6 November is
// 08:30 and then 09:30 UTC; Havana changes between UTC-4 and UTC-5 at midnight; Lord Howe moves
// only half an hour, between UTC+11 and UTC+10:30, so 02:15 on 2 October is skipped and 01:45 on 3
// April comes at 14:45 and again at 15:15 UTC.
INSTANTIATE_TEST_SUITE_P(ChooserMoves, ClockTimeInstants,
    testing::Values(InstantsCase { "Vancouver ordinary day", "America/Vancouver", { QDate(2022, 7, 14), hm(12, 0) },
                        { utc(2022, 7, 14, 19) }, utc(2022, 7, 14, 19) },
        InstantsCase { "Vancouver skipped 0230", "America/Vancouver", { QDate(2022, 3, 13), hm(2, 30) }, {},
            utc(2022, 3, 13, 10) },
        InstantsCase { "Vancouver repeated 0130", "America/Vancouver", { QDate(2022, 11, 6), hm(1, 30) },
            { utc(2022, 11, 6, 8, 30), utc(2022, 11, 6, 9, 30) }, utc(2022, 11, 6, 8, 30) },
        InstantsCase {
            "Havana skipped midnight", "America/Havana", { QDate(2022, 3, 13), hm(0, 0) }, {}, utc(2022, 3, 13, 5) },
        InstantsCase { "Havana doubled midnight", "America/Havana", { QDate(2022, 11, 6), hm(0, 0) },
            { utc(2022, 11, 6, 4), utc(2022, 11, 6, 5) }, utc(2022, 11, 6, 4) },
        InstantsCase { "Lord Howe skipped half hour", "Australia/Lord_Howe", { QDate(2022, 10, 2), hm(2, 15) }, {},
            utc(2022, 10, 1, 15, 30) },
        InstantsCase { "Lord Howe repeated half hour", "Australia/Lord_Howe", { QDate(2022, 4, 3), hm(1, 45) },
            { utc(2022, 4, 2, 14, 45), utc(2022, 4, 2, 15, 15) }, utc(2022, 4, 2, 14, 45) }),
    nameOf<InstantsCase>);

// A move of the clock (to a clock time) or of the calendar (to a date).
struct MoveCase {
    const char* name;
    const char* zone;
    // The chooser's value before the move, as an instant.
    QDateTime from;
    int toMinutes; // the clock time the user moved to, or -1
    QDate toDate; // the date the user picked, or none
    // The instant the move must give.
    QDateTime value;
};

MoveCase clockMove(const char* name, const char* zone, QDateTime from, int toMinutes, QDateTime value)
{
    // The date is left invalid, so the test takes the clock-move path.
    return { name, zone, from, toMinutes, {}, value };
}

MoveCase dateChange(const char* name, const char* zone, QDateTime from, QDate toDate, QDateTime value)
{
    // The -1 is never read, because a valid date sends the case to OnDate.
    return { name, zone, from, -1, toDate, value };
}

void PrintTo(const MoveCase& c, std::ostream* out)
{
    *out << c.name;
}

// One fixture serves both clock moves and date changes; each row's toDate picks which function
// runs.
class Moves : public testing::TestWithParam<MoveCase> {};

// Clock moves give a real instant; date changes keep the clock time and its occurrence.
TEST_P(Moves, GiveARealInstant)
{
    const MoveCase& c = GetParam();
    const ScopedTimeZone zone(c.zone);
    const QDateTime value = c.toDate.isValid() ? ChooserMoves::OnDate(c.from, c.toDate)
                                               : ChooserMoves::AfterClockMove(c.from, c.toMinutes);
    EXPECT_EQ(value, c.value);
}

// Traced: "spring an hour back across it" starts at 03:30 PDT (10:30 UTC) and asks for 02:30,
// which that day lacks, so it lands an hour back at 01:30 PST, 09:30 UTC. In these autumn rows a
// doubled time resolves near the start: from 13:30 PST (21:30 UTC), 01:30 gives the second
// occurrence at 09:30 UTC. "Havana an hour back into the skip" starts at 01:30 CDT (05:30 UTC) and
// asks for 00:30, which is missing on 13 March, so it stays on that date at 23:30 CDT, 03:30 UTC
// on the 14th.
INSTANTIATE_TEST_SUITE_P(ClockMoves, Moves,
    testing::Values(
        // Vancouver, 13 March 2022: 02:00 to 02:59 are skipped.
        clockMove("spring one minute on into the skip", "America/Vancouver", utc(2022, 3, 13, 9, 59), hm(2, 0),
            utc(2022, 3, 13, 10)),
        clockMove("spring an hour on into the skip", "America/Vancouver", utc(2022, 3, 13, 9, 30), hm(2, 30),
            utc(2022, 3, 13, 10)),
        clockMove("spring one minute back from its end", "America/Vancouver", utc(2022, 3, 13, 10), hm(2, 59),
            utc(2022, 3, 13, 9, 59)),
        clockMove("spring an hour back across it", "America/Vancouver", utc(2022, 3, 13, 10, 30), hm(2, 30),
            utc(2022, 3, 13, 9, 30)),
        // Vancouver, 6 November 2022: 01:00 to 01:59 come twice.
        clockMove("autumn into the first occurrence", "America/Vancouver", utc(2022, 11, 6, 7, 30), hm(1, 30),
            utc(2022, 11, 6, 8, 30)),
        clockMove("autumn minute on from the first to the second", "America/Vancouver", utc(2022, 11, 6, 8, 59),
            hm(2, 0), utc(2022, 11, 6, 9)),
        clockMove("autumn hour on from the first to the second", "America/Vancouver", utc(2022, 11, 6, 8, 30),
            hm(2, 30), utc(2022, 11, 6, 9, 30)),
        clockMove("autumn hour on out of the second", "America/Vancouver", utc(2022, 11, 6, 9, 30), hm(2, 30),
            utc(2022, 11, 6, 10, 30)),
        clockMove("autumn minute back from the second to the first", "America/Vancouver", utc(2022, 11, 6, 9),
            hm(0, 59), utc(2022, 11, 6, 8, 59)),
        clockMove("autumn inside the first keeps it", "America/Vancouver", utc(2022, 11, 6, 8, 10), hm(1, 20),
            utc(2022, 11, 6, 8, 20)),
        clockMove("autumn inside the second keeps it", "America/Vancouver", utc(2022, 11, 6, 9, 10), hm(1, 20),
            utc(2022, 11, 6, 9, 20)),
        clockMove("autumn back into the second", "America/Vancouver", utc(2022, 11, 6, 10, 30), hm(1, 30),
            utc(2022, 11, 6, 9, 30)),
        clockMove("autumn a long way back passes the hour", "America/Vancouver", utc(2022, 11, 6, 13, 30), hm(0, 30),
            utc(2022, 11, 6, 7, 30)),
        clockMove("autumn afternoon to morning", "America/Vancouver", utc(2022, 11, 6, 21, 30), hm(1, 30),
            utc(2022, 11, 6, 9, 30)),
        clockMove("autumn first occurrence to afternoon", "America/Vancouver", utc(2022, 11, 6, 8, 30), hm(13, 30),
            utc(2022, 11, 6, 21, 30)),
        // An ordinary day wraps within the date at midnight.
        clockMove("ordinary midnight back wraps to the evening", "America/Vancouver", utc(2022, 7, 14, 7), hm(23, 59),
            utc(2022, 7, 15, 6, 59)),
        clockMove("ordinary evening on wraps to the morning", "America/Vancouver", utc(2022, 7, 15, 6, 59), hm(0, 0),
            utc(2022, 7, 14, 7)),
        // Havana, 13 March 2022: the midnight hour is skipped; 6 November 2022: it comes twice.
        clockMove("Havana back from the days first instant", "America/Havana", utc(2022, 3, 13, 5), hm(0, 59),
            utc(2022, 3, 14, 3, 59)),
        clockMove("Havana an hour back into the skip", "America/Havana", utc(2022, 3, 13, 5, 30), hm(0, 30),
            utc(2022, 3, 14, 3, 30)),
        clockMove("Havana first midnight on into the second", "America/Havana", utc(2022, 11, 6, 4, 59), hm(1, 0),
            utc(2022, 11, 6, 5)),
        clockMove("Havana second midnight back into the first", "America/Havana", utc(2022, 11, 6, 5), hm(23, 59),
            utc(2022, 11, 6, 4, 59)),
        clockMove("Havana first midnight back wraps to the evening", "America/Havana", utc(2022, 11, 6, 4), hm(23, 59),
            utc(2022, 11, 7, 4, 59))),
    nameOf<MoveCase>);

// Traced: 01:30 PST, the second occurrence on 6 November 2022 (09:30 UTC), moves to 09:30 UTC on 7
// November 2021, again the second; 02:30 PDT on 14 July moved to 13 March, where 02:30 is skipped,
// becomes 03:00 PDT, 10:00 UTC.
INSTANTIATE_TEST_SUITE_P(DateChanges, Moves,
    testing::Values(dateChange("onto a skipped time", "America/Vancouver", utc(2022, 7, 14, 9, 30), QDate(2022, 3, 13),
                        utc(2022, 3, 13, 10)),
        dateChange("onto another years skip", "America/Vancouver", utc(2022, 3, 13, 10), QDate(2021, 3, 14),
            utc(2021, 3, 14, 10)),
        dateChange("ordinary day onto a repeated time", "America/Vancouver", utc(2022, 7, 14, 8, 30),
            QDate(2022, 11, 6), utc(2022, 11, 6, 8, 30)),
        dateChange("first occurrence to another years", "America/Vancouver", utc(2022, 11, 6, 8, 30),
            QDate(2021, 11, 7), utc(2021, 11, 7, 8, 30)),
        dateChange("second occurrence to another years", "America/Vancouver", utc(2022, 11, 6, 9, 30),
            QDate(2021, 11, 7), utc(2021, 11, 7, 9, 30)),
        dateChange("second occurrence to an ordinary day", "America/Vancouver", utc(2022, 11, 6, 9, 30),
            QDate(2022, 11, 7), utc(2022, 11, 7, 9, 30)),
        dateChange("Havana onto the skipped midnight", "America/Havana", utc(2022, 7, 14, 4, 30), QDate(2022, 3, 13),
            utc(2022, 3, 13, 5)),
        dateChange("Havana second midnight to another years", "America/Havana", utc(2022, 11, 6, 5, 30),
            QDate(2021, 11, 7), utc(2021, 11, 7, 5, 30))),
    nameOf<MoveCase>);

} // namespace
