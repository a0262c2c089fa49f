// Every high and low water of a level function, found on a one-minute grid and
// refined by golden-section search.
//
// The grid is scanned for sign changes of the first difference. Equal
// neighbouring values (a plateau) carry the previous sign, so a turning point
// is only recorded when the direction really reverses: highs and lows
// therefore alternate strictly, and the extremum of a plateau is searched over
// the whole plateau.

const INV_PHI = (Math.sqrt(5) - 1) / 2;
const TOLERANCE_MINUTES = 1e-4;

function goldenSection(f, lo, hi, wantMax) {
  const g = wantMax ? (t) => -f(t) : f;
  let a = lo;
  let b = hi;
  let c = b - INV_PHI * (b - a);
  let d = a + INV_PHI * (b - a);
  let fc = g(c);
  let fd = g(d);
  while (b - a > TOLERANCE_MINUTES) {
    if (fc < fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - INV_PHI * (b - a);
      fc = g(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + INV_PHI * (b - a);
      fd = g(d);
    }
  }
  // The grid points at the ends can beat the interior when the true extremum
  // sits on the boundary of a plateau; keep whichever is best.
  let best = (a + b) / 2;
  let bestValue = g(best);
  for (const t of [lo, hi]) {
    const v = g(t);
    if (v < bestValue) {
      best = t;
      bestValue = v;
    }
  }
  return best;
}

// Returns [{ t, h, high }] with t in minutes since 2000 (double), h in metres,
// for every extremum strictly inside (fromMinute, toMinute).
export function findExtrema(level, fromMinute, toMinute) {
  const out = [];
  let prevSign = 0;
  let flatStart = fromMinute;
  let hPrev = level.at(fromMinute);
  for (let m = fromMinute; m < toMinute; m++) {
    const hNext = level.at(m + 1);
    const d = hNext - hPrev;
    hPrev = hNext;
    const s = d > 0 ? 1 : d < 0 ? -1 : 0;
    if (s === 0) continue;
    if (prevSign !== 0 && s !== prevSign) {
      const high = prevSign > 0;
      // The turning point lies between the last grid point before the plateau
      // and the first one after it.
      let lo = flatStart - 1;
      const hi = m + 1;
      if (out.length > 0 && lo < out[out.length - 1].t) lo = out[out.length - 1].t;
      const t = goldenSection((x) => level.at(x), lo, hi, high);
      out.push({ t, h: level.at(t), high });
    }
    prevSign = s;
    flatStart = m + 1;
  }
  return out;
}
