#!/usr/bin/env node
// Measures the predicted tide tables against what the tide really did: predicts
// 2013 at Point Atkinson with the constants and method that made the tables,
// finds the high and low waters in the observed hourly levels of that year,
// and writes how far apart they are, in times, ranges and chart numbers.
//
//   node validate.mjs                 writes ../../data/accuracy_report.txt
//   node validate.mjs --out FILE [--observed CSV]

import { readFileSync, renameSync, writeFileSync } from "node:fs";
import { createHash } from "node:crypto";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { loadStation } from "./lib/station.mjs";
import { predictedExtrema, tableRows } from "./lib/prediction.mjs";
import { parseObservedLevels } from "./lib/observed.mjs";
import { hourlyExtrema, MIN_SEPARATION_MINUTES, NOISE_M } from "./lib/hourlyExtrema.mjs";
import { dailyTallies, extremumDifferences, hourlyCharts, poolDays, summarize } from "./lib/accuracy.mjs";
import { EPOCH_MS } from "./lib/waterlevel.mjs";
import { isoMinute } from "./lib/format.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const repoRoot = resolve(here, "..", "..");
const OBSERVED = join(here, "observed", "wlev_7795_31-Dec-2012_02-Jan-2014.csv");
const OBSERVED_README = join(here, "observed", "README.md");

const YEAR = 2013;
const PST_HOURS_BEHIND_UTC = 8;
// A day is stormy when the weather moved the water this far from the
// prediction at some hour of it (after the year's mean offset is taken off).
const STORMY_M = 0.3;
const WEATHER_BANDS = [0, 0.2, 0.3, 0.4, 0.6, Infinity];

