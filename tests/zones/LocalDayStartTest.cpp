// The first instant of a local day, in the zones where it is not simply
// midnight at a whole-hour offset.
#include "LocalDayStart.h"
#include "ParamName.h"
#include "ZoneCases.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace {

struct DayStartCase {
    const char* zone;
    QDate day;
    QDateTime utc; // the day's first instant
};

void PrintTo(const DayStartCase& c, std::ostream* out)
{
    *out << c.zone << " " << c.day.toString(Qt::ISODate).toStdString();
}

class FirstInstants : public testing::TestWithParam<DayStartCase> {};

int64_t dayStart(QDate day)
{
    return LocalDayStart::SecondsSince1970(day.year(), day.month(), day.day());
}

// Asks mktime for a wall time of the other offset first, which sways its
// later choices between a repeated hour's two instants.
void swayMktime(bool daylight)
{
    std::tm t {};
    t.tm_year = 122;
    t.tm_mon = daylight ? 6 : 0;
    t.tm_mday = 1;
    t.tm_isdst = -1;
    std::mktime(&t);
}

TEST_P(FirstInstants, AreFoundWhateverCameBefore)
{
    const DayStartCase& c = GetParam();
    ScopedTimeZone zone(c.zone);
    for (const bool daylight : { false, true }) {
        swayMktime(daylight);
        EXPECT_EQ(dayStart(c.day), c.utc.toSecsSinceEpoch()) << (daylight ? "after summer" : "after winter");
    }
    EXPECT_TRUE(Zones::IsFirstInstantOf(QDateTime::fromSecsSinceEpoch(dayStart(c.day)), c.day));
}

QDateTime utc(int y, int mo, int d, int h, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

INSTANTIATE_TEST_SUITE_P(Zones, FirstInstants,
    testing::Values(
        // Clocks jump from 00:00 to 01:00 CDT: the day starts at 01:00.
        DayStartCase { "America/Havana", { 2022, 3, 13 }, utc(2022, 3, 13, 5) },
        // Clocks go back from 01:00 CDT to 00:00 CST: the first midnight, still CDT.
        DayStartCase { "America/Havana", { 2022, 11, 6 }, utc(2022, 11, 6, 4) },
        DayStartCase { "America/Havana", { 2022, 11, 7 }, utc(2022, 11, 7, 5) },
        DayStartCase { "America/Vancouver", { 2022, 3, 13 }, utc(2022, 3, 13, 8) },
        DayStartCase { "America/Vancouver", { 2022, 3, 14 }, utc(2022, 3, 14, 7) },
        DayStartCase { "America/St_Johns", { 2022, 11, 6 }, utc(2022, 11, 6, 2, 30) },
        DayStartCase { "America/St_Johns", { 2022, 11, 7 }, utc(2022, 11, 7, 3, 30) },
        DayStartCase { "Australia/Lord_Howe", { 2022, 4, 3 }, utc(2022, 4, 2, 13) },
        DayStartCase { "Australia/Lord_Howe", { 2022, 4, 4 }, utc(2022, 4, 3, 13, 30) },
        DayStartCase { "Pacific/Kiritimati", { 2022, 7, 15 }, utc(2022, 7, 14, 10) },
        DayStartCase { "UTC", { 2024, 2, 29 }, utc(2024, 2, 29, 0) }),
    [](const auto& info) {
        return ParamName(std::string(info.param.zone) + "_" + info.param.day.toString(Qt::ISODate).toStdString());
    });

TEST(LocalDayStart, ImpossibleDatesRaise)
{
    EXPECT_THROW(LocalDayStart::SecondsSince1970(2023, 2, 29), std::invalid_argument);
    EXPECT_THROW(LocalDayStart::SecondsSince1970(2023, 13, 1), std::invalid_argument);
    EXPECT_THROW(LocalDayStart::SecondsSince1970(0, 0, 0), std::invalid_argument);
}

} // namespace
