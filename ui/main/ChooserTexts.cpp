
/*
 * Formats the main window's date, time and chart texts for one instant. LocalDays converts the
 * instant into the minute and second counts that TideCurrent and LocaleDateFormat take.
 */
#include "LocalDays.h"
#include "LocaleDateFormat.h"
#include "TideCurrent.h"

namespace ChooserTexts {

int64_t ChartAt(const QDateTime& t)
{
    return TideCurrent::NumberChartCanada(LocalDays::MinutesSince2000(t));
}

QString Date(const QDateTime& t)
{
    return LocalDays::DateText(t);
}

QString DateAndTime(const QDateTime& t)
{
    const double seconds = LocalDays::SecondsSince1970(t);
    return QString::fromStdString(LocaleDateFormat::MediumDate(seconds) + " " + LocaleDateFormat::ShortTime(seconds));
}

QString Chart(int64_t chart)
{
    return QStringLiteral("Chart: ") + QString::number(chart);
}

QString DateNow(const QDateTime& now, int64_t chart)
{
    return DateAndTime(now) + QStringLiteral(" Chart: ") + QString::number(chart);
}

} // namespace ChooserTexts