function parseArgs(argv) {
  const args = { out: join(repoRoot, "data", "accuracy_report.txt"), observed: OBSERVED };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${a} needs a value`);
      return argv[++i];
    };
    if (a === "--out") args.out = value();
    else if (a === "--observed") args.observed = value();
    else if (a === "--help" || a === "-h") {
      console.log("usage: node validate.mjs [--out FILE] [--observed CSV]");
      process.exit(0);
    } else throw new Error(`unknown argument ${a}`);
  }
  return args;
}

const minutesOf = (ms) => (ms - EPOCH_MS) / 60000;
const pct = (part, whole) => `${((100 * part) / whole).toFixed(1)} %`;
const cm = (m) => Math.round(m * 100);

// The hours of the year in Pacific standard time, the observations' own clock.
function hoursOfYear() {
  const from = minutesOf(Date.UTC(YEAR, 0, 1, PST_HOURS_BEHIND_UTC));
  const to = minutesOf(Date.UTC(YEAR + 1, 0, 1, PST_HOURS_BEHIND_UTC));
  const hours = [];
  for (let T = from; T < to; T += 60) hours.push(T);
  const days = [];
  for (let T = from; T < to; T += 1440) days.push({ from: T, to: T + 1440 });
  return { from, to, hours, days };
}

function compare(predictedRows, predictedTable, observedRows, year) {
  const diffs = extremumDifferences(predictedRows, observedRows, year.from, year.to);
  const charts = hourlyCharts(predictedTable, tableRows(observedRows), year.hours);
  return { diffs, charts };
}

function main() {
  const args = parseArgs(process.argv.slice(2));
  const csv = readFileSync(args.observed);
  const sha = createHash("sha256").update(csv).digest("hex");
  const observed = parseObservedLevels(csv.toString("latin1"));
  const samples = observed.samples;
  const year = hoursOfYear();
  if (samples[0].T > year.from - 1440 || samples[samples.length - 1].T < year.to + 1440) {
    throw new Error(`the observations do not cover ${YEAR} with a day to spare`);
  }

  const station = loadStation();
  const span = { from: samples[0].T - 3 * 1440, to: samples[samples.length - 1].T + 3 * 1440 };
  const predicted = predictedExtrema(station, span.from, span.to);
  const predictedTable = tableRows(predicted.rows);
  const predictedLevel = (T) => station.mslM + predicted.level.at(T);

  // The observations' high and low waters.
  const found = hourlyExtrema(samples);
  const real = compare(predicted.rows, predictedTable, found.rows, year);

  // The same method on the prediction itself, sampled at the same hours and
  // rounded to the centimetre like the gauge: what the method alone costs.
  const synthetic = samples.map((s) => ({ T: s.T, level: Math.round(predictedLevel(s.T) * 100) / 100 }));
  const check = hourlyExtrema(synthetic);
  const floor = compare(predicted.rows, predictedTable, check.rows, year);

  // Weather: observed minus predicted at each hour, less the year's mean.
  const levelAt = new Map(samples.map((s) => [s.T, s.level]));
  const residual = (T) => levelAt.get(T) - predictedLevel(T);
  let sum = 0;
  for (const T of year.hours) sum += residual(T);
  const offsetM = sum / year.hours.length;
  const daily = dailyTallies(real.charts.perHour, year.days, residual, offsetM);
  const calm = poolDays(daily, 0, STORMY_M);
  const stormy = poolDays(daily, STORMY_M, Infinity);

  const report = buildReport({
    args, sha, observed, station, predicted, found, check, real, floor, offsetM, daily, calm, stormy, year,
  });
  const tmp = `${args.out}.tmp`;
  writeFileSync(tmp, report, { encoding: "utf8" });
  renameSync(tmp, args.out);
  process.stdout.write(report);
}

function statLine(label, s, unit) {
  if (!s.n) return `${label.padEnd(22)} none`;
  return `${label.padEnd(22)} ${String(s.n).padStart(5)}  ${String(s.median).padStart(6)} ${String(s.p90).padStart(6)} ${String(s.max).padStart(6)}  ${String(s.signedMedian).padStart(8)} ${unit}`;
}

function chartLine(label, t) {
  return `${label.padEnd(22)} ${String(t.hours).padStart(5)}  ${pct(t.same, t.hours).padStart(8)}  ${pct(t.withinBand, t.hours).padStart(8)}`;
}

function buildReport(o) {
  const L = [];
  const r = o.real;
  const t = r.diffs.timing;
  const g = r.diffs.range;
  const timingAll = summarize(t.all);
  const rangeAll = summarize(g.all);
  L.push(`Point Atkinson: predicted tide table against observed water levels, ${YEAR}`);
  L.push("=".repeat(L[0].length));
  L.push("");
  L.push(`hourly chart agreement: ${(100 * r.charts.all.same / r.charts.all.hours).toFixed(1)} %`);
  L.push(`hourly chart within one band: ${(100 * r.charts.all.withinBand / r.charts.all.hours).toFixed(1)} %`);
  L.push(`high and low water times, observed minus predicted: half within ${timingAll.median} min, 90 % within ${timingAll.p90} min`);
  L.push(`tide ranges, observed minus predicted: half within ${rangeAll.median} cm, 90 % within ${rangeAll.p90} cm`);
  L.push(`chart agreement on calm days: ${pct(o.calm.same, o.calm.hours)}; on stormy days: ${pct(o.stormy.same, o.stormy.hours)}`);
  L.push(`chart agreement by tide: large ${pct(r.charts.bySize.large.same, r.charts.bySize.large.hours)}, medium ${pct(r.charts.bySize.medium.same, r.charts.bySize.medium.hours)}, small ${pct(r.charts.bySize.small.same, r.charts.bySize.small.hours)}`);
  L.push(`observed water levels: Fisheries and Oceans Canada, Canadian tide gauge station ${o.observed.number} ${o.observed.station}`);
  L.push("");
  L.push("Data");
  L.push("----");
  L.push(`Observed:    hourly water levels at ${o.observed.station} (station ${o.observed.number}), metres above chart datum,`);
  L.push(`             as recorded by the Canadian tide gauge network, Fisheries and Oceans Canada (public record).`);
  L.push(`             Copy from the public repository SalishSeaCast/SalishSeaNowcast,`);
  L.push(`             tidal_predictions/${o.args.observed.split("/").pop()}, SHA-256 ${o.sha}.`);
  L.push(`             ${o.observed.samples.length} hours, ${isoMinute(o.observed.samples[0].T)} to ${isoMinute(o.observed.samples[o.observed.samples.length - 1].T)} UTC, no gaps.`);
  L.push(`Clock:       the file's times are Pacific standard time all year (UTC - 8 h) and are read as such;`);
  L.push(`             the prediction runs in UTC. "${YEAR}" below is ${isoMinute(o.year.from)} to ${isoMinute(o.year.to)} UTC, the`);
  L.push(`             year in Pacific standard time: ${o.year.hours.length} hours, ${o.year.days.length} days.`);
  L.push(`Datum:       both heights above chart datum: prediction = mean sea level ${o.station.mslM.toFixed(3)} m + predicted level.`);
  L.push(`             The ${YEAR} observations lie on average ${cm(o.offsetM)} cm from the prediction; a constant offset changes`);
  L.push(`             no range and so no chart.`);
  L.push(`Predicted:   the harmonic constants and method of the tide tables (tools/tidegen, as for rows outside`);
  L.push(`             the published window): ${o.station.used.length} constituents of ${o.station.station.name} (${o.station.station.source.name}),`);
  L.push(`             every extremum on a one-minute grid, pairs under 0.5 cm or 50 minutes merged`);
  L.push(`             (${o.predicted.merges.length} in the span), times to the minute, heights to the centimetre. Nothing here is`);
  L.push(`             fitted or tuned to the observations. The constants come from an analysis of the years`);
  L.push(`             ${o.station.station.epoch?.start?.slice(0, 4)} to ${o.station.station.epoch?.end?.slice(0, 4)}, which include ${YEAR}: read the figures as the skill of the`);
  L.push(`             constants on a year they know, an upper bound for a year they do not.`);
  L.push("");
  L.push("How the observed high and low waters are found");
  L.push("----------------------------------------------");
  L.push("A natural cubic spline through the hourly levels; its highs and lows are found as the prediction's");
  L.push("are (sign changes on a one-minute grid, golden-section refinement); then, smallest first, every");
  L.push(`neighbouring high-low pair under ${cm(NOISE_M)} cm apart in height or ${MIN_SEPARATION_MINUTES} minutes apart in time is removed as`);
  L.push(`noise (${o.found.noisePairs} pairs in the observations). Times are rounded to the minute, heights to the centimetre.`);
  const ft = summarize(o.floor.diffs.timing.all);
  const fr = summarize(o.floor.diffs.range.all);
  L.push("Check on the prediction itself, sampled at the same hours and rounded to the centimetre:");
  L.push(`  ${o.floor.diffs.considered - o.floor.diffs.unmatched} of ${o.floor.diffs.considered} predicted extrema of ${YEAR} recovered; times within ${ft.median} min (median), ${ft.p90} min (90 %),`);
  L.push(`  ${ft.max} min (max); ranges within ${fr.median} cm (median), ${fr.p90} cm (90 %), ${fr.max} cm (max);`);
  L.push(`  hourly chart agreement ${pct(o.floor.charts.all.same, o.floor.charts.all.hours)}, within one band ${pct(o.floor.charts.all.withinBand, o.floor.charts.all.hours)}. This is the most the method`);
  L.push("  allows: the rest of the disagreement below is the water's, not the method's.");
  L.push("");
  L.push("High and low waters, observed minus predicted");
  L.push("---------------------------------------------");
  L.push(`Each predicted high or low water of ${YEAR} is paired with the nearest observed one of the same kind`);
  L.push(`within 3 hours (${r.diffs.considered - r.diffs.unmatched} of ${r.diffs.considered} paired). A phase's range is the next extremum's height`);
  L.push(`minus this one's; it is compared when both ends are paired (${r.diffs.phaseUnmatched} phases are not).`);
  L.push("Groups by the predicted phase that the extremum begins: large, medium, small as in the atlas rule");
  L.push("(rising: over 2.4 m, over 1.2 m, up to 1.2 m; falling: over 2.4 m, over 1.5 m, up to 1.5 m).");
  L.push("Absolute differences: median, 90th percentile (nearest rank) and maximum; then the signed median.");
  L.push("");
  L.push(`Timing (minutes)           n  median    90 %    max    signed`);
  for (const k of ["all", "high", "low", "large", "medium", "small"]) {
    L.push(statLine(k === "all" ? "all extrema" : k === "high" || k === "low" ? `${k} waters` : `${k} tides`, summarize(t[k]), "min"));
  }
  L.push("");
  L.push(`Range (centimetres)        n  median    90 %    max    signed`);
  for (const k of ["all", "high", "low", "large", "medium", "small"]) {
    L.push(statLine(k === "all" ? "all phases" : k === "high" || k === "low" ? `falls from ${k === "high" ? "highs" : "lows"}`.replace("falls from lows", "rises from lows") : `${k} tides`, summarize(g[k]), "cm"));
  }
  L.push("");
  L.push("Chart number every hour");
  L.push("-----------------------");
  L.push(`At every hour of ${YEAR} the chart from the predicted table against the chart from the observed high`);
  L.push("and low waters, both by the atlas rule. Within one band: the observed chart is the predicted chart");
  L.push("of that hour, the hour before or the hour after (one band early or late, across slack water too).");
  L.push("Groups by the predicted phase in progress.");
  L.push("");
  L.push(`                       hours     agree  within 1`);
  L.push(chartLine("all hours", r.charts.all));
  for (const k of ["large", "medium", "small"]) L.push(chartLine(`${k} tides`, r.charts.bySize[k]));
  const dis = r.charts.disagreements.group + r.charts.disagreements.band;
  L.push("");
  L.push(`Of the ${dis} hours that disagree, ${r.charts.disagreements.band} have the same range group but another band (a high or low water`);
  L.push(`early or late) and ${r.charts.disagreements.group} another group (the range on the other side of a boundary, or the hour on the`);
  L.push("other side of slack water).");
  L.push("");
  L.push("Weather");
  L.push("-------");
  L.push(`Each day is rated by its largest |observed - predicted| over its 24 hours, less the year's mean`);
  L.push(`offset of ${cm(o.offsetM)} cm: what wind and air pressure added to the tide. Stormy: ${cm(STORMY_M)} cm or more.`);
  L.push("");
  L.push(`                  days   hours     agree  within 1`);
  const wline = (label, p) => `${label.padEnd(16)} ${String(p.days).padStart(5)}  ${String(p.hours).padStart(6)}  ${p.hours ? pct(p.same, p.hours).padStart(8) : "       -"}  ${p.hours ? pct(p.withinBand, p.hours).padStart(8) : "       -"}`;
  L.push(wline(`calm (< ${cm(STORMY_M)} cm)`, o.calm));
  L.push(wline(`stormy (>= ${cm(STORMY_M)})`, o.stormy));
  L.push("by the day's largest departure:");
  for (let i = 0; i + 1 < WEATHER_BANDS.length; i++) {
    const lo = WEATHER_BANDS[i];
    const hi = WEATHER_BANDS[i + 1];
    const label = hi === Infinity ? `  ${cm(lo)} cm and more` : `  ${cm(lo)} to ${cm(hi)} cm`;
    L.push(wline(label, poolDays(o.daily, lo, hi)));
  }
  L.push("");
  L.push("The weather's share is what no tide table can foresee: the gap between the calm and the stormy");
  L.push("rows. The rest of the disagreement is the tide's own, left over by the harmonic constants.");
  return L.join("\n") + "\n";
}

try {
  main();
} catch (e) {
  console.error(`validate: ${e.message}`);
  process.exit(1);
}
