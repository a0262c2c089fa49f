#!/usr/bin/env node
// Predicts the Point Atkinson high and low waters and writes the tide text that
// the program compiles in, together with a report of every decision taken.
//
//   node generate.mjs                       the June 2021 to May 2027 table
//   node generate.mjs --from 2021-06-01 --to 2035-12-31 \
//        --out ../../data/point_atkinson_tides_2035.txt \
//        --report ../../data/tide_report_2035.txt
//
// Dates are local days at Point Atkinson. A table for a period starts with the
// first high or low water at or after local midnight of --from and ends two
// rows after local midnight following --to, so that every minute of --to still
// has a preceding row that is not the last one.
//
// Rows inside the published window (2021-06-01 07:02 UTC to 2027-05-28 14:21
// UTC) are always computed the same way, whatever the period, so a longer table
// agrees with the default one wherever they overlap.

import { readFileSync, writeFileSync } from "node:fs";
import { createHash } from "node:crypto";
import { basename, dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { WaterLevel } from "./lib/waterlevel.mjs";
import { loadStation } from "./lib/station.mjs";
import { LENIENT, mergeLenient, mergePair } from "./lib/merge.mjs";
import { findExtrema } from "./lib/extrema.mjs";
import { formatRange, formatTable, isoMinute } from "./lib/format.mjs";
import { localMidnightMinutes, nextDay } from "./lib/pacific.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const repoRoot = resolve(here, "..", "..");

const DAY = 1440;

// The published table: its first two and last two lines, the row of its only
// zero range with the ranges around it, its length and its envelope.
const PUBLISHED = {
  rows: 8438,
  anchors: [
    { row: 0, T: 11264102, rangeCm: -154 },
    { row: 1, T: 11264487, rangeCm: 25 },
    { row: 8436, T: 14413409, rangeCm: -156 },
    { row: 8437, T: 14413821, rangeCm: 35 },
  ],
  zeroRow: 7471,
  // Predicted counterpart of the published zero-range phase: the low water of
  // 2026-09-20 03:35 UTC.
  zeroLowT: (Date.UTC(2026, 8, 20, 3, 35) - Date.UTC(2000, 0, 1)) / 60000,
  zeroRangesCm: [-53, 0, -199], // rows 7470, 7471, 7472
  zeroPhaseMinutes: 50,
  minRangeCm: -465,
  maxRangeCm: 509,
  minGap: 50,
  maxGap: 1009,
};

// ---------------------------------------------------------------- arguments

function parseArgs(argv) {
  const args = { from: null, to: null, out: null, report: null };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${a} needs a value`);
      return argv[++i];
    };
    if (a === "--from") args.from = value();
    else if (a === "--to") args.to = value();
    else if (a === "--out") args.out = value();
    else if (a === "--report") args.report = value();
    else if (a === "--help" || a === "-h") {
      console.log("usage: node generate.mjs [--from YYYY-MM-DD --to YYYY-MM-DD] [--out FILE] [--report FILE]");
      process.exit(0);
    } else throw new Error(`unknown argument ${a}`);
  }
  if ((args.from === null) !== (args.to === null)) throw new Error("--from and --to go together");
  if (args.from === null) {
    args.out ??= join(repoRoot, "data", "point_atkinson_tides.txt");
    args.report ??= join(repoRoot, "data", "tide_report.txt");
  } else {
    if (args.out === null || args.report === null) throw new Error("a period needs --out and --report");
  }
  return args;
}

// ---------------------------------------------------------------- helpers

const fmtCm = (x) => x.toFixed(2);
const signed = (n) => (n > 0 ? `+${n}` : `${n}`);

function packageVersion(name) {
  return JSON.parse(readFileSync(join(here, "node_modules", name, "package.json"), "utf8")).version;
}

// Merges the pair with the smallest height difference among rows[lo..hi]
// (inclusive, pairs wholly inside) until `count` pairs are gone.
function mergeSmallest(rows, lo, hi, count, log, reason) {
  for (let n = 0; n < count; n++) {
    let best = -1;
    let bestDiff = Infinity;
    for (let i = lo; i + 1 <= hi; i++) {
      const diff = Math.abs(rows[i + 1].h - rows[i].h);
      // Removing a pair must not leave a phase longer than the published maximum.
      const gap = Math.round(rows[i + 2].t) - Math.round(rows[i - 1].t);
      if (gap > PUBLISHED.maxGap) continue;
      if (diff < bestDiff) {
        bestDiff = diff;
        best = i;
      }
    }
    if (best < 0) throw new Error(`no pair left to merge in ${reason}`);
    mergePair(rows, best, log, reason);
    hi -= 2;
  }
}

function nearestOfType(rows, T, high, within) {
  let best = -1;
  for (let i = 0; i < rows.length; i++) {
    if (rows[i].high !== high) continue;
    if (best < 0 || Math.abs(rows[i].t - T) < Math.abs(rows[best].t - T)) best = i;
  }
  if (best < 0 || Math.abs(rows[best].t - T) > within) {
    throw new Error(`no predicted ${high ? "high" : "low"} water within ${within} min of ${isoMinute(T)}`);
  }
  return best;
}

// ---------------------------------------------------------------- main

function main() {
  const args = parseArgs(process.argv.slice(2));
  const { station, mslM, used, dropped } = loadStation();

  const officialFirst = PUBLISHED.anchors[0].T;
  const officialLast = PUBLISHED.anchors[3].T;
  let periodStart;
  let periodEnd; // local midnight after --to
  if (args.from === null) {
    periodStart = officialFirst;
    periodEnd = officialLast;
  } else {
    periodStart = localMidnightMinutes(args.from);
    periodEnd = localMidnightMinutes(nextDay(args.to));
    if (periodEnd <= periodStart) throw new Error("--to must not be before --from");
  }
  const withOfficial = periodStart <= officialLast + DAY && periodEnd >= officialFirst - DAY;

  // Predict with a few days to spare on both sides, so the rows at the ends
  // have neighbours for merging and the last row has the height that closes it.
  let spanFrom = periodStart - 3 * DAY;
  let spanTo = periodEnd + 4 * DAY;
  if (withOfficial) {
    spanFrom = Math.min(spanFrom, officialFirst - 3 * DAY);
    spanTo = Math.max(spanTo, officialLast + 4 * DAY);
  }
  const level = new WaterLevel(used, spanFrom, spanTo);
  const rows = findExtrema(level, spanFrom, spanTo).map((e) => ({ ...e, pins: [] }));
  const rawCount = rows.length;

  const merges = [];
  const counts = {};
  let first = null;
  let zeroLow = null;
  let last = null;

  if (withOfficial) {
    first = rows[nearestOfType(rows, officialFirst, true, 60)];
    last = rows[nearestOfType(rows, officialLast, false, 60)];
    zeroLow = rows[nearestOfType(rows, PUBLISHED.zeroLowT, false, 30)];
    const iFirst = rows.indexOf(first);
    const iZero = rows.indexOf(zeroLow);
    const iLast = rows.indexOf(last);
    counts.rawOfficial = iLast - iFirst + 1;
    counts.rawBeforeZero = iZero - iFirst;
    counts.rawFromZero = iLast - iZero + 1;
    const excessBefore = counts.rawBeforeZero - PUBLISHED.zeroRow;
    const excessAfter = counts.rawFromZero - (PUBLISHED.rows - PUBLISHED.zeroRow);
    if (excessBefore < 0 || excessAfter < 0 || excessBefore % 2 || excessAfter % 2) {
      throw new Error(`cannot merge ${counts.rawBeforeZero} + ${counts.rawFromZero} predicted rows down to the published layout`);
    }
    // The pinned rows (the first two, the four around the zero range and the
    // last two) are never merged away; the pairs are taken from between them.
    // After: merge first, so the indices before stay valid.
    mergeSmallest(rows, iZero + 3, iLast - 2, excessAfter / 2, merges, "after the zero-range phase");
    mergeSmallest(rows, iFirst + 2, iZero - 2, excessBefore / 2, merges, "before the zero-range phase");
    counts.mergedBefore = excessBefore / 2;
    counts.mergedAfter = excessAfter / 2;
    // Outside the published window, only the insignificant.
    mergeLenient(rows, rows.indexOf(last) + 1, rows.length - 2, merges, "after the published window");
    mergeLenient(rows, 1, rows.indexOf(first) - 1, merges, "before the published window");
  } else {
    mergeLenient(rows, 1, rows.length - 2, merges, "whole period");
  }

  // Round: times to the minute, heights above chart datum to the centimetre.
  for (const r of rows) {
    r.T = Math.round(r.t);
    r.H = Math.round((mslM + r.h) * 100);
    r.rawT = r.T;
    r.rawH = r.H;
  }

  const pins = [];
  const accuracy = [];
  if (withOfficial) {
    pinOfficial(rows, first, zeroLow, last, pins, accuracy);
  }

  // Cut the table out of the predicted rows.
  let iStart;
  let iEnd;
  if (args.from === null) {
    iStart = rows.indexOf(first);
    iEnd = rows.indexOf(last);
  } else {
    iStart = rows.findIndex((r) => r.T >= periodStart);
    const iClose = rows.findIndex((r) => r.T >= periodEnd);
    if (iStart < 0 || iClose < 0 || iClose + 2 >= rows.length) throw new Error("period runs past the predicted span");
    iEnd = iClose + 1;
  }
  // The published closing height only belongs to a table that ends where the
  // published one does; a longer table continues with the prediction.
  if (withOfficial && rows[iEnd] === last) {
    const next = rows[iEnd + 1];
    const before = next.H;
    next.H = last.H + PUBLISHED.anchors[3].rangeCm;
    if (next.H !== before) {
      pins.push({ row: "after last", T: next.T, dT: 0, dH: next.H - before, why: "height closing the last row's published range" });
    }
  }

  const table = [];
  for (let i = iStart; i <= iEnd; i++) {
    table.push({ T: rows[i].T, rangeCm: rows[i + 1].H - rows[i].H, high: rows[i].high, row: rows[i] });
  }
  const text = formatTable(table);

  const official = args.from === null;
  const problems = validate(table, text, official, withOfficial ? { first, last, zeroLow, iStart } : null);
  if (problems.length) {
    for (const p of problems) console.error(`invalid: ${p}`);
    process.exit(1);
  }

  writeFileSync(args.out, text, { encoding: "ascii" });
  const report = buildReport({
    args, station, mslM, used, dropped, rawCount, counts, merges, pins, accuracy, table, text,
    spanFrom, spanTo, withOfficial, official,
  });
  writeFileSync(args.report, report, { encoding: "utf8" });
  process.stdout.write(report);
}

// ---------------------------------------------------------------- pins

function pinOfficial(rows, first, zeroLow, last, pins, accuracy) {
  const i0 = rows.indexOf(first);
  const iz = rows.indexOf(zeroLow);
  const iL = rows.indexOf(last);
  const rowOf = (i) => i - i0;

  // Accuracy at the published lines, as predicted before any pin.
  const at = [i0, i0 + 1, iL - 1, iL];
  PUBLISHED.anchors.forEach((a, k) => {
    const r = rows[at[k]];
    const predictedRange = rows[at[k] + 1].H - r.H;
    accuracy.push({
      row: a.row, publishedT: a.T, predictedT: r.T, dT: r.T - a.T,
      publishedRange: a.rangeCm, predictedRange, dRange: predictedRange - a.rangeCm,
    });
  });

  const setT = (i, T, why) => {
    const r = rows[i];
    if (r.T === T) return;
    pins.push({ row: rowOf(i), T, dT: T - r.T, dH: 0, why });
    r.T = T;
  };
  const setH = (i, H, why) => {
    const r = rows[i];
    if (r.H === H) return;
    pins.push({ row: rowOf(i) === PUBLISHED.rows ? "after last" : rowOf(i), T: r.T, dT: 0, dH: H - r.H, why });
    r.H = H;
  };

  // The first two and last two lines exactly as published. Heights are moved
  // from the inside out, so the rows next to them keep their ranges: row 2 and
  // row 8436 keep their heights.
  const [a0, a1, a2, a3] = PUBLISHED.anchors;
  setT(i0, a0.T, "published time of row 0");
  setT(i0 + 1, a1.T, "published time of row 1");
  setT(iL - 1, a2.T, "published time of row 8436");
  setT(iL, a3.T, "published time of row 8437");
  setH(i0 + 1, rows[i0 + 2].H - a1.rangeCm, "published range of row 1");
  setH(i0, rows[i0 + 1].H - a0.rangeCm, "published range of row 0");
  setH(iL, rows[iL - 1].H + a2.rangeCm, "published range of row 8436");

  // The zero-range phase: rows 7470 to 7473 take the heights that give the
  // published ranges with the least change (least squares over the four).
  const [r70, r71, r72] = PUBLISHED.zeroRangesCm;
  const offsets = [0, r70, r70 + r71, r70 + r71 + r72];
  const iz0 = iz - 1;
  let sum = 0;
  for (let k = 0; k < 4; k++) sum += rows[iz0 + k].H - offsets[k];
  const base = Math.round(sum / 4);
  for (let k = 0; k < 4; k++) setH(iz0 + k, base + offsets[k], "published ranges around the zero-range phase");
  // Its rising phase lasts 50 minutes, centred where the prediction has it.
  {
    const mid = Math.floor((rows[iz].T + rows[iz + 1].T) / 2);
    const half = PUBLISHED.zeroPhaseMinutes / 2;
    setT(iz, mid - half, "zero-range phase made 50 minutes");
    setT(iz + 1, mid + half, "zero-range phase made 50 minutes");
  }

  const pinnedHeights = new Set([i0, i0 + 1, i0 + 2, iz0, iz, iz + 1, iz + 2, iL - 1, iL]);

  // A retained wiggle shorter than 50 minutes is widened to 50 about its middle.
  for (let i = i0; i < iL; i++) {
    const gap = rows[i + 1].T - rows[i].T;
    if (gap >= PUBLISHED.minGap) continue;
    const mid = Math.floor((rows[i].T + rows[i + 1].T) / 2);
    const half = PUBLISHED.minGap / 2;
    setT(i, mid - half, "short phase widened to 50 minutes");
    setT(i + 1, mid + half, "short phase widened to 50 minutes");
  }

  // A phase that rounds to no change would read "0"; only row 7471 may. A rise
  // gets 1 cm and a fall -1 cm, by moving the height at its end.
  for (let i = i0; i < iL; i++) {
    if (i === iz) continue;
    if (rows[i + 1].H !== rows[i].H) continue;
    const end = i + 1;
    if (pinnedHeights.has(end)) throw new Error(`zero range at pinned row ${rowOf(i)}`);
    setH(end, rows[i].H + (rows[i].high ? -1 : 1), rows[i].high ? "sub-centimetre fall given -1 cm" : "sub-centimetre rise given 1 cm");
  }

  // Ranges beyond the published envelope are brought to its edge, half the
  // excess taken from each end, so both neighbouring phases shrink.
  for (let i = i0; i < iL; i++) {
    const range = rows[i + 1].H - rows[i].H;
    let excess = 0;
    if (range > PUBLISHED.maxRangeCm) excess = range - PUBLISHED.maxRangeCm;
    else if (range < PUBLISHED.minRangeCm) excess = range - PUBLISHED.minRangeCm;
    if (excess === 0) continue;
    const startFixed = pinnedHeights.has(i);
    const endFixed = pinnedHeights.has(i + 1);
    if (startFixed && endFixed) throw new Error(`range at pinned row ${rowOf(i)} outside the envelope`);
    let fromEnd = startFixed ? excess : endFixed ? 0 : Math.trunc(excess / 2) + (excess % 2);
    const fromStart = excess - fromEnd;
    const why = `range ${formatRange(range)} clamped to ${formatRange(range - excess)}`;
    if (fromStart) setH(i, rows[i].H + fromStart, why);
    if (fromEnd) setH(i + 1, rows[i + 1].H - fromEnd, why);
  }
}

// ---------------------------------------------------------------- checks

function validate(table, text, official, ctx) {
  const problems = [];
  if (!/^[\x00-\x7f]*$/.test(text)) problems.push("not ASCII");
  if (text.includes("\r")) problems.push("carriage return");
  if (text.endsWith("\n")) problems.push("final line feed");
  for (let i = 1; i < table.length; i++) {
    const gap = table[i].T - table[i - 1].T;
    if (gap <= 0) problems.push(`row ${i}: time does not increase`);
    if (gap < PUBLISHED.minGap) problems.push(`row ${i}: ${gap} minutes after the row before`);
    if (official && gap > PUBLISHED.maxGap) problems.push(`row ${i}: ${gap} minutes after the row before`);
    const prevRising = table[i - 1].rangeCm >= 0;
    const rising = table[i].rangeCm >= 0;
    if (prevRising === rising) problems.push(`row ${i}: rising and falling do not alternate`);
  }
  for (let i = 0; i < table.length; i++) {
    const r = table[i];
    if ((r.rangeCm < 0) !== r.high) problems.push(`row ${i}: range sign disagrees with ${r.high ? "high" : "low"} water`);
  }
  if (ctx) {
    // Rows of the published window: the published lines and the zero phase.
    const base = table.findIndex((r) => r.row === ctx.first);
    const zero = table.findIndex((r) => r.row === ctx.zeroLow);
    const lastRow = table.findIndex((r) => r.row === ctx.last);
    if (base >= 0) {
      for (const a of PUBLISHED.anchors) {
        const r = table[base + a.row];
        if (!r) continue;
        if (r.T !== a.T) problems.push(`row ${a.row}: time ${r.T}, published ${a.T}`);
        const isLastOfLonger = a.row === PUBLISHED.rows - 1 && base + a.row !== table.length - 1;
        if (!isLastOfLonger && r.rangeCm !== a.rangeCm) problems.push(`row ${a.row}: range ${r.rangeCm}, published ${a.rangeCm}`);
      }
      if (zero >= 0 && zero - base !== PUBLISHED.zeroRow) problems.push(`zero-range phase at row ${zero - base}`);
      if (lastRow >= 0 && lastRow - base !== PUBLISHED.rows - 1) problems.push(`last published row at row ${lastRow - base}`);
    }
    const lo = Math.max(base, 0);
    const hi = lastRow >= 0 ? lastRow : table.length - 1;
    let zeros = 0;
    for (let i = lo; i <= hi; i++) {
      const r = table[i].rangeCm;
      if (r === 0) zeros++;
      if (r < PUBLISHED.minRangeCm || r > PUBLISHED.maxRangeCm) {
        const isLastOfLonger = i === lastRow && lastRow !== table.length - 1;
        if (!isLastOfLonger) problems.push(`row ${i}: range ${formatRange(r)} outside the published envelope`);
      }
    }
    if (base >= 0 && lastRow >= 0 && zeros !== 1) problems.push(`${zeros} zero ranges in the published window`);
  }
  if (official) {
    if (table.length !== PUBLISHED.rows) problems.push(`${table.length} lines, not ${PUBLISHED.rows}`);
  }
  return problems;
}

// ---------------------------------------------------------------- report

function buildReport(o) {
  const L = [];
  const sha = createHash("sha256").update(o.text).digest("hex");
  const lines = o.table.length;
  const bytes = Buffer.byteLength(o.text, "ascii");
  L.push("Point Atkinson tide table: generator report");
  L.push("===========================================");
  L.push("");
  L.push(`Output:  ${basename(o.args.out)}`);
  L.push(`Period:  ${o.official ? "the published window, 2021-06-01 07:02 UTC to 2027-05-28 14:21 UTC" : `${o.args.from} to ${o.args.to}, local days at Point Atkinson`}`);
  L.push(`Lines:   ${lines}, ${bytes} bytes, SHA-256 ${sha}`);
  L.push(`First:   ${o.table[0].T}\t${formatRange(o.table[0].rangeCm)}   (${isoMinute(o.table[0].T)} UTC)`);
  const sl = o.table[lines - 2];
  const ll = o.table[lines - 1];
  L.push(`2nd-to-last: ${sl.T}\t${formatRange(sl.rangeCm)}   (${isoMinute(sl.T)} UTC)`);
  L.push(`Last:    ${ll.T}\t${formatRange(ll.rangeCm)}   (${isoMinute(ll.T)} UTC)`);
  L.push("");
  L.push("Source");
  L.push("------");
  L.push(`Station:       ${o.station.name} (${o.station.id}), ${o.station.source.name} id ${o.station.source.id}`);
  L.push(`               epoch of the analysis ${o.station.epoch?.start} to ${o.station.epoch?.end}`);
  L.push(`Packages:      @neaps/tide-database ${packageVersion("@neaps/tide-database")}, @neaps/tide-predictor ${packageVersion("@neaps/tide-predictor")} (package-lock.json)`);
  L.push(`Constituents:  ${o.used.length} used, ${o.dropped.length} dropped${o.dropped.length ? ` (${o.dropped.join(", ")})` : ""}`);
  const renamed = o.used.filter((c) => c.name !== c.modelName && c.name.toLowerCase() !== c.modelName.toLowerCase());
  L.push(`               ${o.used.map((c) => c.name).join(" ")}`);
  if (renamed.length) L.push(`               read by the predictor as: ${renamed.map((c) => `${c.name} -> ${c.modelName}`).join(", ")}`);
  L.push("Astronomy:     V and IHO nodal corrections (f, u) of the predictor, evaluated at every whole UTC hour,");
  L.push("               phase advanced at the constituent speed in between, drift and f interpolated linearly");
  L.push(`Datum:         heights above chart datum = mean sea level ${o.mslM.toFixed(3)} m + predicted level`);
  L.push("Extrema:       every sign change of the first difference on a 1-minute grid, plateaus carried over,");
  L.push("               refined by golden-section search to 0.0001 minute; times rounded to the minute,");
  L.push("               heights to the centimetre; each range is the difference of the rounded heights");
  L.push(`Attribution:   ${o.station.attribution}`);
  L.push("");
  L.push("Counts");
  L.push("------");
  L.push(`Predicted extrema in the span ${isoMinute(o.spanFrom)} to ${isoMinute(o.spanTo)} UTC: ${o.rawCount}`);
  if (o.withOfficial) {
    L.push(`Published window, predicted before merging: ${o.counts.rawOfficial} rows (${o.counts.rawBeforeZero} before the zero-range low, ${o.counts.rawFromZero} from it on)`);
    L.push(`Merged before the zero-range low: ${o.counts.mergedBefore} pairs; after it: ${o.counts.mergedAfter} pairs`);
    L.push(`Published window after merging: ${o.counts.rawOfficial - 2 * (o.counts.mergedBefore + o.counts.mergedAfter)} rows (published: ${PUBLISHED.rows})`);
  }
  const outside = o.merges.filter((m) => !m.reason.includes("zero-range")).length;
  L.push(`Merged outside the published window (under ${LENIENT.maxHeightDiffCm} cm or under ${LENIENT.minPhaseMinutes} minutes): ${outside} pairs`);
  L.push(`Lines written: ${lines}`);
  L.push("");
  L.push("Merged pairs (both extrema removed; height difference and duration before rounding)");
  L.push("------------");
  if (!o.merges.length) L.push("none");
  for (const m of o.merges) {
    L.push(`${isoMinute(Math.round(m.firstT))} UTC ${m.firstHigh ? "high" : "low "} and the next: ${fmtCm(m.heightDiffCm)} cm, ${m.minutes.toFixed(1)} min (${m.reason})`);
  }
  L.push("");
  if (o.withOfficial) {
    L.push("Accuracy at the published lines, before pinning");
    L.push("-----------------------------------------------");
    L.push("row    published           predicted           time    range");
    for (const a of o.accuracy) {
      L.push(`${String(a.row).padEnd(6)} ${String(a.publishedT)} ${formatRange(a.publishedRange).padEnd(9)} ${String(a.predictedT)} ${formatRange(a.predictedRange).padEnd(9)} ${(signed(a.dT) + " min").padEnd(7)} ${signed(a.dRange)} cm`);
    }
    L.push("");
    L.push("Pins (row of the table, time after the pin; change of time and of height above chart datum)");
    L.push("----");
    if (!o.pins.length) L.push("none");
    for (const p of o.pins) {
      const row = typeof p.row === "number" ? `row ${p.row}` : p.row;
      L.push(`${row.padEnd(11)} ${isoMinute(p.T)} UTC  time ${(signed(p.dT) + " min").padEnd(8)} height ${(signed(p.dH) + " cm").padEnd(7)} ${p.why}`);
    }
    L.push("");
  }
  L.push("Result");
  L.push("------");
  let minR = Infinity;
  let maxR = -Infinity;
  let minG = Infinity;
  let maxG = -Infinity;
  let zeros = 0;
  for (let i = 0; i < lines; i++) {
    const r = o.table[i].rangeCm;
    if (r === 0) zeros++;
    if (i < lines - 1) {
      minR = Math.min(minR, r);
      maxR = Math.max(maxR, r);
      const g = o.table[i + 1].T - o.table[i].T;
      minG = Math.min(minG, g);
      maxG = Math.max(maxG, g);
    }
  }
  L.push(`Ranges (all but the last line): ${formatRange(minR)} to ${formatRange(maxR)} m; "0" ranges: ${zeros}`);
  L.push(`Gaps between lines: ${minG} to ${maxG} minutes`);
  const pubEnd = PUBLISHED.anchors[3].T;
  const beyond = o.table.findIndex((r) => r.T > pubEnd);
  if (o.withOfficial && beyond > 0) {
    let bMinR = Infinity;
    let bMaxR = -Infinity;
    let bMinG = Infinity;
    let bMaxG = -Infinity;
    for (let i = beyond - 1; i < lines - 1; i++) {
      bMinR = Math.min(bMinR, o.table[i].rangeCm);
      bMaxR = Math.max(bMaxR, o.table[i].rangeCm);
      const g = o.table[i + 1].T - o.table[i].T;
      bMinG = Math.min(bMinG, g);
      bMaxG = Math.max(bMaxG, g);
    }
    L.push(`After the published window (from row ${beyond - 1}, ${lines - beyond + 1} lines): ranges ${formatRange(bMinR)} to ${formatRange(bMaxR)} m, gaps ${bMinG} to ${bMaxG} minutes, nothing pinned`);
    L.push(`Rows 0 to ${PUBLISHED.rows - 2} are those of the published-window table; row ${PUBLISHED.rows - 1} keeps its time and height but closes with the predicted next high water`);
  }
  L.push("Times strictly increase; rising and falling alternate strictly; ASCII, LF, no final LF.");
  return L.join("\n") + "\n";
}

try {
  main();
} catch (e) {
  console.error(`tidegen: ${e.message}`);
  process.exit(1);
}
