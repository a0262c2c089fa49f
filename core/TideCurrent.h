// The atlas rule: which chart of the current atlas applies at an instant.
// It reads the Point Atkinson tide phase in progress (its signed range and
// the minutes since the high or low water that began it) from the tide table.
#pragma once

#include "Int1Dou1Array.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace TideCurrent {

// The table the one-argument functions read: the program's tide table, set
// once at start-up and only read afterwards. Until then they answer -1.
void UseTable(std::shared_ptr<const Int1Dou1Array> table);
std::shared_ptr<const Int1Dou1Array> Table();

// Row of the last high or low water at or before `minutes` (minutes since
// 2000), searching rows 0 to n-2; -1 before row 0, after row n-2, or when the
// table has fewer than two rows. The last row only closes the phase before it.
int64_t PrecedingSlack(const Int1Dou1Array& table, int64_t minutes);
int64_t PrecedingSlack(int64_t minutes);

// The six kinds of tide phase the atlas tells apart, by direction and size.
enum class Group { RisingLarge, RisingMedium, RisingSmall, FallingLarge, FallingMedium, FallingSmall };

// The group of a phase of signed `range` metres: falling below 0.0; large
// above 2.4, medium above 1.2 rising or 1.5 falling, small otherwise.
Group GroupOf(double range);
bool IsFalling(Group group);
// "rising large" ... "falling small".
std::string_view GroupName(Group group);

// The band (1 to 8) of `minutes` elapsed since a high or low water: one hour
// wide and centred on whole hours, the first only half an hour; band 1 also
// takes a negative time, band 8 everything from 6.5 hours on.
int BandOf(int64_t minutes);
// A band's bounds in hours: band 1 has no lower bound, band 8 no upper one.
std::optional<double> BandLowerHours(int band);
std::optional<double> BandUpperHours(int band);

// CHART # (1 to 43) for a phase of signed `range` metres (>= 0 rising, < 0
// falling), `minutes` after its start.
int64_t WhichChartCanada(double range, int64_t minutes);

// CHART # at `minutes` since 2000, or -1 outside the usable table (no message).
int64_t NumberChartCanada(const Int1Dou1Array& table, int64_t minutes);
int64_t NumberChartCanada(int64_t minutes);

} // namespace TideCurrent
