// The observed hourly water levels of a Canadian tide gauge export (DFO/MEDS
// "wlev" CSV): a few "Key,value" header lines, a column heading starting with
// "Obs_date", then "YYYY/MM/DD HH:MM,level,..." rows with CRLF line ends.
// Levels are metres above chart datum. Times are in the zone the header names;
// only standard time, without daylight saving, is accepted.

import { EPOCH_MS } from "./waterlevel.mjs";

const ZONE_HOURS_BEHIND_UTC = { PST: 8, UTC: 0, GMT: 0 };

// Returns { station, datum, zone, samples: [{ T, level }] } with T in whole
// minutes since 2000 UTC, every sample one hour after the one before.
export function parseObservedLevels(text) {
  const lines = text.split(/\r?\n/);
  const header = {};
  let i = 0;
  for (; i < lines.length && !lines[i].startsWith("Obs_date"); i++) {
    const comma = lines[i].indexOf(",");
    if (comma > 0) header[lines[i].slice(0, comma)] = lines[i].slice(comma + 1);
  }
  if (i === lines.length) throw new Error('no "Obs_date" column heading');
  const zone = header.Time_Zone;
  if (!(zone in ZONE_HOURS_BEHIND_UTC)) throw new Error(`time zone "${zone}" is not a fixed standard time`);
  if (header.Datum !== "CD") throw new Error(`datum "${header.Datum}" is not chart datum`);
  const behind = ZONE_HOURS_BEHIND_UTC[zone];
  const samples = [];
  for (i++; i < lines.length; i++) {
    const line = lines[i];
    if (line === "") continue;
    const m = /^(\d{4})\/(\d{2})\/(\d{2}) (\d{2}):(\d{2}),(-?\d+(?:\.\d+)?),/.exec(line);
    if (!m) throw new Error(`line ${i + 1}: cannot read "${line}"`);
    const [y, mo, d, h, mi] = m.slice(1, 6).map(Number);
    const T = (Date.UTC(y, mo - 1, d, h + behind, mi) - EPOCH_MS) / 60000;
    if (samples.length && T !== samples[samples.length - 1].T + 60) {
      throw new Error(`line ${i + 1}: not one hour after the line before`);
    }
    samples.push({ T, level: Number(m[6]) });
  }
  if (samples.length < 3) throw new Error("fewer than three observations");
  return { station: header.Station_Name, number: header.Station_Number, datum: header.Datum, zone, samples };
}
