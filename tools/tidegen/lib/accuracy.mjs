// Comparing a predicted table of high and low waters with one found in
// observations: matched extrema, hourly chart numbers, and days by weather.

import { chartAt, precedingRow, sizeOfRange } from "./chart.mjs";

export const SIZES = ["large", "medium", "small"];

// Nearest-rank percentile of the absolute values: the smallest value that at
// least `p` of them do not exceed.
export function absPercentile(values, p) {
  if (!values.length) return NaN;
  const sorted = values.map(Math.abs).sort((a, b) => a - b);
  return sorted[Math.max(0, Math.ceil(p * sorted.length) - 1)];
}

export function summarize(values) {
  return {
    n: values.length,
    median: absPercentile(values, 0.5),
    p90: absPercentile(values, 0.9),
    max: absPercentile(values, 1),
    // Signed median: a steady lead or lag, as opposed to scatter.
    signedMedian: values.length ? [...values].sort((a, b) => a - b)[Math.ceil(values.length / 2) - 1] : NaN,
  };
}

// Pairs each predicted extremum with the nearest observed one of the same kind
// (high or low) within `windowMinutes`. Returns [{ p, o }] by predicted index,
// o = -1 when none is near enough.
export function matchExtrema(predicted, observed, windowMinutes = 180) {
  const out = [];
  let j = 0;
  for (let i = 0; i < predicted.length; i++) {
    const P = predicted[i];
    while (j < observed.length && observed[j].T < P.T - windowMinutes) j++;
    let best = -1;
    for (let k = j; k < observed.length && observed[k].T <= P.T + windowMinutes; k++) {
      if (observed[k].high !== P.high) continue;
      if (best < 0 || Math.abs(observed[k].T - P.T) < Math.abs(observed[best].T - P.T)) best = k;
    }
    out.push({ p: i, o: best });
  }
  return out;
}

// Timing and range differences (observed minus predicted) of the extrema whose
// start lies in [from, to), by kind and by the predicted phase's range group.
// A range is compared only when the next extrema match each other too, so
// both ranges belong to the same phase.
export function extremumDifferences(predicted, observed, from, to) {
  const matches = matchExtrema(predicted, observed);
  const timing = { high: [], low: [], large: [], medium: [], small: [], all: [] };
  const range = { high: [], low: [], large: [], medium: [], small: [], all: [] };
  let considered = 0;
  let unmatched = 0;
  let phaseUnmatched = 0;
  for (let k = 0; k + 1 < matches.length; k++) {
    const { p, o } = matches[k];
    const P = predicted[p];
    if (P.T < from || P.T >= to) continue;
    considered++;
    if (o < 0) {
      unmatched++;
      continue;
    }
    const predictedRange = (predicted[p + 1].H - P.H) / 100;
    const size = sizeOfRange(predictedRange);
    const kind = P.high ? "high" : "low";
    const dT = observed[o].T - P.T;
    for (const key of [kind, size, "all"]) timing[key].push(dT);
    if (matches[k + 1].o !== o + 1) {
      phaseUnmatched++;
      continue;
    }
    const dRangeCm = observed[o + 1].H - observed[o].H - (predicted[p + 1].H - P.H);
    for (const key of [kind, size, "all"]) range[key].push(dRangeCm);
  }
  return { timing, range, considered, unmatched, phaseUnmatched };
}

function tally() {
  return { hours: 0, same: 0, withinBand: 0 };
}

// The chart at every hour of `hours` (minutes since 2000) from both tables.
// "Within one band": the observed chart is the predicted chart of the same
// hour, the hour before or the hour after, that is, the chart the table gives
// one band early or late (across a high or low water too).
export function hourlyCharts(predictedRows, observedRows, hours) {
  const all = tally();
  const bySize = { large: tally(), medium: tally(), small: tally() };
  const disagreements = { group: 0, band: 0 };
  const perHour = [];
  for (const T of hours) {
    const p = chartAt(predictedRows, T);
    const o = chartAt(observedRows, T);
    if (p < 0 || o < 0) throw new Error(`no chart at minute ${T}: the tables do not cover the hours`);
    const same = p === o;
    const within = same || o === chartAt(predictedRows, T - 60) || o === chartAt(predictedRows, T + 60);
    const size = sizeOfRange(predictedRows[precedingRow(predictedRows, T)].range);
    for (const t of [all, bySize[size]]) {
      t.hours++;
      if (same) t.same++;
      if (within) t.withinBand++;
    }
    if (!same) {
      if (chartGroupOf(p) === chartGroupOf(o)) disagreements.band++;
      else disagreements.group++;
    }
    perHour.push({ T, same, within });
  }
  return { all, bySize, disagreements, perHour };
}

// The six groups own consecutive chart numbers: 1-8, 9-15, 16-21, 22-29,
// 30-36, 37-43.
function chartGroupOf(chart) {
  return [8, 15, 21, 29, 36, 43].findIndex((last) => chart <= last);
}

// Per day: the largest |observed - predicted - offset| of its hours (the
// part of the water level that the weather, not the tide, made) and the
// day's chart tallies. days: [{ from, to }] in minutes; residual(T) is
// observed - predicted at a whole hour.
export function dailyTallies(perHour, days, residual, offsetM) {
  const out = [];
  let h = 0;
  for (const day of days) {
    let worst = 0;
    for (let T = day.from; T < day.to; T += 60) worst = Math.max(worst, Math.abs(residual(T) - offsetM));
    const t = { ...tally(), worst };
    while (h < perHour.length && perHour[h].T < day.to) {
      if (perHour[h].T >= day.from) {
        t.hours++;
        if (perHour[h].same) t.same++;
        if (perHour[h].within) t.withinBand++;
      }
      h++;
    }
    out.push(t);
  }
  return out;
}

// The tallies of the days whose largest departure lies in [lo, hi).
export function poolDays(daily, lo, hi) {
  const t = { ...tally(), days: 0 };
  for (const d of daily) {
    if (d.worst < lo || d.worst >= hi) continue;
    t.days++;
    t.hours += d.hours;
    t.same += d.same;
    t.withinBand += d.withinBand;
  }
  return t;
}
