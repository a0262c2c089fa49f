/*
 * Tests the clock-face arithmetic, where a time is minutes since midnight and an angle is in
 * degrees clockwise from twelve. It covers angles from screen offsets and from the time, which
 * hand a press grabs, and dragging either hand with its carry across the hour, noon and midnight.
 * It also covers switching the half of the day and stepping with wrap-around. Each parameterised
 * suite names its cases by their `name` field.
 */
#include "ClockFaceMath.h"

#include <gtest/gtest.h>

namespace {

using namespace ClockFaceMath;

// Builds minutes since midnight, e.g. at(15, 30) = 15 * 60 + 30 = 930.
constexpr int at(int hour, int minute)
{
    return hour * 60 + minute;
}

TEST(ClockFaceMath, AnglesRunClockwiseFromTwelve)
{
    // Offsets are in screen coordinates with y growing downwards, so (0, -10) is straight up, at
    // twelve, and (0, 10) is straight down, at six.
    EXPECT_DOUBLE_EQ(AngleOf(0, -10), 0.0);
    EXPECT_DOUBLE_EQ(AngleOf(10, 0), 90.0);
    EXPECT_DOUBLE_EQ(AngleOf(0, 10), 180.0);
    EXPECT_DOUBLE_EQ(AngleOf(-10, 0), 270.0);
    // 15:30 is half past three on the twelve-hour face: 3.5 hours at 30 degrees an hour gives 105.
    EXPECT_DOUBLE_EQ(HourHandAngle(at(15, 30)), 105.0); // half past three
    EXPECT_DOUBLE_EQ(MinuteHandAngle(at(15, 30)), 180.0);
    EXPECT_DOUBLE_EQ(HourHandAngle(at(0, 0)), 0.0);
}

struct GrabCase {
    const char* name;
    double dx, dy;
    int time;
    Hand hand;
};

class Grabbing : public testing::TestWithParam<GrabCase> {};

TEST_P(Grabbing, TakesTheHandNearestThePress)
{
    const auto& c = GetParam();
    // The cases place presses at distance 50 inside the face and at 70 outside it, against the
    // 60.0 passed here.
    EXPECT_EQ(HandAt(c.dx, c.dy, 60.0, c.time), c.hand);
}

// At midnight both hands point up, so the distance from the centre decides: 20 takes the hour
// hand, 50 the minute hand, and 0.2 grabs nothing.
INSTANTIATE_TEST_SUITE_P(ClockFaceMath, Grabbing,
    // At 3:45 the hour hand points just past 3, the minute hand to 9.
    testing::Values(GrabCase { "TowardsTheMinuteHand", -40, 0, at(3, 45), Hand::Minute },
        GrabCase { "TowardsTheHourHand", 30, 0, at(3, 45), Hand::Hour },
        GrabCase { "TowardsTheHourHandNearTheRim", 50, 5, at(3, 45), Hand::Hour },
        GrabCase { "OverlappingHandsNearTheCentre", 0, -20, at(0, 0), Hand::Hour },
        GrabCase { "OverlappingHandsNearTheRim", 0, -50, at(0, 0), Hand::Minute },
        GrabCase { "OutsideTheFace", 0, -70, at(0, 0), Hand::None },
        GrabCase { "AtTheCentre", 0.2, 0.2, at(0, 0), Hand::None }),
    [](const auto& info) { return std::string(info.param.name); });

struct DragCase {
    const char* name;
    int from;
    double angle;
    int to;
};

class MinuteDrag : public testing::TestWithParam<DragCase> {};

TEST_P(MinuteDrag, SetsTheNearestMinuteAndCarriesTheHour)
{
    EXPECT_EQ(DragMinuteHand(GetParam().from, GetParam().angle), GetParam().to);
}

// Each minute is 6 degrees: 90 gives minute 15, and 92.9 / 6 = 15.48 rounds to 15. Crossing twelve
// carries the hour either way, and 23:58 dragged to 6 degrees wraps to 00:01.
INSTANTIATE_TEST_SUITE_P(ClockFaceMath, MinuteDrag,
    testing::Values(DragCase { "WithinTheHour", at(9, 5), 90.0, at(9, 15) },
        DragCase { "RoundsToTheNearestMinute", at(9, 5), 92.9, at(9, 15) },
        DragCase { "ForwardPastTwelve", at(9, 55), 30.0, at(10, 5) },
        DragCase { "BackPastTwelve", at(10, 5), 330.0, at(9, 55) },
        DragCase { "NoonFromTheMorning", at(11, 58), 0.0, at(12, 0) },
        DragCase { "PastMidnightStaysInTheDay", at(23, 58), 6.0, at(0, 1) },
        DragCase { "BackBeforeMidnight", at(0, 1), 354.0, at(23, 59) }),
    [](const auto& info) { return std::string(info.param.name); });

class HourDrag : public testing::TestWithParam<DragCase> {};

TEST_P(HourDrag, SetsTheHourPointedIntoAndKeepsTheMinutes)
{
    EXPECT_EQ(DragHourHand(GetParam().from, GetParam().angle), GetParam().to);
}

// Each hour is 30 degrees: 215 falls between 210 and 240, so it gives seven, kept in the same half
// of the day (15:20 becomes 19:20). Crossing twelve moves between morning and afternoon, and 23:10
// wraps to 00:10.
INSTANTIATE_TEST_SUITE_P(ClockFaceMath, HourDrag,
    testing::Values(DragCase { "SameHour", at(3, 20), 100.0, at(3, 20) },
        DragCase { "ToSeven", at(3, 20), 215.0, at(7, 20) },
        DragCase { "AfternoonStaysAfternoon", at(15, 20), 215.0, at(19, 20) },
        DragCase { "PastNoonIntoTheAfternoon", at(11, 30), 5.0, at(12, 30) },
        DragCase { "BackPastNoonIntoTheMorning", at(12, 30), 345.0, at(11, 30) },
        DragCase { "PastMidnight", at(23, 10), 10.0, at(0, 10) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClockFaceMath, HalvesAndSteps)
{
    // WithHalf sets the twelve-hour half and keeps the rest, so 12:00 moved to the morning is
    // 0:00.
    EXPECT_EQ(WithHalf(at(9, 5), true), at(21, 5));
    EXPECT_EQ(WithHalf(at(21, 5), false), at(9, 5));
    EXPECT_EQ(WithHalf(at(12, 0), false), at(0, 0));
    EXPECT_TRUE(IsAfternoon(at(12, 0)));
    EXPECT_FALSE(IsAfternoon(at(11, 59)));
    // Step wraps within the 1440-minute day: 23:59 + 1 gives 0:00, and 0:00 - 60 gives 23:00.
    EXPECT_EQ(Step(at(23, 59), 1), at(0, 0));
    EXPECT_EQ(Step(at(0, 0), -60), at(23, 0));
}

} // namespace
