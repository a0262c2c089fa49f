/*
 * Formats chart periods as tab-separated lines under a fixed header, turning each period's first
 * minute into local time text and its group and band into words.
 */
#include "ChangesText.h"

#include "LocalTimeText.h"
#include "PhaseTexts.h"
#include "PlanDays.h"

namespace ChangesText {

std::string Header()
{
    return "from\tchart\tgroup\tband\n";
}

Fields FieldsOf(const ChartPeriods::Period& period)
{
    // Group and band stay "-" unless the period lies inside the table, where it carries a group.
    Fields fields { LocalTimeText::Of(PlanDays::SecondsOf(period.from)), std::to_string(period.chart), "-", "-" };
    if (period.group) {
        fields.group = std::string(TideCurrent::GroupName(*period.group));
        fields.band = PhaseTexts::Band(period.band);
    }
    return fields;
}

std::string Text(const std::vector<ChartPeriods::Period>& periods)
{
    std::string text = Header();
    for (const ChartPeriods::Period& period : periods) {
        const Fields f = FieldsOf(period);
        text += f.from + "\t" + f.chart + "\t" + f.group + "\t" + f.band + "\n";
    }
    return text;
}

} // namespace ChangesText
