/*
 * Renders the hourly grid as text. The header keeps the grid's column headings after the first,
 * which "date" replaces. Each day start from DayRows becomes a line with its local date and the
 * chart of every hour, where -1 marks an hour outside the table.
 */
#include "GridTsv.h"

#include "ChartAnswers.h"
#include "CommandErrors.h"
#include "DayRows.h"
#include "GridFill.h"
#include "LocalDays.h"
#include "TimeTexts.h"

#include <algorithm>

namespace GridTsv {

namespace {

std::string header()
{
    std::string line = "date";
    const QStringList headings = GridFill::Headings();
    for (qsizetype j = 1; j < headings.size(); ++j)
        line += "\t" + headings[j].toStdString();
    return line + "\n";
}

} // namespace

std::string Text(const QDate& from, int days)
{
    std::string text = header();
    bool anyChart = false;
    for (const QDateTime& day : DayRows::Starts(LocalDays::Midnight(from), days)) {
        const auto charts = GridFill::HourCharts(day);
        // The whole text is built before the check, and it is refused only when every hour of
        // every day is -1; days partly inside the table keep their -1 entries.
        anyChart = anyChart || std::any_of(charts.begin(), charts.end(), [](int64_t c) { return c != -1; });
        text += TimeTexts::DayText(day.toLocalTime().date());
        for (const int64_t chart : charts)
            text += "\t" + std::to_string(chart);
        text += "\n";
    }
    if (!anyChart)
        throw CommandLine::Unavailable("no day from " + TimeTexts::DayText(from) + " to "
            + TimeTexts::DayText(from.addDays(days - 1)) + " lies in the tide table, which gives charts from "
            + ChartAnswers::TablePeriod());
    return text;
}

} // namespace GridTsv
