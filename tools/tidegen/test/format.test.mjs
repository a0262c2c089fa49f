import { test } from "node:test";
import assert from "node:assert/strict";
import { formatRange, formatTable } from "../lib/format.mjs";

test("ranges are written without spare zeros", () => {
  assert.equal(formatRange(0), "0");
  assert.equal(formatRange(400), "4");
  assert.equal(formatRange(-210), "-2.1");
  assert.equal(formatRange(-154), "-1.54");
  assert.equal(formatRange(5), "0.05");
  assert.equal(formatRange(-5), "-0.05");
  assert.equal(formatRange(-1), "-0.01");
  assert.equal(formatRange(509), "5.09");
  assert.equal(formatRange(-465), "-4.65");
});

test("fractions of a centimetre are refused", () => {
  assert.throws(() => formatRange(1.5));
});

test("lines are joined by LF with none after the last", () => {
  assert.equal(formatTable([{ T: 11264102, rangeCm: -154 }, { T: 11264487, rangeCm: 25 }]), "11264102\t-1.54\n11264487\t0.25");
});
