/*
 * Carries out the two atlas commands, and Run chooses between them by the first argument. setAtlas
 * parses FILE and the chart-page marks, indexes the PDF, merges in the saved settings, saves and
 * prints one line per chart. atlasPages loads the saved atlas and prints the pages of the chart in
 * force at a moment. Usage mistakes and unanswerable requests leave as exceptions; setAtlas
 * reports an unreadable PDF itself with status 2 and missing charts with status 1.
 */
#include "AtlasCommand.h"

#include "AtlasIndexing.h"
#include "AtlasPdf.h"
#include "AtlasReport.h"
#include "AtlasSettings.h"
#include "ChartAnswers.h"
#include "ChartLabels.h"
#include "CommandErrors.h"
#include "Request.h"
#include "TimeTexts.h"

#include <algorithm>
#include <regex>

namespace AtlasCommand {

namespace {

using CommandLine::Unavailable;
using CommandLine::UsageError;

const std::string kSetAtlas = "--set-atlas";
const std::string kAtlasPages = "--atlas-pages";
const std::string kChartPage = "--chart-page";
const std::string kProgram = "korvale-current: ";

bool isOption(const std::string& argument)
{
    // A dash followed by a digit counts as a value, and a bare "-" is too short to be an option.
    return argument.size() > 1 && argument[0] == '-' && !std::isdigit(static_cast<unsigned char>(argument[1]));
}

struct SetRequest {
    std::string file;
    AtlasIndex::PagesByChart marks;
};

// "26=61": a chart and the page it shows.
void addMark(const std::string& text, AtlasIndex::PagesByChart& marks)
{
    static const std::regex form(R"((\d{1,2})=(\d{1,6}))");
    std::smatch parts;
    const bool ok = std::regex_match(text, parts, form);
    // A failed match leaves chart 0, which the range check below turns into the same usage error
    // as an out-of-range chart.
    const int chart = ok ? std::stoi(parts[1]) : 0;
    const int page = ok ? std::stoi(parts[2]) : 0;
    if (chart < ChartLabels::kFirstChart || chart > ChartLabels::kLastChart || page < 1)
        throw UsageError(kChartPage
            + " takes N=P, a chart N from 1 to 43 and the page P of the atlas that shows it, not '" + text + "'");
    // Each chart's pages stay sorted and without duplicates: 26=70 then 26=61 stores 61, 70, and a
    // repeated 26=61 adds nothing. checkMarks relies on the last page being the largest.
    auto& pages = marks[chart];
    if (std::find(pages.begin(), pages.end(), page) == pages.end())
        pages.insert(std::upper_bound(pages.begin(), pages.end(), page), page);
}

SetRequest parseSet(const std::vector<std::string>& arguments)
{
    SetRequest request;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == kChartPage) {
            if (i + 1 == arguments.size())
                throw UsageError(kChartPage + " needs a value");
            // The value is consumed here, so it never reaches the option or FILE checks below.
            addMark(arguments[++i], request.marks);
        } else if (isOption(argument)) {
            throw UsageError(kSetAtlas + " takes only FILE and " + kChartPage + " N=P, not '" + argument + "'");
        } else if (!request.file.empty()) {
            throw UsageError("extra value '" + argument + "' after " + kSetAtlas);
        } else {
            request.file = argument;
        }
    }
    if (request.file.empty())
        throw UsageError(kSetAtlas + " needs the atlas PDF file");
    return request;
}

void checkMarks(const AtlasIndex::PagesByChart& marks, int pageCount)
{
    for (const auto& [chart, pages] : marks)
        if (pages.back() > pageCount)
            throw UsageError(kChartPage + " " + std::to_string(chart) + "=" + std::to_string(pages.back())
                + ": the atlas has " + std::to_string(pageCount) + " pages");
}

int setAtlas(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const SetRequest request = parseSet(arguments);
    RememberedAtlas atlas;
    try {
        atlas = AtlasIndexing::Index(request.file);
    } catch (const AtlasFileError& e) {
        err << kProgram << e.what() << "\n";
        return 2;
    }
    // Marks are checked against the indexed page count before they are stored or anything is
    // saved, so a page past the end changes no settings.
    checkMarks(request.marks, atlas.pageCount);
    atlas.marks = request.marks;
    AtlasIndexing::KeepMarks(atlas, AtlasSettings::Load().atlas);
    // This refusal comes before Save, so the settings stay as they were.
    if (AtlasIndexing::NothingToGoOn(atlas))
        throw Unavailable("no page of " + request.file
            + " names a chart: it is not the current atlas, or a scanned copy without text; for a scanned copy give "
              "the pages of two charts with "
            + kChartPage + " N=P");
    std::string error;
    if (!AtlasSettings::Save(atlas, error))
        throw Unavailable(error);
    const auto charts = atlas.Charts();
    for (const auto& chart : charts)
        out << AtlasReport::ChartLine(chart) << "\n";
    // The chart lines are already printed, so missing charts appear on standard output as well;
    // any missing chart makes the status 1.
    const int missing = AtlasIndex::MissingCount(charts);
    if (missing == 0)
        return 0;
    err << kProgram << missing << (missing == 1 ? " chart is" : " charts are") << " missing; give "
        << (missing == 1 ? "its page" : "their pages") << " with " << kChartPage << " N=P\n";
    return 1;
}

int atlasPages(const std::vector<std::string>& arguments, std::ostream& out)
{
    std::vector<std::string> values;
    for (size_t i = 1; i < arguments.size(); ++i) {
        if (isOption(arguments[i]))
            throw UsageError(kAtlasPages + " takes only WHEN, not '" + arguments[i] + "'");
        values.push_back(arguments[i]);
    }
    // Every non-option argument goes to WhenOf, and without one the moment is "now".
    const int64_t seconds = TimeTexts::ParseWhen(CommandLine::WhenOf(values, kAtlasPages).value_or("now"));
    const AtlasSettings::Loaded loaded = AtlasSettings::Load();
    if (!loaded.atlas)
        throw Unavailable(loaded.problem + (loaded.lastPath.empty() ? "; choose one with " + kSetAtlas + " FILE" : ""));
    const int chart = static_cast<int>(ChartAnswers::ChartAt(seconds));
    const auto charts = loaded.atlas->Charts();
    const auto& pages = AtlasIndex::Of(charts, chart);
    if (pages.pages.empty())
        throw Unavailable("chart " + std::to_string(chart) + " is missing from the index of " + loaded.atlas->path
            + "; give its page with " + kSetAtlas + " FILE " + kChartPage + " " + std::to_string(chart) + "=P");
    out << AtlasReport::PageList(pages.pages) << "\n";
    return 0;
}

} // namespace

bool Handles(const std::vector<std::string>& arguments)
{
    return !arguments.empty() && (arguments[0] == kSetAtlas || arguments[0] == kAtlasPages);
}

int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    // Assumes Handles returned true: anything but --set-atlas is run as --atlas-pages.
    return arguments[0] == kSetAtlas ? setAtlas(arguments, out, err) : atlasPages(arguments, out);
}

} // namespace AtlasCommand
