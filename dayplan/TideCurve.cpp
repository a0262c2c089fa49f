/*
 * Builds a tide curve over a span from the table's water times and signed phase ranges. around
 * takes the rows that bracket the span and chains heights from 0 by adding each range. heightAt
 * interpolates between neighbouring rows with HalfCosine. Of samples a step grid plus every water
 * time and keeps the samples the table reaches. It lists the waters and phases that touch the
 * span, then shifts all heights so the lowest point is 0.
 */
#include "TideCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace TideCurve {

namespace {

// The rows from the last high or low water at or before the span to the
// first at or after its end, with heights chained through the ranges (the
// first row at 0).
struct Waters {
    // Parallel vectors: index i describes the same row in all three.
    std::vector<int64_t> times;
    std::vector<double> heights;
    std::vector<double> ranges;
};

Waters around(const Int1Dou1Array& table, const PlanDays::Span& span)
{
    const auto times = table.Column1();
    const auto ranges = table.Column2();
    Waters w;
    if (times.size() < 2)
        return w;
    // Example: with times 100, 400 and 700 and span.first 400, upper_bound points at 700, so i is
    // 1, the row at 400; with no row at or before span.first, i starts at 0.
    const auto firstAfter = std::upper_bound(times.begin(), times.end(), span.first);
    size_t i = firstAfter == times.begin() ? 0 : static_cast<size_t>(firstAfter - times.begin()) - 1;
    double height = 0.0;
    for (; i < times.size(); ++i) {
        w.times.push_back(times[i]);
        w.heights.push_back(height);
        w.ranges.push_back(ranges[i]);
        // Rising ranges are positive: the next water lies that much higher.
        height += ranges[i];
        // The loop stops after the first row at or past span.end, so the span's end has a water
        // after it when the table reaches that far.
        if (times[i] >= span.end)
            break;
    }
    return w;
}

// Called only for minutes from the first row's time onward, so j is at least 1 and i is a valid
// row; at or past the last row the last height is returned.
double heightAt(const Waters& w, int64_t minute)
{
    const auto next = std::upper_bound(w.times.begin(), w.times.end(), minute);
    const size_t j = static_cast<size_t>(next - w.times.begin());
    if (j == w.times.size())
        return w.heights.back();
    const size_t i = j - 1;
    // Example: rows at 0 and 360 with heights 0 and 3, minute 180 gives fraction 0.5 and a height
    // of 1.5.
    const double fraction = static_cast<double>(minute - w.times[i]) / static_cast<double>(w.times[j] - w.times[i]);
    return HalfCosine(w.heights[i], w.heights[j], fraction);
}

} // namespace

double HalfCosine(double from, double to, double fraction)
{
    // cos(0) = 1 gives `from` at fraction 0 and cos(pi) = -1 gives `to` at 1; the slope is zero at
    // both ends, as at slack water.
    return from + (to - from) * (1.0 - std::cos(std::numbers::pi * fraction)) / 2.0;
}

Curve Of(const Int1Dou1Array& table, const PlanDays::Span& span, int64_t step)
{
    Curve curve;
    const Waters w = around(table, span);
    if (w.times.size() < 2)
        return curve;
    // Points are kept only where the table has a water on both sides, or exactly on one.
    const int64_t reachFirst = std::max(span.first, w.times.front());
    const int64_t reachEnd = std::min(span.end, w.times.back());
    std::vector<int64_t> minutes;
    // `step` must be positive for this loop to end; span.end is added separately since the grid
    // may miss it, and duplicates go after the sort.
    for (int64_t m = span.first; m <= span.end; m += step)
        minutes.push_back(m);
    minutes.push_back(span.end);
    for (size_t i = 0; i < w.times.size(); ++i) {
        minutes.push_back(w.times[i]);
        // A row before the last takes its kind from the phase it starts; the last row takes it
        // from the phase it ends, where a rising phase ends at high water.
        if (w.times[i] >= span.first && w.times[i] < span.end)
            // A falling phase begins at high water; the last row closes a phase.
            curve.waters.push_back(
                { w.times[i], w.heights[i], i + 1 < w.times.size() ? w.ranges[i] < 0 : w.ranges[i - 1] > 0 });
        // A phase is kept when it overlaps [first, end): it ends after the span begins and starts
        // before it ends.
        if (i + 1 < w.times.size() && w.times[i + 1] > span.first && w.times[i] < span.end)
            curve.phases.push_back({ w.times[i], w.times[i + 1], w.ranges[i] });
    }
    std::sort(minutes.begin(), minutes.end());
    minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());
    for (const int64_t m : minutes)
        if (m >= reachFirst && m <= reachEnd)
            curve.points.push_back({ m, heightAt(w, m) });
    // Here the table does not reach the span: the waters are cleared, while the phases stay as
    // found.
    if (curve.points.empty()) {
        curve.waters.clear();
        return curve;
    }
    // Each water inside the span is also a point, so after this shift none lies below 0.
    const double lowest
        = std::min_element(curve.points.begin(), curve.points.end(), [](const Point& a, const Point& b) {
              return a.height < b.height;
          })->height;
    for (Point& p : curve.points)
        p.height -= lowest;
    for (Water& water : curve.waters)
        water.height -= lowest;
    curve.highest = std::max_element(curve.points.begin(), curve.points.end(), [](const Point& a, const Point& b) {
        return a.height < b.height;
    })->height;
    return curve;
}

} // namespace TideCurve
