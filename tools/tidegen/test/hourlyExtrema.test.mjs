import { test } from "node:test";
import assert from "node:assert/strict";
import { dropNoisePairs, hourlyExtrema, hourlySpline } from "../lib/hourlyExtrema.mjs";

const hourly = (f, hours) => Array.from({ length: hours + 1 }, (_, k) => ({ T: 60 * k, level: f(60 * k) }));

test("the spline passes through every hourly value", () => {
  const samples = hourly((t) => Math.sin(t / 97) + 0.01 * (t % 7), 48);
  const s = hourlySpline(samples);
  for (const { T, level } of samples) assert.ok(Math.abs(s.at(T) - level) < 1e-12);
  assert.throws(() => s.at(-1));
});

test("extrema of a semidiurnal wave fall between the hours", () => {
  // Period 745 minutes, highs at 100 + 745k: never on a whole hour.
  const samples = hourly((t) => 2 * Math.cos((2 * Math.PI * (t - 100)) / 745), 72);
  const { rows } = hourlyExtrema(samples);
  assert.deepEqual(rows.map((r) => r.high).slice(0, 4), [true, false, true, false]);
  rows.forEach((r, k) => {
    assert.ok(Math.abs(r.t - (100 + 372.5 * k)) < 3, `extremum ${k} at ${r.t}`);
    assert.ok(Math.abs(Math.abs(r.h) - 2) < 0.01);
    assert.equal(r.H, Math.round(r.h * 100));
  });
});

test("wiggles under the noise allowance are removed in pairs, real ones kept", () => {
  const e = (t, h) => ({ t, h, high: false });
  // 0: low 0 m; 1-2: a 2 cm wobble; 3: high 3 m; 4-5: a 40 cm stand; 6: low.
  const rows = [e(0, 0), e(200, 1.0), e(260, 0.98), e(400, 3.0), e(500, 2.5), e(600, 2.9), e(900, 0)];
  assert.equal(dropNoisePairs(rows), 1);
  assert.deepEqual(rows.map((r) => r.t), [0, 400, 500, 600, 900]);
  const close = [e(0, 0), e(300, 2), e(330, 1), e(600, 3), e(900, 0)];
  assert.equal(dropNoisePairs(close), 1, "a pair 30 minutes apart is too close");
  assert.deepEqual(close.map((r) => r.t), [0, 600, 900]);
});
