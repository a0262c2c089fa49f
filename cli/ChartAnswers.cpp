/*
 * Answers --chart and --explain from the program's shared tide table. The table's rows hold
 * instants as minutes since 2000, while callers pass seconds since 1970; secondsOf and minutesOf
 * convert between the two. Any lookup that finds no answer ends in outside(), which names the
 * table's period.
 */
#include "ChartAnswers.h"

#include "CommandErrors.h"
#include "Date_Time.h"
#include "PhaseTexts.h"
#include "TideCurrent.h"
#include "TidePhase.h"
#include "TimeTexts.h"

#include <stdexcept>

namespace ChartAnswers {

namespace {

std::shared_ptr<const Int1Dou1Array> table()
{
    auto loaded = TideCurrent::Table();
    // A table of fewer than two rows counts as not loaded, since TablePeriod reads the row before
    // last.
    if (!loaded || loaded->LastRowIndex() < 1)
        throw CommandLine::Unavailable("the tide table is not loaded");
    return loaded;
}

int64_t secondsOf(int64_t minutesSince2000)
{
    // Minute 0 since 2000 is kSecondsTo2000 seconds since 1970, and each further minute adds 60.
    return minutesSince2000 * 60 + static_cast<int64_t>(Date_Time::kSecondsTo2000);
}

int64_t minutesOf(int64_t seconds)
{
    return Date_Time::rjMinSince2000_FromDT(static_cast<double>(seconds));
}

[[noreturn]] void outside(int64_t seconds)
{
    throw CommandLine::Unavailable(
        TimeTexts::LocalText(seconds) + " is outside the tide table, which gives charts from " + TablePeriod());
}

std::string water(bool high)
{
    return high ? "high water" : "low water";
}

} // namespace

std::string TablePeriod()
{
    const auto rows = table();
    // The period ends at the row before last, the same row TableDays uses as the last tide day.
    return TimeTexts::UtcText(secondsOf(rows->Get1(0))) + " to "
        + TimeTexts::UtcText(secondsOf(rows->Get1(rows->LastRowIndex() - 1)));
}

int64_t ChartAt(int64_t seconds)
{
    const int64_t chart = TideCurrent::NumberChartCanada(minutesOf(seconds));
    // -1 from chart selection means the minute lies outside the table.
    if (chart == -1)
        outside(seconds);
    return chart;
}

Lines Explain(int64_t seconds)
{
    const auto rows = table();
    const auto phase = TidePhase::At(*rows, minutesOf(seconds));
    if (!phase)
        outside(seconds);
    const bool startsHigh = phase->BeginsAtHighWater();
    return {
        { "instant", TimeTexts::LocalText(seconds) },
        { "chart", std::to_string(phase->chart) },
        { "slack", TimeTexts::LocalText(secondsOf(phase->slack)) + " " + water(startsHigh) },
        { "next", TimeTexts::LocalText(secondsOf(phase->next)) + " " + water(!startsHigh) },
        { "range", PhaseTexts::Metres(phase->range) },
        { "group", std::string(TideCurrent::GroupName(phase->group)) },
        { "elapsed", std::to_string(phase->elapsed) },
        { "band", PhaseTexts::Band(phase->band) },
    };
}

} // namespace ChartAnswers
