/*
 * Turns a built page into the texts it shows. The caption comes from the page start, and each day
 * row gets a label from its date and weekday while its chart numbers are copied over unchanged.
 * Dates reach the locale formatters as seconds since 1970, held in a double.
 */
#include "PageSheet.h"

#include "LocaleDateFormat.h"
#include "RtrnDateString.h"

namespace PageSheets {

namespace {
double seconds(const QDateTime& instant)
{
    return static_cast<double>(instant.toSecsSinceEpoch());
}
} // namespace

int64_t WeekdayNumber(const QDate& day)
{
    // Qt counts Monday 1 to Sunday 7.
    return day.dayOfWeek() % 7 + 1;
}

std::string RowLabel(const QDateTime& day)
{
    return LocaleDateFormat::MediumDate(seconds(day)) + " "
        + RtrnDateString::rsDayWeek(WeekdayNumber(day.date()), "Thu");
}

std::string Caption(const QDateTime& pageStart)
{
    return "Date: " + LocaleDateFormat::MediumDate(seconds(pageStart));
}

std::string Title(const QDateTime& pageStart)
{
    return LocaleDateFormat::ShortDate(seconds(pageStart));
}

PageSheet SheetOf(const ChartPages::Page& page)
{
    PageSheet sheet;
    sheet.caption = Caption(page.start);
    // Reserving space up front leaves one sheet row for each day row, in the same order.
    sheet.rows.reserve(page.rows.size());
    for (const ChartPages::DayRow& row : page.rows)
        sheet.rows.push_back({ RowLabel(row.start), row.charts });
    return sheet;
}

} // namespace PageSheets
