import { test } from "node:test";
import assert from "node:assert/strict";
import { findExtrema } from "../lib/extrema.mjs";

const fn = (f) => ({ at: f });

test("highs and lows of a sine are found to well under a minute", () => {
  // Period 720 minutes: highs at 180 + 720k, lows at 540 + 720k.
  const level = fn((t) => Math.sin((2 * Math.PI * t) / 720));
  const ex = findExtrema(level, 0, 1500);
  assert.deepEqual(ex.map((e) => e.high), [true, false, true, false]);
  assert.ok(Math.abs(ex[0].t - 180) < 0.01);
  assert.ok(Math.abs(ex[1].t - 540) < 0.01);
  assert.ok(Math.abs(ex[0].h - 1) < 1e-9);
});

test("a plateau gives one turning point and highs and lows still alternate", () => {
  // Rises to 100, stays flat for ten minutes, falls, then rises again.
  const level = fn((t) => (t < 100 ? t : t <= 110 ? 100 : t < 200 ? 210 - t : t - 190));
  const ex = findExtrema(level, 0, 300);
  assert.deepEqual(ex.map((e) => e.high), [true, false]);
  assert.ok(ex[0].t >= 99 && ex[0].t <= 111);
  assert.equal(ex[0].h, 100);
  assert.ok(Math.abs(ex[1].t - 200) < 0.01);
});

test("a flat rise does not count as a turning point", () => {
  const level = fn((t) => (t < 100 ? t : t <= 120 ? 100 : t - 20));
  assert.equal(findExtrema(level, 0, 300).length, 0);
});
