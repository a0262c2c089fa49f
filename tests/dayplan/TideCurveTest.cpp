// The tide curve from high and low waters and ranges alone: heights chained
// through the ranges, half a cosine between waters, the span's lowest water at 0.
#include "TideCurve.h"
#include "RecordingReporter.h"
#include "TideTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Low water at 1000, high (2.0 m up) at 1400, low (0.5 m down) at 1800,
// high (3.0 m up) at 2200, then a low 1.0 m down at 2600.
const char* const kTable = "1000\t2.0\n1400\t-0.5\n1800\t3.0\n2200\t-1.0\n2600\t0.4";

double heightAt(const TideCurve::Curve& curve, int64_t minute)
{
    const auto p = std::find_if(
        curve.points.begin(), curve.points.end(), [&](const TideCurve::Point& q) { return q.minute == minute; });
    EXPECT_NE(p, curve.points.end()) << minute;
    return p == curve.points.end() ? -1.0 : p->height;
}

TEST(TideCurve, HalfCosineRunsFromOneWaterToTheNext)
{
    EXPECT_DOUBLE_EQ(TideCurve::HalfCosine(1.0, 3.0, 0.0), 1.0);
    EXPECT_DOUBLE_EQ(TideCurve::HalfCosine(1.0, 3.0, 0.5), 2.0);
    EXPECT_DOUBLE_EQ(TideCurve::HalfCosine(1.0, 3.0, 1.0), 3.0);
    EXPECT_NEAR(TideCurve::HalfCosine(3.0, 1.0, 0.25), 3.0 - 2.0 * (1.0 - std::sqrt(0.5)) / 2.0, 1e-12);
}

TEST(TideCurve, HeightsAboveTheSpansLowestWater)
{
    RecordingScope recording;
    const auto table = TideTable::Load(kTable);
    // 1200 to 2000 at chained heights 1.0 (halfway up from 0 to 2.0), 2.0,
    // 1.75, 1.5 and 3.0 (halfway from 1.5 to 4.5): the lowest water of the
    // span is at its start, not at the low water inside it.
    const TideCurve::Curve curve = TideCurve::Of(*table, { 1200, 2000 }, 200);
    EXPECT_DOUBLE_EQ(heightAt(curve, 1200), 0.0);
    EXPECT_DOUBLE_EQ(heightAt(curve, 1400), 1.0);
    EXPECT_DOUBLE_EQ(heightAt(curve, 1600), 0.75);
    EXPECT_DOUBLE_EQ(heightAt(curve, 1800), 0.5);
    EXPECT_DOUBLE_EQ(heightAt(curve, 2000), 2.0);
    EXPECT_DOUBLE_EQ(curve.highest, 2.0);
    ASSERT_EQ(curve.waters.size(), 2u);
    EXPECT_EQ(curve.waters[0].minute, 1400);
    EXPECT_TRUE(curve.waters[0].high);
    EXPECT_DOUBLE_EQ(curve.waters[0].height, 1.0);
    EXPECT_DOUBLE_EQ(curve.waters[1].height, 0.5);
    EXPECT_EQ(curve.waters[1].minute, 1800);
    EXPECT_FALSE(curve.waters[1].high);
    ASSERT_EQ(curve.phases.size(), 3u);
    EXPECT_EQ(curve.phases[0].start, 1000);
    EXPECT_EQ(curve.phases[2].end, 2200);
    EXPECT_DOUBLE_EQ(curve.phases[1].range, -0.5);
    EXPECT_TRUE(recording.recorder.messages.empty());
}

TEST(TideCurve, PointsInOrderAtEveryStepAndEveryWater)
{
    const auto table = TideTable::Load(kTable);
    const TideCurve::Curve curve = TideCurve::Of(*table, { 1005, 2005 }, 100);
    std::vector<int64_t> minutes;
    for (const auto& p : curve.points)
        minutes.push_back(p.minute);
    EXPECT_EQ(minutes,
        (std::vector<int64_t> { 1005, 1105, 1205, 1305, 1400, 1405, 1505, 1605, 1705, 1800, 1805, 1905, 2005 }));
    const auto lowest = std::min_element(curve.points.begin(), curve.points.end(),
        [](const TideCurve::Point& a, const TideCurve::Point& b) { return a.height < b.height; });
    EXPECT_DOUBLE_EQ(lowest->height, 0.0);
}

TEST(TideCurve, OnlyWhereTheTableReaches)
{
    const auto table = TideTable::Load(kTable);
    // The last water closes the curve: it is a low water (the phase before it rose... fell 1.0 m).
    const TideCurve::Curve end = TideCurve::Of(*table, { 2400, 3000 }, 100);
    ASSERT_FALSE(end.points.empty());
    EXPECT_EQ(end.points.front().minute, 2400);
    EXPECT_EQ(end.points.back().minute, 2600);
    ASSERT_EQ(end.waters.size(), 1u);
    EXPECT_FALSE(end.waters[0].high);
    const TideCurve::Curve before = TideCurve::Of(*table, { 800, 1100 }, 100);
    EXPECT_EQ(before.points.front().minute, 1000);
    EXPECT_TRUE(TideCurve::Of(*table, { 3000, 4000 }).points.empty());
    EXPECT_TRUE(TideCurve::Of(Int1Dou1Array(), { 0, 100 }).points.empty());
}

} // namespace
