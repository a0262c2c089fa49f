// Every minute of every clock-change day from 2021 to 2027, in zones that
// jump by an hour, by half an hour, at midnight and back over midnight: the
// resolver names exactly the instants whose wall clock shows the minute, and
// a day starts at the first instant of its date. The answers are checked
// against a scan of the wall clock minute by minute.
#include "LocalDayStart.h"
#include "LocalWallTime.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

using LocalWallTime::WallTime;

const char* const kZones[] = { "America/Vancouver", "America/St_Johns", "America/Havana", "America/Santiago",
    "Europe/London", "Australia/Lord_Howe", "Australia/Sydney", "Pacific/Chatham", "Asia/Tehran" };

// Seconds since 1970 at which the offset differs from an hour before, 2021 to 2027.
std::vector<int64_t> changesOf2021To2027()
{
    const int64_t from = LocalWallTime::AsUtc({ 2021, 1, 1, 0, 0, 0 });
    const int64_t to = LocalWallTime::AsUtc({ 2028, 1, 1, 0, 0, 0 });
    std::vector<int64_t> changes;
    for (int64_t t = from; t < to; t += 3600)
        if (LocalWallTime::OffsetAt(t) != LocalWallTime::OffsetAt(t - 3600))
            changes.push_back(t);
    return changes;
}

int64_t wallMinute(int64_t seconds)
{
    return LocalWallTime::AsUtc(LocalWallTime::WallAt(seconds));
}

WallTime wallOf(int64_t asUtc)
{
    const int64_t days = (asUtc >= 0 ? asUtc : asUtc - 86399) / 86400;
    const int64_t second = asUtc - days * 86400;
    const std::time_t t = static_cast<std::time_t>(days * 86400);
    std::tm utc {};
    gmtime_r(&t, &utc);
    return { utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, static_cast<int>(second / 3600),
        static_cast<int>(second / 60 % 60), 0 };
}

class ClockChangeDays : public testing::TestWithParam<const char*> {};

TEST_P(ClockChangeDays, ResolveAndDayStartAgreeWithTheWallClock)
{
    ScopedTimeZone zone(GetParam());
    const std::vector<int64_t> changes = changesOf2021To2027();
    int checkedMinutes = 0;
    for (const int64_t change : changes) {
        // Every instant, minute by minute, from three days before the change
        // to three after, listed by the wall minute it shows.
        std::map<int64_t, std::vector<int64_t>> instantsShowing;
        const int64_t from = change - 3 * 86400;
        const int64_t to = change + 3 * 86400;
        for (int64_t s = from - from % 60; s <= to; s += 60)
            instantsShowing[wallMinute(s)].push_back(s);

        // The local day of the change, minute by minute.
        const WallTime changeWall = LocalWallTime::WallAt(change);
        const int64_t dayAsUtc = LocalWallTime::AsUtc({ changeWall.year, changeWall.month, changeWall.day, 0, 0, 0 });
        for (int64_t wall = dayAsUtc; wall < dayAsUtc + 86400; wall += 60) {
            const WallTime w = wallOf(wall);
            const LocalWallTime::Resolved resolved = LocalWallTime::Resolve(w);
            const auto found = instantsShowing.find(wall);
            ++checkedMinutes;
            if (found == instantsShowing.end()) {
                ASSERT_FALSE(resolved.seconds) << GetParam() << " " << wall;
                ASSERT_TRUE(resolved.gap);
                // The jump: the first scanned instant whose wall clock has passed the minute.
                const auto after = instantsShowing.upper_bound(wall);
                ASSERT_NE(after, instantsShowing.end());
                int64_t first = after->second.front();
                for (auto it = after; it != instantsShowing.end(); ++it)
                    first = std::min(first, it->second.front());
                EXPECT_EQ(resolved.gap->at, first) << GetParam() << " " << wall;
                continue;
            }
            const std::vector<int64_t>& expected = found->second;
            ASSERT_LE(expected.size(), 2u) << GetParam() << " " << wall;
            ASSERT_TRUE(resolved.seconds) << GetParam() << " " << wall;
            EXPECT_EQ(*resolved.seconds, expected.front()) << GetParam() << " " << wall;
            EXPECT_EQ(resolved.repeat.has_value(), expected.size() == 2) << GetParam() << " " << wall;
            if (expected.size() == 2 && resolved.repeat) {
                EXPECT_EQ(*resolved.repeat, expected.back()) << GetParam() << " " << wall;
            }
            EXPECT_FALSE(resolved.gap);
        }

        // A day starts at the first instant whose local date is that day.
        for (int d = -1; d <= 1; ++d) {
            const WallTime day = wallOf(dayAsUtc + d * 86400);
            const auto first = instantsShowing.lower_bound(LocalWallTime::AsUtc(day));
            int64_t expected = first->second.front();
            for (auto it = first; it != instantsShowing.end(); ++it)
                expected = std::min(expected, it->second.front());
            EXPECT_EQ(LocalDayStart::SecondsSince1970(day.year, day.month, day.day), expected)
                << GetParam() << " " << day.year << "-" << day.month << "-" << day.day;
        }
    }
    EXPECT_GT(checkedMinutes, 0) << "no clock change found";
}

INSTANTIATE_TEST_SUITE_P(Zones, ClockChangeDays, testing::ValuesIn(kZones), [](const auto& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

} // namespace
