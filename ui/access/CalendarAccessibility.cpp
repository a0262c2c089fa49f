/*
 * Gives a QCalendarWidget and its inner parts accessible names. The parts are found by the object
 * names Qt gives them, and a part that is not found is skipped.
 */
#include "CalendarAccessibility.h"

#include <QAbstractItemView>
#include <QCalendarWidget>

namespace CalendarAccessibility {

namespace {

void nameChild(QCalendarWidget& calendar, const char* objectName, const QString& name)
{
    // findChild searches all descendants; nothing happens when the part is absent.
    if (auto* part = calendar.findChild<QWidget*>(QLatin1String(objectName)))
        part->setAccessibleName(name);
}

} // namespace

void Describe(QCalendarWidget& calendar, const QString& name, const QString& description)
{
    calendar.setAccessibleName(name);
    calendar.setAccessibleDescription(description);
    // The grid of days takes the keyboard focus, so it is what a screen
    // reader announces.
    if (auto* days = calendar.findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"))) {
        // The day grid gets the same name and description as the calendar itself.
        days->setAccessibleName(name);
        days->setAccessibleDescription(description);
    }
    nameChild(calendar, "qt_calendar_prevmonth", QString::fromLatin1(kPreviousMonth));
    nameChild(calendar, "qt_calendar_nextmonth", QString::fromLatin1(kNextMonth));
    nameChild(calendar, "qt_calendar_yearedit", QString::fromLatin1(kYear));
}

} // namespace CalendarAccessibility
