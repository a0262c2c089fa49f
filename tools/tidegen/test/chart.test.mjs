import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { chartAt, chartGroup, parseTideText, precedingRow, sizeOfRange, whichChart } from "../lib/chart.mjs";
import { sampleInstants } from "./fixtures/sampleInstants.mjs";

const dataDir = new URL("../../../data/", import.meta.url);
const table = parseTideText(readFileSync(new URL("point_atkinson_tides.txt", dataDir), "utf8"));

test("every band boundary in every group gives the atlas chart", () => {
  const groups = [
    [2.41, [1, 2, 3, 4, 5, 6, 7, 8]],
    [5.09, [1, 2, 3, 4, 5, 6, 7, 8]],
    [2.4, [9, 10, 11, 12, 13, 14, 15, 15]],
    [1.21, [9, 10, 11, 12, 13, 14, 15, 15]],
    [1.2, [16, 17, 18, 19, 20, 21, 21, 21]],
    [0, [16, 17, 18, 19, 20, 21, 21, 21]],
    [-2.41, [22, 23, 24, 25, 26, 27, 28, 29]],
    [-4.65, [22, 23, 24, 25, 26, 27, 28, 29]],
    [-2.4, [30, 31, 32, 33, 34, 35, 36, 36]],
    [-1.51, [30, 31, 32, 33, 34, 35, 36, 36]],
    [-1.5, [37, 38, 39, 40, 41, 42, 43, 43]],
    [-0.01, [37, 38, 39, 40, 41, 42, 43, 43]],
  ];
  for (const [range, charts] of groups) {
    assert.equal(whichChart(range, 0), charts[0], `${range} at 0`);
    assert.equal(whichChart(range, -5), charts[0], `${range} at -5`);
    for (let b = 1; b < 8; b++) {
      const bound = 30 + 60 * (b - 1);
      assert.equal(whichChart(range, bound - 1), charts[b - 1], `${range} at ${bound - 1}`);
      assert.equal(whichChart(range, bound), charts[b], `${range} at ${bound}`);
    }
    assert.equal(whichChart(range, 2000), charts[7], `${range} at 2000`);
  }
});

test("ranges read from the tide text fall in the same groups as their text says", () => {
  const rows = parseTideText("1\t2.4\n2\t-1.5\n3\t1.2\n4\t-2.4\n5\t0");
  assert.deepEqual(rows.map((r) => chartGroup(r.range)), [1, 5, 2, 4, 2]);
  assert.deepEqual(rows.map((r) => sizeOfRange(r.range)), ["medium", "small", "small", "medium", "small"]);
  assert.deepEqual(
    [240, -150, 120, -240].map((cm) => chartGroup(cm / 100)),
    [1, 5, 2, 4],
    "centimetres divided by 100 are the same doubles as the text",
  );
});

test("the worked examples of the default table", () => {
  const cases = [
    [11264101, -1], [11264102, 30], [11264131, 30], [11264132, 31], [11264192, 32],
    [11264487, 16], [11264547, 17], [14413409, 30], [14413410, -1], [14413821, -1],
  ];
  for (const [minute, chart] of cases) assert.equal(chartAt(table, minute), chart, `minute ${minute}`);
  assert.equal(table[7471].range, 0);
  assert.equal(chartAt(table, table[7471].T), 16, "the zero-range phase is rising, small");
  assert.equal(precedingRow(table, table[4000].T), 4000);
});

test("agrees with the program's chart selection at every sampled instant", () => {
  const expected = readFileSync(new URL("fixtures/program_charts.tsv", import.meta.url), "utf8")
    .split("\n")
    .filter((l) => l && !l.startsWith("#"))
    .map((l) => l.split("\t").map(Number));
  assert.deepEqual(expected.map(([m]) => m), sampleInstants(table), "the fixture covers the sampled instants");
  const charts = new Set(expected.map(([, c]) => c));
  assert.equal(charts.size, 44, "all 43 charts and -1 are among the samples");
  for (const [minute, chart] of expected) assert.equal(chartAt(table, minute), chart, `minute ${minute}`);
});
