/*
 * Keeps at most one Day Plan window and shows it at a chosen minute. window() holds it in a static
 * QPointer, which becomes null once the window is deleted on close, so the next Show builds a new
 * one. ShowFromMainWindow finds the main window among the top-level widgets and takes its
 * chooser's value, falling back to the clock's current minute.
 */
#include "DayPlan.h"

#include "Clock.h"
#include "DateTimeChooser.h"
#include "Date_Time.h"
#include "Guard.h"
#include "LocalDays.h"
#include "winDayPlan.h"
#include "winMain.h"

#include <QApplication>
#include <QPointer>

namespace DayPlan {

namespace {

QPointer<winDayPlan>& window()
{
    static QPointer<winDayPlan> open;
    return open;
}

winMain* mainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<winMain*>(w))
            return main;
    return nullptr;
}

} // namespace

void ShowFromMainWindow()
{
    centralGuard(Place::moduleMethod("DayPlan", "ShowFromMainWindow"), [&] {
        winMain* main = mainWindow();
        const QDateTime picked = main ? main->dtpAny->Value() : QDateTime();
        // With no main window or an invalid pick, the minute comes from the clock's seconds since
        // 1970.
        const int64_t minute = picked.isValid()
            ? LocalDays::MinutesSince2000(picked)
            : Date_Time::rjMinSince2000_FromDT(Clock::SecondsSince1970(Clock::Now()));
        Show(main, minute);
    });
}

winDayPlan* Show(QWidget* owner, int64_t minute)
{
    QPointer<winDayPlan>& open = window();
    if (!open) {
        open = new winDayPlan(owner);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->ShowMinute(minute);
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

winDayPlan* Current()
{
    return window();
}

} // namespace DayPlan
