// The tide text: one line per high or low water, "minutes<TAB>range", lines
// joined by LF with no LF after the last one. The range is written in metres
// from a whole number of centimetres, with no trailing zeros and no bare point.

export function formatRange(cm) {
  if (!Number.isInteger(cm)) throw new Error(`range ${cm} is not whole centimetres`);
  if (cm === 0) return "0";
  const sign = cm < 0 ? "-" : "";
  const abs = Math.abs(cm);
  const whole = Math.floor(abs / 100);
  const frac = abs % 100;
  if (frac === 0) return `${sign}${whole}`;
  const digits = frac % 10 === 0 ? String(frac / 10) : String(frac).padStart(2, "0");
  return `${sign}${whole}.${digits}`;
}

// rows: [{ T, rangeCm }]
export function formatTable(rows) {
  return rows.map((r) => `${r.T}\t${formatRange(r.rangeCm)}`).join("\n");
}

export function isoMinute(minutes) {
  return new Date(Date.UTC(2000, 0, 1) + minutes * 60000).toISOString().slice(0, 16).replace("T", " ");
}
