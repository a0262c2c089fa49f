// Local midnight at Point Atkinson, in minutes since 2000 UTC.
//
// Pacific time with the daylight-saving rule in force since 2007 (second Sunday
// of March to first Sunday of November, changing at 02:00 local). The rule is
// written out here instead of read from the machine's time-zone database so
// that a tzdata update can never change the generated table.

import { EPOCH_MS } from "./waterlevel.mjs";

function nthSunday(year, month, n) {
  const firstDow = new Date(Date.UTC(year, month, 1)).getUTCDay();
  return 1 + ((7 - firstDow) % 7) + 7 * (n - 1);
}

// True when midnight at the start of the given day is daylight time. Both
// changes happen at 02:00, so the Sunday of the spring change starts in
// standard time and the Sunday of the autumn change in daylight time.
export function midnightIsDaylight(year, month, day) {
  const start = nthSunday(year, 2, 2);
  const end = nthSunday(year, 10, 1);
  const key = month * 100 + day;
  return key > 2 * 100 + start && key <= 10 * 100 + end;
}

// "YYYY-MM-DD" -> minutes since 2000 UTC of that day's local midnight.
export function localMidnightMinutes(isoDate) {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(isoDate);
  if (!m) throw new Error(`bad date "${isoDate}", expected YYYY-MM-DD`);
  const year = Number(m[1]);
  const month = Number(m[2]) - 1;
  const day = Number(m[3]);
  const probe = new Date(Date.UTC(year, month, day));
  if (probe.getUTCFullYear() !== year || probe.getUTCMonth() !== month || probe.getUTCDate() !== day) {
    throw new Error(`no such date "${isoDate}"`);
  }
  const offsetHours = midnightIsDaylight(year, month, day) ? 7 : 8;
  return (Date.UTC(year, month, day, offsetHours) - EPOCH_MS) / 60000;
}

// The day after an ISO date, as an ISO date.
export function nextDay(isoDate) {
  const [y, mo, d] = isoDate.split("-").map(Number);
  return new Date(Date.UTC(y, mo - 1, d + 1)).toISOString().slice(0, 10);
}
