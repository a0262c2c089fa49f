#include "ChartAnswers.h"

#include "CommandErrors.h"
#include "Date_Time.h"
#include "TideCurrent.h"
#include "TimeTexts.h"

#include <cstdio>
#include <stdexcept>

namespace ChartAnswers {

namespace {

std::shared_ptr<const Int1Dou1Array> table()
{
    auto loaded = TideCurrent::Table();
    if (!loaded || loaded->LastRowIndex() < 1)
        throw CommandLine::Unavailable("the tide table is not loaded");
    return loaded;
}

int64_t secondsOf(int64_t minutesSince2000)
{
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

std::string hours(double h)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", h);
    return text;
}

std::string metres(double range)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", range);
    return text;
}

std::string water(bool high)
{
    return high ? "high water" : "low water";
}

} // namespace

std::string TablePeriod()
{
    const auto rows = table();
    return TimeTexts::UtcText(secondsOf(rows->Get1(0))) + " to "
        + TimeTexts::UtcText(secondsOf(rows->Get1(rows->LastRowIndex() - 1)));
}

int64_t ChartAt(int64_t seconds)
{
    const int64_t chart = TideCurrent::NumberChartCanada(minutesOf(seconds));
    if (chart == -1)
        outside(seconds);
    return chart;
}

Lines Explain(int64_t seconds)
{
    const auto rows = table();
    const int64_t minutes = minutesOf(seconds);
    const int64_t chart = ChartAt(seconds);
    const int64_t slack = TideCurrent::PrecedingSlack(*rows, minutes);
    if (slack == -1)
        outside(seconds);
    const double range = rows->Get2(slack);
    const int64_t elapsed = minutes - rows->Get1(slack);
    const TideCurrent::Group group = TideCurrent::GroupOf(range);
    // A falling phase starts at high water and runs to low water.
    const bool startsHigh = TideCurrent::IsFalling(group);
    return {
        { "instant", TimeTexts::LocalText(seconds) },
        { "chart", std::to_string(chart) },
        { "slack", TimeTexts::LocalText(secondsOf(rows->Get1(slack))) + " " + water(startsHigh) },
        { "next", TimeTexts::LocalText(secondsOf(rows->Get1(slack + 1))) + " " + water(!startsHigh) },
        { "range", metres(range) },
        { "group", std::string(TideCurrent::GroupName(group)) },
        { "elapsed", std::to_string(elapsed) },
        { "band", BandText(TideCurrent::BandOf(elapsed)) },
    };
}

std::string BandText(int band)
{
    const auto lower = TideCurrent::BandLowerHours(band);
    const auto upper = TideCurrent::BandUpperHours(band);
    if (!lower)
        return "under " + hours(*upper) + " h";
    if (!upper)
        return hours(*lower) + " h and more";
    return hours(*lower) + " to " + hours(*upper) + " h";
}

} // namespace ChartAnswers
