// Names a month calendar for assistive technology: the calendar and its grid
// of days by their purpose, and the parts of its navigation bar that show no
// words (the month arrows, the year box) by what they do.
#pragma once

#include <QString>

class QCalendarWidget;

namespace CalendarAccessibility {

// The accessible names of the navigation bar's parts, by Qt's object names.
inline constexpr const char* kPreviousMonth = "Previous month";
inline constexpr const char* kNextMonth = "Next month";
inline constexpr const char* kYear = "Year";

void Describe(QCalendarWidget& calendar, const QString& name, const QString& description);

} // namespace CalendarAccessibility
