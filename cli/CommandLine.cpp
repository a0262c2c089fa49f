#include "CommandLine.h"

#include "AtlasCommand.h"
#include "ChartAnswers.h"
#include "Clock.h"
#include "CommandErrors.h"
#include "EmbeddedTexts.h"
#include "GridTsv.h"
#include "LocalDays.h"
#include "PdfCommand.h"
#include "Request.h"
#include "StandardFolders.h"
#include "TideCurrent.h"
#include "TideTable.h"
#include "TimeTexts.h"
#include "UsageText.h"

#include <filesystem>
#include <iostream>

namespace CommandLine {

namespace {

int64_t instantOf(const Request& request)
{
    return TimeTexts::ParseWhen(request.when.value_or("now"));
}

QDate today()
{
    return LocalDays::FromClock(Clock::Now()).date();
}

std::string outputFolder(const Request& request)
{
    if (!request.output)
        return StandardFolders::Desktop();
    std::error_code error;
    if (!std::filesystem::is_directory(*request.output, error))
        throw UsageError("--output '" + *request.output + "' is not a folder");
    return *request.output;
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
    case Command::Pdf: {
        const QDate first = TimeTexts::ParseDay(*request.from, "FROM");
        const QDate last = TimeTexts::ParseDay(*request.to, "TO");
        if (first > last)
            throw UsageError("FROM " + *request.from + " is after TO " + *request.to);
        PdfCommand::Write(first, last, outputFolder(request), out, err);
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
    if (argc < 2)
        return false;
    const std::string first = argv[1];
    const bool toolkitOption = first.size() > 1 && first[0] == '-' && first[1] != '-';
    return !toolkitOption;
}

int Run(const std::vector<std::string>& arguments, const std::string& version, std::ostream& out, std::ostream& err)
{
    try {
        if (AtlasCommand::Handles(arguments)) {
            loadTable();
            return AtlasCommand::Run(arguments, out, err);
        }
        const Request request = Parse(arguments);
        loadTable();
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
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return Run(arguments, version, std::cout, std::cerr);
}

} // namespace CommandLine
