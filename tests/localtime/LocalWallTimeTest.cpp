/*
 * Runs LocalWallTime::Resolve on fixed wall times, each under its own zone. A wall time that
 * exists gives one instant, the earlier one when the clock repeats. A skipped wall time gives no
 * instant but a gap, which holds the instant of the jump and the offsets on either side of it.
 */
#include "LocalWallTime.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct WallCase {
    const char* name;
    const char* zone;
    LocalWallTime::WallTime wall;
    std::optional<int64_t> seconds; // the instant meant, or none in a gap
    // Checked only when seconds is empty; the cases that resolve leave it, and both offsets, at
    // zero.
    int64_t gapAt; // where the clocks jump, for a gap
    int64_t offsetBefore, offsetAfter;
};

// The gap's first second, 2:00:00, already lies inside the gap, while 3:00:00 resolves to the very
// instant, 1772964000, that the gap names as its jump.
const WallCase kCases[] = {
    { "ordinary", "UTC", { 2026, 7, 1, 12, 0, 0 }, 1782907200, 0, 0, 0 },
    { "spring_gap", "America/Vancouver", { 2026, 3, 8, 2, 30, 0 }, std::nullopt, 1772964000, -8 * 3600, -7 * 3600 },
    { "gap_first_second", "America/Vancouver", { 2026, 3, 8, 2, 0, 0 }, std::nullopt, 1772964000, -8 * 3600,
        -7 * 3600 },
    { "after_gap", "America/Vancouver", { 2026, 3, 8, 3, 0, 0 }, 1772964000, 0, 0, 0 },
    { "repeated_takes_earlier", "America/Vancouver", { 2026, 11, 1, 1, 30, 0 }, 1793521800, 0, 0, 0 },
    { "skipped_midnight", "America/Havana", { 2024, 3, 10, 0, 30, 0 }, std::nullopt, 1710046800, -5 * 3600, -4 * 3600 },
    { "half_hour_repeat", "Australia/Lord_Howe", { 2022, 4, 3, 1, 45, 0 }, 1648910700, 0, 0, 0 },
};

class LocalWallTimeTest : public testing::TestWithParam<WallCase> {};

TEST_P(LocalWallTimeTest, ResolvesTheEarlierInstantOrNamesTheGap)
{
    const WallCase& c = GetParam();
    ScopedTimeZone zone(c.zone);
    const LocalWallTime::Resolved resolved = LocalWallTime::Resolve(c.wall);
    // Comparing the two optionals checks that an instant is present and also that its value
    // matches, so a gap case fails here if Resolve returns any instant at all.
    ASSERT_EQ(resolved.seconds, c.seconds);
    if (c.seconds) {
        EXPECT_FALSE(resolved.gap);
        return;
    }
    ASSERT_TRUE(resolved.gap);
    EXPECT_EQ(resolved.gap->at, c.gapAt);
    EXPECT_EQ(resolved.gap->offsetBefore, c.offsetBefore);
    EXPECT_EQ(resolved.gap->offsetAfter, c.offsetAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, LocalWallTimeTest, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<WallCase>& info) { return std::string(info.param.name); });

} // namespace
