// Removing pairs of extrema that are too small or too short to be a tide phase.

// Outside the published window only the truly insignificant is removed.
export const LENIENT = { maxHeightDiffCm: 0.5, minPhaseMinutes: 50 };

// Removes rows[i] and rows[i + 1] and records why.
export function mergePair(rows, i, log, reason) {
  const a = rows[i];
  const b = rows[i + 1];
  log.push({
    reason,
    firstT: a.t,
    firstHigh: a.high,
    heightDiffCm: Math.abs(b.h - a.h) * 100,
    minutes: b.t - a.t,
  });
  rows.splice(i, 2);
}

// Merges, smallest height difference first, every pair in rows[lo..hi] that is
// under half a centimetre or shorter than 50 minutes.
export function mergeLenient(rows, lo, hi, log, reason) {
  for (;;) {
    let best = -1;
    let bestDiff = Infinity;
    for (let i = Math.max(lo, 1); i + 1 <= hi && i + 2 < rows.length; i++) {
      const diffCm = Math.abs(rows[i + 1].h - rows[i].h) * 100;
      const minutes = rows[i + 1].t - rows[i].t;
      if (diffCm >= LENIENT.maxHeightDiffCm && minutes >= LENIENT.minPhaseMinutes) continue;
      if (diffCm < bestDiff) {
        bestDiff = diffCm;
        best = i;
      }
    }
    if (best < 0) return;
    mergePair(rows, best, log, reason);
    hi -= 2;
  }
}
