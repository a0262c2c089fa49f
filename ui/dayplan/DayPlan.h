// Opening the Day Plan: one window at a time, transient for the main
// window, showing the local day of the minute picked in its chooser. Asked
// again, it shows the chooser's current day and comes to the front.
#pragma once

#include <cstdint>

class QWidget;
class winDayPlan;

namespace DayPlan {

// From the View menu: the main window's chooser decides the day.
void ShowFromMainWindow();

// The window showing the local day of `minute` (minutes since 2000), for `owner`.
winDayPlan* Show(QWidget* owner, int64_t minute);

// The open Day Plan window, or none.
winDayPlan* Current();

} // namespace DayPlan
