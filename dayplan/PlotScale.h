// Where the day plan's plot draws a minute and a height: a linear map of
// the day's span onto [left, right] and of 0 to the top height onto
// [bottom, top]. Logical units; no widgets.
#pragma once

#include "PlanDays.h"

#include <cstdint>

struct PlotScale {
    PlanDays::Span span;
    double left = 0, right = 1, top = 0, bottom = 1;
    double topHeight = 1.0; // metres at `top`

    double X(int64_t minute) const
    {
        const double length = static_cast<double>(span.Minutes() > 0 ? span.Minutes() : 1);
        return left + (right - left) * static_cast<double>(minute - span.first) / length;
    }
    double Y(double height) const { return bottom - (bottom - top) * height / topHeight; }
    // The minute drawn at `x`, kept inside the span.
    int64_t MinuteAt(double x) const
    {
        const double fraction = (x - left) / (right - left);
        int64_t minute = span.first + static_cast<int64_t>(fraction * static_cast<double>(span.Minutes()) + 0.5);
        if (minute < span.first)
            minute = span.first;
        if (minute > span.end - 1)
            minute = span.end - 1;
        return minute;
    }
};
