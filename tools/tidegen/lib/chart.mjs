// The atlas rule: the CHART # for a tide phase's signed range and the time
// elapsed since the high or low water that began it, and the chart for an
// instant from a table of high and low waters. Written to give the same
// numbers as the program's own chart selection.

// Range groups, by direction and size. The medium/small boundary is 1.2 m for a
// rising tide and 1.5 m for a falling one; every comparison is strict.
export const GROUPS = ["rising large", "rising medium", "rising small", "falling large", "falling medium", "falling small"];

export function chartGroup(range) {
  if (range < 0.0) {
    const size = -range;
    return size > 2.4 ? 3 : size > 1.5 ? 4 : 5;
  }
  return range > 2.4 ? 0 : range > 1.2 ? 1 : 2;
}

// "large", "medium" or "small", whatever the direction.
export function sizeOfRange(range) {
  return ["large", "medium", "small"][chartGroup(range) % 3];
}

// Bands of elapsed time, one hour wide and centred on whole hours, the first
// only half an hour: 0..7. Hours as a double against x.5, strict less-than.
export function band(minutes) {
  const hours = minutes / 60.0;
  const upper = [0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5];
  for (let i = 0; i < upper.length; i++) if (hours < upper[i]) return i;
  return 7;
}

// CHART # by band (rows) and group (columns); groups with fewer charts than
// bands keep their last chart.
const CHARTS = [
  [1, 9, 16, 22, 30, 37],
  [2, 10, 17, 23, 31, 38],
  [3, 11, 18, 24, 32, 39],
  [4, 12, 19, 25, 33, 40],
  [5, 13, 20, 26, 34, 41],
  [6, 14, 21, 27, 35, 42],
  [7, 15, 21, 28, 36, 43],
  [8, 15, 21, 29, 36, 43],
];

export function whichChart(range, minutes) {
  return CHARTS[band(minutes)][chartGroup(range)];
}

// rows: [{ T, range }] in time order (T whole minutes since 2000, range in
// metres). Index of the last row at or before `minute` among rows 0 to n - 2,
// or -1: the last row only closes the phase before it.
export function precedingRow(rows, minute) {
  const last = rows.length - 1;
  if (last < 1) return -1;
  if (minute < rows[0].T || minute > rows[last - 1].T) return -1;
  let lo = 0;
  let hi = last;
  while (hi - lo > 1) {
    const mid = (lo + hi) >> 1;
    if (rows[mid].T === minute) return mid;
    if (minute < rows[mid].T) hi = mid;
    else lo = mid;
  }
  return lo;
}

// CHART # at `minute`, or -1 outside the table.
export function chartAt(rows, minute) {
  const i = precedingRow(rows, minute);
  return i < 0 ? -1 : whichChart(rows[i].range, minute - rows[i].T);
}

// Rows of a tide text ("minutes<TAB>range" lines).
export function parseTideText(text) {
  return text.split("\n").map((line, i) => {
    const [T, range] = line.split("\t");
    if (range === undefined) throw new Error(`tide text line ${i + 1} has no TAB`);
    return { T: Number(T), range: Number(range) };
  });
}
