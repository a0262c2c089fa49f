/*
 * Turns tide phases, a day's curve and its chart periods into English sentences. TimeText writes a
 * clock time and adds the medium date only when the minute lies on another local day than its
 * reference. Explanation reads slack and next water against the asked minute, so those can carry a
 * date. DaySummary reads each time against itself, so its times never carry one. Explanation
 * builds four lines from the phase TidePhase gives, and DaySummary joins the waters and then the
 * chart periods, raising the first letter of each list.
 */
#include "PlanWords.h"

#include "LocaleDateFormat.h"
#include "PhaseTexts.h"
#include "PlanDays.h"
#include "TidePhase.h"

#include <cctype>
#include <cstdio>

namespace PlanWords {

namespace {

double secondsOf(int64_t minute)
{
    // Minutes since 2000 become seconds since 1970, as a double for the locale formatters.
    return static_cast<double>(PlanDays::SecondsOf(minute));
}

std::string water(bool high)
{
    return high ? "high water" : "low water";
}

// "4 h 30 min", "45 min", "7 h".
std::string duration(int64_t minutes)
{
    // Whole hours and leftover minutes: 270 gives 4 and 30, "4 h 30 min"; 420 gives "7 h" because
    // a zero minute part is dropped; 45 gives "45 min".
    const int64_t h = minutes / 60;
    const int64_t m = minutes % 60;
    if (h == 0)
        return std::to_string(m) + " min";
    return std::to_string(h) + " h" + (m ? " " + std::to_string(m) + " min" : "");
}

std::string oneDecimal(double metres)
{
    char text[16];
    // One digit after the point as printf rounds it, so 2.94 gives "2.9".
    std::snprintf(text, sizeof text, "%.1f", metres);
    return text;
}

} // namespace

std::string TimeText(int64_t minute, int64_t sameDayAs)
{
    const std::string time = LocaleDateFormat::ShortTime(secondsOf(minute));
    // Local dates are compared, not 1440-minute blocks, so a 23- or 25-hour day still counts as
    // one day.
    if (PlanDays::DateOf(minute) == PlanDays::DateOf(sameDayAs))
        return time;
    return LocaleDateFormat::MediumDate(secondsOf(minute)) + ", " + time;
}

std::vector<std::string> Explanation(const Int1Dou1Array& table, int64_t minute)
{
    // The minute is its own reference, so the heading's time never carries a date.
    const std::string at = TimeText(minute, minute);
    const auto phase = TidePhase::At(table, minute);
    if (!phase)
        return { "No chart at " + at + ": the tide table does not reach this time." };
    const bool fromHigh = phase->BeginsAtHighWater();
    // The sign only gives the direction, which fromHigh already says; the text shows the size, so
    // -2.3 reads 2.3.
    const double size = phase->range < 0 ? -phase->range : phase->range;
    return {
        "Chart " + std::to_string(phase->chart) + " at " + at + ".",
        std::string(fromHigh ? "Falling" : "Rising") + " tide since " + water(fromHigh) + " at "
            + TimeText(phase->slack, minute) + "; " + water(!fromHigh) + " next at " + TimeText(phase->next, minute)
            + ".",
        "Range " + PhaseTexts::Metres(size) + " m: " + std::string(TideCurrent::GroupName(phase->group)) + ".",
        duration(phase->elapsed) + " (" + std::to_string(phase->elapsed) + " minutes) since " + water(fromHigh)
            + ": band " + PhaseTexts::Band(phase->band) + ".",
    };
}

std::string DaySummary(const TideCurve::Curve& curve, const std::vector<ChartPeriods::Period>& periods)
{
    std::string text;
    for (const TideCurve::Water& w : curve.waters)
        text += (text.empty() ? "" : ", ") + water(w.high) + " " + TimeText(w.minute, w.minute) + " ("
            + oneDecimal(w.height) + " m)";
    if (!text.empty()) {
        // Only the first byte is raised, "high water" becoming "High water"; the unsigned char
        // cast keeps toupper defined for bytes above 127.
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        text += ". ";
    }
    std::string charts;
    for (const ChartPeriods::Period& p : periods)
        charts += (charts.empty() ? "" : ", ")
            + (p.chart == -1 ? std::string("no chart") : "chart " + std::to_string(p.chart)) + " from "
            + TimeText(p.from, p.from);
    if (!charts.empty())
        charts[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(charts[0])));
    // With neither waters nor periods the summary is just ".".
    return text + charts + ".";
}

} // namespace PlanWords
