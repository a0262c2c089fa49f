// The predicted high and low waters of a span, made as a table outside the
// published window is made: every extremum of the harmonic prediction, pairs
// under half a centimetre or 50 minutes merged, times rounded to the minute
// and heights above chart datum to the centimetre.

import { WaterLevel } from "./waterlevel.mjs";
import { findExtrema } from "./extrema.mjs";
import { mergeLenient } from "./merge.mjs";

// station: { mslM, used } from loadStation(). Returns { level, rows, merges }:
// level(minute) is relative to mean sea level; rows are { t, h, high, T, H }.
export function predictedExtrema(station, fromMinute, toMinute) {
  const level = new WaterLevel(station.used, fromMinute, toMinute);
  const rows = findExtrema(level, fromMinute, toMinute);
  const merges = [];
  mergeLenient(rows, 1, rows.length - 2, merges, "whole period");
  for (const r of rows) {
    r.T = Math.round(r.t);
    r.H = Math.round((station.mslM + r.h) * 100);
  }
  return { level, rows, merges };
}

// Table rows for the chart rule: { T, range (metres), rangeCm, high }, the
// range being that of the phase the row begins. The last extremum only closes
// the phase before it and gets no row.
export function tableRows(extrema) {
  const out = [];
  for (let i = 0; i + 1 < extrema.length; i++) {
    const rangeCm = extrema[i + 1].H - extrema[i].H;
    out.push({ T: extrema[i].T, range: rangeCm / 100, rangeCm, high: extrema[i].high });
  }
  return out;
}
