/*
 * Turns local days into grid texts: headings and their tips, each row's day text and 24 CHART #
 * texts, the day texts shown before the first fill, and the column widths. Hour columns take their
 * instants from DayRows and their numbers from TideCurrent.
 */
#include "GridFill.h"

#include "DayRows.h"
#include "LocalDays.h"
#include "LocaleDateFormat.h"
#include "RtrnDateString.h"
#include "TideCurrent.h"

#include <algorithm>

namespace GridFill {

QStringList Headings()
{
    QStringList headings { QStringLiteral("Date") };
    for (int hour = 1; hour <= 24; ++hour) {
        // Hour 13 gives 1 with "P", "1P"; hour 12 gives "12P"; hour 24 gives 12 and is not
        // afternoon, so "12A".
        const int onClock = (hour - 1) % 12 + 1;
        const bool afternoon = hour >= 12 && hour < 24;
        headings << QString::number(onClock) + (afternoon ? QStringLiteral("P") : QStringLiteral("A"));
    }
    return headings;
}

QString HeadingTip(int column)
{
    if (column == 0)
        return QStringLiteral("Day, in your time zone");
    if (column < 1 || column >= kColumns)
        return {};
    // Column 24 gives 1440 % 1440 = 0, so its tip names midnight.
    const QString time = QString::fromStdString(LocaleDateFormat::ShortTimeOfDay(column * 60 % (24 * 60)));
    QString tip = QStringLiteral("Chart at %1, the start of the hour").arg(time);
    if (column == kColumns - 1)
        tip += QStringLiteral("; the midnight that ends the row's day");
    return tip;
}

std::array<int64_t, 24> HourCharts(const QDateTime& day)
{
    std::array<int64_t, 24> charts = DayRows::HourMinutes(day);
    for (int64_t& chart : charts)
        chart = TideCurrent::NumberChartCanada(chart);
    return charts;
}

QString DayText(const QDateTime& day)
{
    const int weekday = LocalDays::WeekdayNumber(day.toLocalTime().date());
    return LocalDays::DateText(day) + QStringLiteral(" ")
        + QString::fromStdString(RtrnDateString::rsDayWeek(weekday, "Thu"));
}

RowTexts Row(const QDateTime& day)
{
    RowTexts texts;
    texts[0] = DayText(day);
    const auto charts = HourCharts(day);
    for (int j = 1; j <= 24; ++j)
        texts[j] = QString::number(charts[j - 1]);
    return texts;
}

QStringList OpenRowTexts(const QDateTime& now)
{
    QStringList texts;
    // addDays keeps now's time of day, so these are dates of instants 24 hours of local date
    // apart, not midnights.
    for (int r = 0; r < kRows; ++r)
        texts << QString::fromStdString(LocaleDateFormat::ShortDate(LocalDays::SecondsSince1970(now.addDays(r))));
    return texts;
}

std::array<int, kColumns> ColumnWidths(int width)
{
    std::array<int, kColumns> widths {};
    widths[0] = kDayColumnWidth;
    // A width under 130 leaves nothing for the hours, and every hour column gets 0.
    const int rest = std::max(0, width - kDayColumnWidth);
    const int hours = kColumns - 1;
    for (int j = 1; j < kColumns; ++j)
        widths[j] = rest / hours + (j <= rest % hours ? 1 : 0);
    return widths;
}

bool IsTintedColumn(int64_t column)
{
    return column > 0 && column % 6 == 0;
}

} // namespace GridFill
