// The tide phase in force at a minute, as the atlas rule reads it: the high
// or low water that began it, the one that ends it, its signed range, group,
// the minutes elapsed and the band. The one answer to "why this chart?" that
// the command line and the windows both word.
#pragma once

#include "Int1Dou1Array.h"
#include "TideCurrent.h"

#include <cstdint>
#include <optional>

namespace TidePhase {

struct Phase {
    int64_t row = 0; // row of the high or low water that began the phase
    int64_t slack = 0; // its time, minutes since 2000
    int64_t next = 0; // time of the high or low water that ends it
    double range = 0.0; // metres, negative when falling
    TideCurrent::Group group = TideCurrent::Group::RisingSmall;
    int64_t elapsed = 0; // minutes since slack
    int band = 1;
    int64_t chart = 0;

    // A falling phase begins at high water and runs to low water.
    bool BeginsAtHighWater() const { return TideCurrent::IsFalling(group); }
};

// The phase at `minutes` since 2000; none where chart selection gives -1.
std::optional<Phase> At(const Int1Dou1Array& table, int64_t minutes);

} // namespace TidePhase
