import { test } from "node:test";
import assert from "node:assert/strict";
import { absPercentile, dailyTallies, extremumDifferences, hourlyCharts, poolDays, summarize } from "../lib/accuracy.mjs";

test("percentiles are nearest-rank over absolute values", () => {
  const v = [-10, 1, -2, 3, 4, 5, 6, 7, 8, 9];
  assert.equal(absPercentile(v, 0.5), 5);
  assert.equal(absPercentile(v, 0.9), 9);
  assert.equal(absPercentile(v, 1), 10);
  assert.deepEqual(summarize([-3, 1, 2]), { n: 3, median: 2, p90: 3, max: 3, signedMedian: 1 });
});

// Extrema as both tables hold them: whole minutes and centimetres.
const ex = (T, H, high) => ({ T, H, high });
const predicted = [ex(0, 400, true), ex(360, 100, false), ex(720, 300, true), ex(1080, 250, false), ex(1440, 420, true)];

test("extrema pair by kind and nearest time; ranges only for paired phases", () => {
  // The observed low at 1080 is missing: the stand at the end is gone.
  const observed = [ex(10, 410, true), ex(350, 95, false), ex(740, 290, true), ex(1450, 430, true)];
  const d = extremumDifferences(predicted, observed, 0, 1440);
  assert.equal(d.considered, 4);
  assert.equal(d.unmatched, 1);
  assert.deepEqual(d.timing.all, [10, -10, 20]);
  assert.deepEqual(d.timing.high, [10, 20]);
  assert.deepEqual(d.timing.large, [10], "a fall of 3 m is a large tide");
  assert.deepEqual(d.timing.medium, [-10], "a rise of 2 m is a medium tide");
  assert.deepEqual(d.timing.small, [20], "a fall of 0.5 m is a small tide");
  assert.deepEqual(d.range.all, [-15, -5], "the high at 720 has no paired next low");
  assert.equal(d.phaseUnmatched, 1);
});

test("hourly charts agree, or lie one band early or late, across slack water too", () => {
  const table = (rows) => rows.map(([T, range]) => ({ T, range }));
  const p = table([[0, -3], [400, 3], [800, -3], [2000, 0]]);
  // The observed low comes 45 minutes early.
  const o = table([[0, -3], [355, 3], [800, -3], [2000, 0]]);
  const hours = [60, 120, 360, 420, 600];
  const r = hourlyCharts(p, o, hours);
  // 360: predicted falling band 7 (28), observed rising band 1 (1): the
  // predicted chart one hour later is 1. 420: band 1 (1) against band 2 (2).
  assert.deepEqual(r.perHour.map((h) => [h.same, h.within]), [[true, true], [true, true], [false, true], [false, true], [false, true]]);
  assert.deepEqual(r.all, { hours: 5, same: 2, withinBand: 5 });
  assert.equal(r.bySize.large.hours, 5);
  assert.deepEqual(r.disagreements, { group: 1, band: 2 });
  assert.throws(() => hourlyCharts(p, o, [3000]), /no chart at minute 3000/);
});

test("days are rated by their largest departure less the offset and pooled by it", () => {
  const perHour = [0, 60, 1440, 1500].map((T, k) => ({ T, same: k !== 2, within: true }));
  const departures = new Map([[0, 0.1], [60, 0.1], [1440, 0.1], [1500, 0.6]]);
  const residual = (T) => departures.get(T) ?? 0.1;
  const daily = dailyTallies(perHour, [{ from: 0, to: 1440 }, { from: 1440, to: 2880 }], residual, 0.1);
  assert.deepEqual(daily.map((d) => Math.round(d.worst * 100)), [0, 50]);
  assert.deepEqual(poolDays(daily, 0, 0.3), { hours: 2, same: 2, withinBand: 2, days: 1 });
  assert.deepEqual(poolDays(daily, 0.3, Infinity), { hours: 2, same: 1, withinBand: 2, days: 1 });
});
