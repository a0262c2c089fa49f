/*
 * Builds the --changes text: the days from `from` become plan days, the shared tide table splits
 * them into chart periods, and ChangesText renders those.
 */
#include "ChangesTsv.h"

#include "ChangesText.h"
#include "ChartAnswers.h"
#include "ChartPeriods.h"
#include "CommandErrors.h"
#include "PlanDays.h"
#include "TideCurrent.h"
#include "TimeTexts.h"

namespace ChangesTsv {

std::string Text(const QDate& from, int days)
{
    const auto table = TideCurrent::Table();
    const PlanDays::Date first { from.year(), from.month(), from.day() };
    // Without a loaded table the period list is empty and goes to the same NoChart check as days
    // outside the table.
    const auto periods
        = table ? ChartPeriods::Of(*table, PlanDays::DaysFrom(first, days)) : std::vector<ChartPeriods::Period>();
    if (ChartPeriods::NoChart(periods))
        throw CommandLine::Unavailable("no day from " + TimeTexts::DayText(from) + " to "
            + TimeTexts::DayText(from.addDays(days - 1)) + " lies in the tide table, which gives charts from "
            + ChartAnswers::TablePeriod());
    return ChangesText::Text(periods);
}

} // namespace ChangesTsv
