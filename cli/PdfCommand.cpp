#include "PdfCommand.h"

#include "ChartTablePdf.h"
#include "CommandErrors.h"
#include "DateRangeLimits.h"
#include "TideCurrent.h"
#include "TimeTexts.h"

namespace PdfCommand {

namespace {

void requireWithin(const QDateTime& day, const QDateTime& earliest, const QDateTime& latest, const std::string& what)
{
    if (day < earliest || day > latest)
        throw CommandLine::Unavailable("the " + what + " day " + TimeTexts::DayText(day.date())
            + " is outside the days the tide table covers for PDF pages: the " + what + " day can be "
            + TimeTexts::DayText(earliest.date()) + " to " + TimeTexts::DayText(latest.date()));
}

} // namespace

void Write(const QDate& first, const QDate& last, const std::string& folder, std::ostream& out, std::ostream& err)
{
    const auto table = TideCurrent::Table();
    if (!table)
        throw CommandLine::Unavailable("the tide table is not loaded");
    const QDateTime firstDay = DateRangeLimits::DayStart(first);
    QDateTime lastDay = DateRangeLimits::DayStart(last);
    requireWithin(firstDay, DateRangeLimits::EarliestDay(), DateRangeLimits::LatestFirstDay(*table), "first");
    requireWithin(lastDay, DateRangeLimits::EarliestDay(), DateRangeLimits::LatestLastDay(*table), "last");
    if (const auto moved = DateRangeLimits::LastDayFor(firstDay, lastDay)) {
        lastDay = *moved;
        err << "korvale-current: the last day moves to " << TimeTexts::DayText(lastDay.date())
            << ", two days after the first, as the date range dialog keeps it\n";
    }
    ChartTablePdf::Options options = ChartTablePdf::ProgramOptions(folder);
    options.saved = [&out](const std::string& path) { out << path << "\n" << std::flush; };
    ChartTablePdf::WritePages(firstDay, lastDay, options);
}

} // namespace PdfCommand
