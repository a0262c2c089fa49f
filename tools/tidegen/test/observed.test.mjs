import { test } from "node:test";
import assert from "node:assert/strict";
import { parseObservedLevels } from "../lib/observed.mjs";

const header = (zone = "PST", datum = "CD") =>
  [
    "Station_Name,Point Atkinson, B.C.",
    "Station_Number,7795",
    `Datum,${datum}`,
    `Time_Zone,${zone}`,
    "SLEV=Observed Water Level",
    "Obs_date,SLEV(metres),ATMS,PSAL,TEMP",
  ].join("\r\n");

test("Pacific standard time is read as UTC minus eight hours all year", () => {
  const text = `${header()}\r\n2013/01/01 00:00,0.93,\r\n2013/01/01 01:00,-0.05,\r\n2013/07/01 00:00,4.5,\r\n`;
  assert.throws(() => parseObservedLevels(text), /not one hour after/);
  const ok = `${header()}\r\n2013/07/01 00:00,0.93,\r\n2013/07/01 01:00,-0.05,\r\n2013/07/01 02:00,4,\r\n`;
  const obs = parseObservedLevels(ok);
  // 2013-07-01 08:00 UTC, no daylight-saving hour in July.
  assert.equal(obs.samples[0].T, (Date.UTC(2013, 6, 1, 8) - Date.UTC(2000, 0, 1)) / 60000);
  assert.deepEqual(obs.samples.map((s) => s.level), [0.93, -0.05, 4]);
  assert.equal(obs.station, "Point Atkinson, B.C.");
  assert.equal(obs.number, "7795");
});

test("other clocks, datums and broken rows are refused with the reason", () => {
  const rows = "\r\n2013/07/01 00:00,1,\r\n2013/07/01 01:00,2,\r\n2013/07/01 02:00,3,\r\n";
  assert.throws(() => parseObservedLevels(header("PDT") + rows), /time zone "PDT"/);
  assert.throws(() => parseObservedLevels(header("PST", "MSL") + rows), /datum "MSL"/);
  assert.throws(() => parseObservedLevels(header() + rows + "2013/07/01 03:00,,\r\n"), /line 10: cannot read/);
  assert.throws(() => parseObservedLevels("Station_Name,x\r\n"), /no "Obs_date"/);
});
