// The clock face's geometry and time arithmetic, free of widgets so it can be
// tested: where each hand points, which hand a press grabs, and the time a
// dragged hand sets. Times are minutes of the day, 0 to 1439; angles are
// degrees clockwise from 12 o'clock; points are offsets from the face's
// centre with y growing downwards, as on screen.
#pragma once

namespace ClockFaceMath {

inline constexpr int kMinutesPerDay = 24 * 60;

enum class Hand { None, Hour, Minute };

// Angle of the point (dx, dy) from the centre, in [0, 360).
double AngleOf(double dx, double dy);

double HourHandAngle(int minutesOfDay);
double MinuteHandAngle(int minutesOfDay);

// Length of each hand as a fraction of the face's radius.
inline constexpr double kHourHandLength = 0.55;
inline constexpr double kMinuteHandLength = 0.85;

// The hand a press at (dx, dy) grabs on a face of `radius`: the one whose
// direction is nearer the press; where both point the same way, the hour
// hand for a press inside its length. None outside the face or at its centre.
Hand HandAt(double dx, double dy, double radius, int minutesOfDay);

// The time after dragging the minute hand to `angle`: the minute nearest the
// angle, and the hour carried on when the hand passes 12 (wrapping at midnight).
int DragMinuteHand(int minutesOfDay, double angle);

// The time after dragging the hour hand to `angle`: the hour the hand points
// into, the minutes kept, AM and PM swapping when the hand passes 12.
int DragHourHand(int minutesOfDay, double angle);

// The same clock time in the morning (pm false) or the afternoon (pm true).
int WithHalf(int minutesOfDay, bool pm);
bool IsAfternoon(int minutesOfDay);

// minutesOfDay + delta, wrapped into the day.
int Step(int minutesOfDay, int delta);

} // namespace ClockFaceMath
