/*
 * Runs the command-line side of the program. Main installs the output and signal safeguards, then
 * Run expands the arguments and parses them into a Request unless an atlas command takes them. It
 * warns about an unknown TZ, loads the built-in tide table and lets answer() write the result. A
 * UsageError becomes exit status 2 with a pointer to the help, and any other exception becomes 1.
 * Main finally checks that standard output took everything.
 */
#include "CommandLine.h"

#include "ArgumentForms.h"
#include "AtlasCommand.h"
#include "ChangesTsv.h"
#include "ChartAnswers.h"
#include "Clock.h"
#include "CommandErrors.h"
#include "EmbeddedTexts.h"
#include "FileTools.h"
#include "GridTsv.h"
#include "InterruptCleanup.h"
#include "LocalDays.h"
#include "OutputFolder.h"
#include "PdfCommand.h"
#include "Request.h"
#include "StandardOutput.h"
#include "TideCurrent.h"
#include "TideTable.h"
#include "TimeTexts.h"
#include "UsageText.h"
#include "ZoneCheck.h"

#include <cstdlib>
#include <iostream>
#include <unistd.h>

namespace CommandLine {

namespace {

int64_t instantOf(const Request& request)
{
    return TimeTexts::ParseWhen(request.when.value_or("now"));
}

QDate today()
{
    // The local date of Clock::Now() is where --grid and --changes start when no day is given.
    return LocalDays::FromClock(Clock::Now()).date();
}

std::string outputFolder(const Request& request)
{
    // Only a folder given with --output passes through OutputFolder::Checked; without one, files
    // go to the desktop folder.
    return request.output ? OutputFolder::Checked(*request.output) : FileTools::DesktopFolder();
}

// Reads and checks every argument before anything is written.
void answer(const Request& request, const std::string& version, std::ostream& out, std::ostream& err)
{
    switch (request.command) {
    case Command::Help:
        out << UsageText::Help();
        return;
    case Command::Version:
        out << UsageText::Version(version);
        return;
    case Command::Chart:
        out << ChartAnswers::ChartAt(instantOf(request)) << "\n";
        return;
    case Command::Explain:
        for (const auto& [key, value] : ChartAnswers::Explain(instantOf(request)))
            out << key << ": " << value << "\n";
        return;
    case Command::Grid: {
        const QDate from = request.from ? TimeTexts::ParseDay(*request.from, "FROM") : today();
        out << GridTsv::Text(from, request.days);
        return;
    }
    case Command::Changes: {
        const QDate from = request.from ? TimeTexts::ParseDay(*request.from, "DAY") : today();
        out << ChangesTsv::Text(from, request.days);
        return;
    }
    case Command::Pdf: {
        const QDate first = TimeTexts::ParseDay(*request.from, "FROM");
        const QDate last = TimeTexts::ParseDay(*request.to, "TO");
        // Both days are parsed before their order is compared, so a malformed TO is reported
        // before an inverted range.
        if (first > last)
            throw UsageError("FROM " + *request.from + " is after TO " + *request.to);
        PdfCommand::Write(first, last, outputFolder(request), request.output.has_value(), out, err);
        return;
    }
    }
}

void loadTable()
{
    if (!TideCurrent::Table())
        TideCurrent::UseTable(TideTable::Load(TIDE_TEXT));
}

} // namespace

bool IsCommand(int argc, char* argv[])
{
    // argv[0], the program's name, is left out; a list of only toolkit options, or none at all,
    // asks for the windows.
    return !ArgumentForms::AsksForWindows(std::vector<std::string>(argv + 1, argv + argc));
}

int Run(const std::vector<std::string>& arguments, const std::string& version, std::ostream& out, std::ostream& err)
{
    try {
        const std::vector<std::string> expanded = ArgumentForms::Expanded(arguments);
        const bool atlas = AtlasCommand::Handles(expanded);
        // Atlas commands skip Parse and parse their own arguments, so the Request stays empty for
        // them.
        const Request request = atlas ? Request {} : Parse(expanded);
        // Only help and version skip the TZ note; every other command gets it on standard error
        // before its answer.
        if (atlas || (request.command != Command::Help && request.command != Command::Version))
            if (const auto note = ZoneCheck::UnknownZoneNote(std::getenv("TZ")))
                err << "korvale-current: " << *note << "\n";
        // The table is loaded only after parsing, so a usage error from Parse returns 2 without
        // loading it.
        loadTable();
        if (atlas)
            return AtlasCommand::Run(expanded, out, err);
        answer(request, version, out, err);
        return 0;
    } catch (const UsageError& e) {
        err << "korvale-current: " << e.what() << "; " << UsageText::kSeeHelp << "\n";
        return 2;
    } catch (const std::exception& e) {
        err << "korvale-current: " << e.what() << "\n";
        return 1;
    }
}

int Main(int argc, char* argv[], const std::string& version)
{
    StandardOutput::HoldClosedStreams();
    InterruptCleanup::RemovePartFilesOnSignals();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Standard output goes through a checked buffer, so CheckedStatus can turn a failed write into
    // status 1 even after Run returned 0.
    StandardOutput::CheckedBuffer buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    const int status = Run(arguments, version, out, std::cerr);
    return StandardOutput::CheckedStatus(status, out, buffer, std::cerr);
}

} // namespace CommandLine
