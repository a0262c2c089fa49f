// The Point Atkinson tide over a span of time, drawn from the tide table's
// high and low waters alone: the table holds their times and the range of
// each phase, not their heights, so heights are metres above the span's
// lowest water. Between a high and a low water the height follows half a
// cosine, the usual tide-table interpolation.
#pragma once

#include "Int1Dou1Array.h"
#include "PlanDays.h"

#include <cstdint>
#include <vector>

namespace TideCurve {

struct Point {
    int64_t minute = 0; // minutes since 2000
    double height = 0.0; // metres above the span's lowest water
};

struct Water {
    int64_t minute = 0;
    double height = 0.0;
    bool high = false;
};

struct PhaseRange {
    int64_t start = 0, end = 0; // its high or low waters, minutes since 2000
    double range = 0.0; // signed metres, as in the table
};

struct Curve {
    std::vector<Point> points; // in time order, where the table reaches
    std::vector<Water> waters; // the high and low waters inside the span
    std::vector<PhaseRange> phases; // every phase that overlaps the span
    double highest = 0.0; // the highest point's height
};

// Points every `step` minutes from span.first to span.end, and at each high
// and low water, wherever the table has a high or low water on both sides.
Curve Of(const Int1Dou1Array& table, const PlanDays::Span& span, int64_t step = 10);

// The half-cosine from `from` (at time 0) to `to` (at time 1), at `fraction`.
double HalfCosine(double from, double to, double fraction);

} // namespace TideCurve
