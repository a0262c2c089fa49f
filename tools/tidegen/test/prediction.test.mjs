import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { loadStation } from "../lib/station.mjs";
import { predictedExtrema, tableRows } from "../lib/prediction.mjs";
import { parseTideText } from "../lib/chart.mjs";
import { hourlyExtrema } from "../lib/hourlyExtrema.mjs";
import { EPOCH_MS } from "../lib/waterlevel.mjs";

const station = loadStation();
const minutes = (y, mo, d, h = 0) => (Date.UTC(y, mo - 1, d, h) - EPOCH_MS) / 60000;

test("the validation predicts exactly the rows of the long-life table", () => {
  const from = minutes(2030, 1, 1);
  const to = minutes(2030, 2, 1);
  const { rows } = predictedExtrema(station, from - 3 * 1440, to + 3 * 1440);
  const ours = tableRows(rows).filter((r) => r.T >= from && r.T < to).map((r) => [r.T, r.range]);
  const text = readFileSync(new URL("../../../data/point_atkinson_tides_2035.txt", import.meta.url), "utf8");
  const table = parseTideText(text).filter((r) => r.T >= from && r.T < to).map((r) => [r.T, r.range]);
  assert.ok(table.length > 100);
  assert.deepEqual(ours, table);
});

test("the hourly method recovers the prediction's own highs and lows", () => {
  // A month of prediction, sampled on the hour and rounded to the centimetre
  // as a gauge records it.
  const from = minutes(2013, 3, 1, 8);
  const to = minutes(2013, 4, 1, 8);
  const { level, rows } = predictedExtrema(station, from - 2 * 1440, to + 2 * 1440);
  const samples = [];
  for (let T = from - 1440; T <= to + 1440; T += 60) {
    samples.push({ T, level: Math.round((station.mslM + level.at(T)) * 100) / 100 });
  }
  const found = hourlyExtrema(samples).rows.filter((r) => r.T >= from && r.T < to);
  const exact = rows.filter((r) => r.T >= from && r.T < to);
  assert.equal(found.length, exact.length, "no extremum lost or added");
  const dT = found.map((r, i) => Math.abs(r.T - exact[i].T)).sort((a, b) => a - b);
  const dH = found.map((r, i) => Math.abs(r.H - exact[i].H));
  assert.deepEqual(found.map((r) => r.high), exact.map((r) => r.high));
  assert.ok(dT[Math.floor(dT.length / 2)] <= 2, `median timing error ${dT[Math.floor(dT.length / 2)]} min`);
  assert.ok(dT[dT.length - 1] <= 10, `largest timing error ${dT[dT.length - 1]} min`);
  assert.ok(Math.max(...dH) <= 2, `largest height error ${Math.max(...dH)} cm`);
});
