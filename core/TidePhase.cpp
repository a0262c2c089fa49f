/*
 * Builds the phase record for a minute from TideCurrent's two lookups and the table's columns, and
 * gives nothing when either lookup finds no usable row.
 */
#include "TidePhase.h"

namespace TidePhase {

std::optional<Phase> At(const Int1Dou1Array& table, int64_t minutes)
{
    // Both searches use the same table and minute, so they land on the same row.
    const int64_t chart = TideCurrent::NumberChartCanada(table, minutes);
    const int64_t row = TideCurrent::PrecedingSlack(table, minutes);
    if (chart == -1 || row == -1)
        return std::nullopt;
    const auto i = static_cast<size_t>(row);
    Phase phase;
    phase.row = row;
    // PrecedingSlack answers only rows that have a row after them.
    phase.slack = table.Column1()[i];
    phase.next = table.Column1()[i + 1];
    phase.range = table.Column2()[i];
    phase.group = TideCurrent::GroupOf(phase.range);
    // Never negative, since the row's time is at or before minutes.
    phase.elapsed = minutes - phase.slack;
    phase.band = TideCurrent::BandOf(phase.elapsed);
    phase.chart = chart;
    return phase;
}

} // namespace TidePhase
