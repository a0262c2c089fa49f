/*
 * Gives local-day conversions: midnights taken from LocalDayStart's seconds, SQL date texts parsed
 * into those midnights, and instants turned into the seconds and minutes that the locale formats
 * and chart selection take.
 */
#include "LocalDays.h"

#include "Date_Time.h"
#include "LocalDayStart.h"
#include "LocaleDateFormat.h"

#include <stdexcept>

namespace LocalDays {

namespace {

int number(const std::string& text, size_t from, size_t count)
{
    // Checked before substr so a short text raises invalid_argument with the text, not a bare
    // out_of_range.
    if (text.size() < from + count)
        throw std::invalid_argument("SQL date too short: \"" + text + "\"");
    size_t used = 0;
    // stoi must consume every character of the field: "2027" uses 4; "20x7" uses 2 and is refused.
    const int value = std::stoi(text.substr(from, count), &used);
    if (used != count)
        throw std::invalid_argument("Not a SQL date: \"" + text + "\"");
    return value;
}

} // namespace

QDateTime Midnight(QDate date)
{
    // Not QDateTime(date, 00:00): that is invalid where midnight is skipped,
    // and where it comes twice its choice depends on earlier conversions.
    return QDateTime::fromSecsSinceEpoch(
        LocalDayStart::SecondsSince1970(date.year(), date.month(), date.day()), Qt::LocalTime);
}

QDateTime MidnightOf(const QDateTime& instant)
{
    return Midnight(instant.toLocalTime().date());
}

QDateTime MidnightFromSQLDate(const std::string& text)
{
    const QDate date(number(text, 0, 4), number(text, 5, 2), number(text, 8, 2));
    // Numbers like month 13 parse but give an invalid QDate, refused here.
    if (!date.isValid())
        throw std::invalid_argument("No such date: \"" + text + "\"");
    return Midnight(date);
}

QString DateText(const QDateTime& t)
{
    return QString::fromStdString(LocaleDateFormat::MediumDate(SecondsSince1970(t)));
}

QDateTime FromClock(Clock::Instant instant)
{
    // duration_cast truncates toward zero, dropping sub-millisecond parts.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

double SecondsSince1970(const QDateTime& t)
{
    // Keeps milliseconds as the fraction: 1500 ms gives 1.5.
    return static_cast<double>(t.toMSecsSinceEpoch()) / 1000.0;
}

int64_t MinutesSince2000(const QDateTime& t)
{
    return Date_Time::rjMinSince2000_FromDT(SecondsSince1970(t));
}

int WeekdayNumber(QDate date)
{
    // Qt counts Monday 1 to Sunday 7.
    return date.dayOfWeek() % 7 + 1;
}

} // namespace LocalDays
