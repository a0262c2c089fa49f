/*
 * Sets accessible names and descriptions on the main window's controls. Describe runs the grid,
 * chooser and remaining groups over a winMain, whose widgets it dereferences directly, so every
 * one of them must already exist.
 */
#include "MainWindowAccessibility.h"

#include "CalendarAccessibility.h"
#include "ChartGridView.h"
#include "CoverCanvas.h"
#include "DatePicker.h"
#include "DateTimeChooser.h"
#include "RoundHelpButton.h"
#include "winMain.h"

#include <QAbstractButton>

namespace MainWindowAccessibility {

namespace {

void describeGrid(winMain& w)
{
    w.lbCurrentChart->setAccessibleName(QString::fromLatin1(kGridName));
    w.lbCurrentChart->setAccessibleDescription(
        QStringLiteral("One row for each of 28 days, one column for each hour; each cell holds the chart number"));
    // The calendars get their name and description through CalendarAccessibility, not directly.
    CalendarAccessibility::Describe(*w.dtpShow, QStringLiteral("First day of the four weeks"),
        QStringLiteral("The day the hourly chart numbers start on"));
}

void describeChooser(winMain& w)
{
    // Only the chooser and its calendar and AM/PM buttons are described; the clock face keeps the
    // name and description its own accessible interface supplies.
    DateTimeChooser& chooser = *w.dtpAny;
    chooser.setAccessibleName(QStringLiteral("Date and time for the chart"));
    CalendarAccessibility::Describe(*chooser.Calendar(), QStringLiteral("Date for the chart"),
        QStringLiteral("The day whose chart number is shown"));
    // AM and PM exclude each other already (one group); saying so makes them
    // read as a pair of radio buttons rather than two check boxes.
    for (QAbstractButton* half : { chooser.AmButton(), chooser.PmButton() })
        half->setAutoExclusive(true);
    // These descriptions match IsAfternoon, which counts 720, noon, as afternoon.
    chooser.AmButton()->setAccessibleDescription(QStringLiteral("Morning: the clock shows a time before noon"));
    chooser.PmButton()->setAccessibleDescription(QStringLiteral("Afternoon: the clock shows a time from noon on"));
}

void describeOthers(winMain& w)
{
    w.pbHelp->setAccessibleDescription(QStringLiteral("Opens the help window"));
    // The canvas's interface from the main factory reads this name and description.
    w.cnvCover->setAccessibleName(QStringLiteral("Cover"));
    w.cnvCover->setAccessibleDescription(QStringLiteral(
        "Picture: a chart of the straits between Vancouver Island and the mainland with tidal-current arrows"));
}

} // namespace

void Describe(winMain& window)
{
    describeGrid(window);
    describeChooser(window);
    describeOthers(window);
}

} // namespace MainWindowAccessibility
