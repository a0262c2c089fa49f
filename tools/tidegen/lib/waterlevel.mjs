// Water level at Point Atkinson from harmonic constants.
//
// Time is measured in minutes since 2000-01-01 00:00 UTC, the program's own
// time base, as a double. The level is relative to mean sea level, in metres.
//
// Astronomical arguments (V) and nodal corrections (f, u) come from
// @neaps/tide-predictor and are evaluated once per whole UTC hour. Between two
// such keyframes the phase advances at the constituent's speed plus a linear
// share of the tiny drift to the next keyframe, and f is interpolated linearly.
// The result is a continuous function of absolute time that does not depend on
// the period being generated, so two runs over different periods agree on
// every shared extremum. (The package's own timeline steps the nodal
// corrections once a day, which puts false turning points at midnight UTC.)

import { astro, constituents as models } from "@neaps/tide-predictor";

export const EPOCH_MS = Date.UTC(2000, 0, 1);
const MINUTE_MS = 60000;
const D2R = Math.PI / 180;

export function minutesToDate(minutes) {
  return new Date(EPOCH_MS + minutes * MINUTE_MS);
}

function wrap180(deg) {
  let d = deg % 360;
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Keeps only constituents that the predictor knows and that have an amplitude,
// in the station's order, as the predictor itself does.
export function usableConstituents(harmonics) {
  const used = [];
  const dropped = [];
  for (const c of harmonics) {
    const model = models[c.name];
    if (!model || c.amplitude === 0) {
      dropped.push(c.name);
      continue;
    }
    used.push({ name: c.name, modelName: model.name, speedDegPerHour: model.speed, amplitude: c.amplitude, phaseDeg: c.phase, model });
  }
  return { used, dropped };
}

export class WaterLevel {
  // fromMinute and toMinute bound every time at which the level will be asked.
  constructor(constituents, fromMinute, toMinute) {
    this.c = constituents;
    this.n = constituents.length;
    this.firstHour = Math.floor(fromMinute / 60) - 1;
    const lastHour = Math.ceil(toMinute / 60) + 2;
    const count = lastHour - this.firstHour + 1;
    this.count = count;
    const n = this.n;
    // Per keyframe and constituent: phase at the keyframe in degrees (V + u - g),
    // its drift in degrees over the following hour beyond speed * 1 h, and A*f.
    this.phase = new Float64Array(count * n);
    this.drift = new Float64Array(count * n);
    this.amp = new Float64Array(count * n);
    this.speedPerMinute = new Float64Array(n);
    for (let j = 0; j < n; j++) this.speedPerMinute[j] = constituents[j].speedDegPerHour / 60;

    for (let k = 0; k < count; k++) {
      const a = astro(minutesToDate((this.firstHour + k) * 60));
      for (let j = 0; j < n; j++) {
        const c = constituents[j];
        const corr = c.model.correction(a);
        const v = c.model.value(a);
        let p = (v + corr.u - c.phaseDeg) % 360;
        if (p < 0) p += 360;
        this.phase[k * n + j] = p;
        this.amp[k * n + j] = c.amplitude * corr.f;
      }
    }
    for (let k = 0; k + 1 < count; k++) {
      for (let j = 0; j < n; j++) {
        const expected = this.phase[k * n + j] + constituents[j].speedDegPerHour;
        this.drift[k * n + j] = wrap180(this.phase[(k + 1) * n + j] - expected);
      }
    }
  }

  // Level in metres relative to mean sea level at `minute` (a double).
  at(minute) {
    const hour = Math.floor(minute / 60);
    const k = hour - this.firstHour;
    if (k < 0 || k + 1 >= this.count) throw new RangeError(`minute ${minute} outside the prepared span`);
    const dm = minute - hour * 60;
    const lambda = dm / 60;
    const n = this.n;
    const base = k * n;
    let sum = 0;
    for (let j = 0; j < n; j++) {
      const i = base + j;
      const amp = this.amp[i] + lambda * (this.amp[i + n] - this.amp[i]);
      const phaseDeg = this.phase[i] + this.speedPerMinute[j] * dm + lambda * this.drift[i];
      sum += amp * Math.cos(phaseDeg * D2R);
    }
    return sum;
  }
}
