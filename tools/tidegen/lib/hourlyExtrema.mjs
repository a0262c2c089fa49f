// High and low waters of an hourly series of water levels.
//
// A natural cubic spline is laid through the hourly values, and its highs and
// lows are found exactly as those of the prediction are: sign changes of the
// first difference on a one-minute grid, refined by golden-section search.
// Pairs of a high and a low that are closer in height than the noise allowance
// or closer in time than the minimum separation are then removed, the
// smallest height difference first, so highs and lows still alternate.

import { findExtrema } from "./extrema.mjs";

// Three times the centimetre resolution of the gauge record: wind chop,
// seiches and rounding move hourly values by about that much.
export const NOISE_M = 0.03;
// As for the predicted tables: a phase is at least 50 minutes long.
export const MIN_SEPARATION_MINUTES = 50;

// samples: [{ T, level }] one hour apart. Returns a level function of minutes
// since 2000 that passes through every sample, defined from the first to the
// last sample.
export function hourlySpline(samples) {
  const n = samples.length;
  if (n < 3) throw new Error("a spline needs at least three samples");
  const y = samples.map((s) => s.level);
  // Second derivatives (per hour squared), zero at both ends; the tridiagonal
  // system 1 4 1 is solved by forward elimination and back substitution.
  const second = new Float64Array(n);
  const c = new Float64Array(n);
  const d = new Float64Array(n);
  for (let i = 1; i < n - 1; i++) {
    const rhs = 6 * (y[i + 1] - 2 * y[i] + y[i - 1]);
    const pivot = 4 - (i > 1 ? c[i - 1] : 0);
    c[i] = 1 / pivot;
    d[i] = (rhs - (i > 1 ? d[i - 1] : 0)) / pivot;
  }
  for (let i = n - 2; i >= 1; i--) second[i] = d[i] - c[i] * (i < n - 2 ? second[i + 1] : 0);
  const T0 = samples[0].T;
  const Tn = samples[n - 1].T;
  return {
    at(minute) {
      if (minute < T0 || minute > Tn) throw new RangeError(`minute ${minute} outside the observations`);
      const x = (minute - T0) / 60;
      const i = Math.min(n - 2, Math.floor(x));
      const u = x - i;
      const v = 1 - u;
      return (
        (second[i] * v * v * v) / 6 +
        (second[i + 1] * u * u * u) / 6 +
        (y[i] - second[i] / 6) * v +
        (y[i + 1] - second[i + 1] / 6) * u
      );
    },
  };
}

// Removes, smallest height difference first, every pair of neighbouring
// extrema under `noiseM` apart in height or `minMinutes` apart in time. The
// first and last extremum are kept. Returns the number of pairs removed.
export function dropNoisePairs(extrema, noiseM = NOISE_M, minMinutes = MIN_SEPARATION_MINUTES) {
  let removed = 0;
  for (;;) {
    let best = -1;
    let bestDiff = Infinity;
    for (let i = 1; i + 2 < extrema.length; i++) {
      const diff = Math.abs(extrema[i + 1].h - extrema[i].h);
      const minutes = extrema[i + 1].t - extrema[i].t;
      if (diff >= noiseM && minutes >= minMinutes) continue;
      if (diff < bestDiff) {
        bestDiff = diff;
        best = i;
      }
    }
    if (best < 0) return removed;
    extrema.splice(best, 2);
    removed++;
  }
}

// The high and low waters of an hourly series as rows like the tide table's:
// { t, h, high, T (whole minute), H (whole centimetres) }, plus the count of
// pairs removed as noise.
export function hourlyExtrema(samples) {
  const spline = hourlySpline(samples);
  const found = findExtrema(spline, samples[0].T, samples[samples.length - 1].T);
  const noisePairs = dropNoisePairs(found);
  const rows = found.map((e) => ({ ...e, T: Math.round(e.t), H: Math.round(e.h * 100) }));
  return { rows, noisePairs, spline };
}
