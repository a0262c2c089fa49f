/*
 * Writes the PDF pages for a range of days from the command line. It first checks that the tide
 * table is loaded and that both days fall within the table's limits. It then applies the date
 * range dialog's minimum-span rule to the last day and creates the output folder only after those
 * checks. Finally it hands the range to the chart table writer, with options that keep existing
 * files and print each saved path.
 */
#include "PdfCommand.h"

#include "ChartTablePdf.h"
#include "CommandErrors.h"
#include "DateRangeLimits.h"
#include "LocalDays.h"
#include "OutputFolder.h"
#include "TableDays.h"
#include "TideCurrent.h"
#include "TimeTexts.h"

namespace PdfCommand {

namespace {

// Compares local midnights, so both bounds are inclusive. The message names which end failed and
// gives the span allowed for that end.
void requireWithin(const QDateTime& day, const QDateTime& earliest, const QDateTime& latest, const std::string& what)
{
    if (day < earliest || day > latest)
        throw CommandLine::Unavailable("the " + what + " day " + TimeTexts::DayText(day.date())
            + " is outside the days the tide table covers for PDF pages: the " + what + " day can be "
            + TimeTexts::DayText(earliest.date()) + " to " + TimeTexts::DayText(latest.date()));
}

} // namespace

void Write(const QDate& first, const QDate& last, const std::string& folder, bool createFolder, std::ostream& out,
    std::ostream& err)
{
    const auto table = TideCurrent::Table();
    if (!table)
        throw CommandLine::Unavailable("the tide table is not loaded");
    const QDateTime firstDay = LocalDays::Midnight(first);
    QDateTime lastDay = LocalDays::Midnight(last);
    // The first and the last day have separate latest bounds, both taken from the loaded table.
    requireWithin(firstDay, TableDays::Earliest(), TableDays::LatestFirstDay(*table), "first");
    requireWithin(lastDay, TableDays::Earliest(), TableDays::LatestLastDay(*table), "last");
    // The dialog's rule counts seconds, so on a weekend the clocks shorten it
    // "moves" the last day to the day it already is; only a new day is news.
    if (const auto moved = DateRangeLimits::LastDayFor(firstDay, lastDay)) {
        if (moved->date() != lastDay.date())
            err << "korvale-current: the last day moves to " << TimeTexts::DayText(moved->date())
                << ", two days after the first, as the date range dialog keeps it\n";
        lastDay = *moved;
    }
    // The folder is created only after every check has passed, so a rejected range leaves no new
    // folder behind.
    if (createFolder)
        OutputFolder::Create(folder);
    ChartTablePdf::Options options = ChartTablePdf::ProgramOptions(folder);
    // With existing files kept, a page whose name is taken is written under a free name instead of
    // replacing the file.
    options.keepExistingFiles = true;
    // Runs once per saved file. An empty takenName means the page got its own name. The flush
    // makes each line appear as soon as its file exists, so the paths printed before a failure
    // stay visible.
    options.saved = [&out](const std::string& path, const std::string& takenName) {
        out << path;
        if (!takenName.empty())
            out << " (" << takenName << " is taken)";
        out << "\n" << std::flush;
    };
    ChartTablePdf::WritePages(firstDay, lastDay, options);
}

} // namespace PdfCommand
