// What a screen reader says about the clock face: its name, how to work it
// from the keyboard, and the time it is set to in the user's locale style.
#pragma once

#include <QString>

namespace ClockFaceTexts {

// "Time of day"
QString Name();

// The keys that move the hands.
QString Description();

// The time of day in the locale's short time style: "3:25 PM" in en_US for
// 925 minutes after midnight, "15:25" in de_DE. Minutes outside the day wrap.
QString TimeInWords(int minutesOfDay);

} // namespace ClockFaceTexts
