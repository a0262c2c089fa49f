import { test } from "node:test";
import assert from "node:assert/strict";
import { localMidnightMinutes, midnightIsDaylight, nextDay } from "../lib/pacific.mjs";

test("local midnight is 07:00 UTC in summer and 08:00 UTC in winter", () => {
  assert.equal(localMidnightMinutes("2021-06-01"), 11264100); // 2021-06-01 07:00 UTC
  assert.equal(localMidnightMinutes("2036-01-01"), 18935040); // 2036-01-01 08:00 UTC
});

test("the days of the clock changes start in the old time", () => {
  assert.equal(midnightIsDaylight(2026, 2, 8), false); // second Sunday of March
  assert.equal(midnightIsDaylight(2026, 2, 9), true);
  assert.equal(midnightIsDaylight(2026, 10, 1), true); // first Sunday of November
  assert.equal(midnightIsDaylight(2026, 10, 2), false);
});

test("dates are checked", () => {
  assert.throws(() => localMidnightMinutes("2027-02-30"));
  assert.throws(() => localMidnightMinutes("2027-2-3"));
  assert.equal(nextDay("2035-12-31"), "2036-01-01");
});
