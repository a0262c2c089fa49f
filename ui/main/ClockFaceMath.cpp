#include "ClockFaceMath.h"

#include <cmath>
#include <numbers>

namespace ClockFaceMath {

namespace {

int wrap(int value, int period)
{
    return ((value % period) + period) % period;
}

// Smallest distance between two angles, 0 to 180.
double angleBetween(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

} // namespace

double AngleOf(double dx, double dy)
{
    // Clockwise from up: atan2 of (right, up).
    const double degrees = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

double HourHandAngle(int minutesOfDay)
{
    return (minutesOfDay % 720) * 0.5; // 360 degrees per 12 hours
}

double MinuteHandAngle(int minutesOfDay)
{
    return (minutesOfDay % 60) * 6.0;
}

Hand HandAt(double dx, double dy, double radius, int minutesOfDay)
{
    const double distance = std::hypot(dx, dy);
    if (distance > radius || distance < 1.0)
        return Hand::None;
    const double angle = AngleOf(dx, dy);
    const double toHour = angleBetween(angle, HourHandAngle(minutesOfDay));
    const double toMinute = angleBetween(angle, MinuteHandAngle(minutesOfDay));
    // Hands that nearly overlap: a press within the hour hand's reach takes it.
    if (std::fabs(toHour - toMinute) < 10.0)
        return distance <= kHourHandLength * radius ? Hand::Hour : Hand::Minute;
    return toHour < toMinute ? Hand::Hour : Hand::Minute;
}

int DragMinuteHand(int minutesOfDay, double angle)
{
    const int minute = wrap(static_cast<int>(std::lround(angle / 6.0)), 60);
    // The shortest way round from the present minute, so passing 12 carries the hour.
    const int delta = wrap(minute - minutesOfDay % 60 + 30, 60) - 30;
    return Step(minutesOfDay, delta);
}

int DragHourHand(int minutesOfDay, double angle)
{
    const int hour = wrap(static_cast<int>(std::floor(angle / 30.0)), 12);
    const int delta = wrap(hour - (minutesOfDay / 60) % 12 + 6, 12) - 6;
    return Step(minutesOfDay, delta * 60);
}

int WithHalf(int minutesOfDay, bool pm)
{
    return minutesOfDay % 720 + (pm ? 720 : 0);
}

bool IsAfternoon(int minutesOfDay)
{
    return minutesOfDay >= 720;
}

int Step(int minutesOfDay, int delta)
{
    return wrap(minutesOfDay + delta, kMinutesPerDay);
}

} // namespace ClockFaceMath
