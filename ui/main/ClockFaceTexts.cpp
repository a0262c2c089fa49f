/*
 * Gives the clock face a fixed English name and key description, and formats its time through
 * LocaleDateFormat.
 */
#include "ClockFaceTexts.h"

#include "ClockFaceMath.h"
#include "LocaleDateFormat.h"

namespace ClockFaceTexts {

QString Name()
{
    return QStringLiteral("Time of day");
}

QString Description()
{
    return QStringLiteral("The time for the chart. Up and Down arrow keys move it by an hour, "
                          "Left and Right arrow keys by a minute.");
}

QString TimeInWords(int minutesOfDay)
{
    // A delta of 0 only wraps the value, so 1440 reads as midnight and -1 as 11:59 PM.
    return QString::fromStdString(LocaleDateFormat::ShortTimeOfDay(ClockFaceMath::Step(minutesOfDay, 0)));
}

} // namespace ClockFaceTexts
