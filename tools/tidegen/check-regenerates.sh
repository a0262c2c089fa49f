#!/usr/bin/env bash
# Reinstalls the pinned packages, reruns the generator for both committed
# tables and the accuracy report against the 2013 observations, and fails
# unless every file comes out byte for byte as committed.
set -euo pipefail
cd "$(dirname "$0")"
data=../../data

npm ci --no-audit --no-fund --loglevel=error >/dev/null
npm test --silent

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
node generate.mjs --out "$out/point_atkinson_tides.txt" --report "$out/tide_report.txt" >/dev/null
node generate.mjs --from 2021-06-01 --to 2035-12-31 \
  --out "$out/point_atkinson_tides_2035.txt" --report "$out/tide_report_2035.txt" >/dev/null
node validate.mjs --out "$out/accuracy_report.txt" >/dev/null

status=0
for f in point_atkinson_tides.txt tide_report.txt point_atkinson_tides_2035.txt tide_report_2035.txt accuracy_report.txt; do
  if cmp "$out/$f" "$data/$f"; then
    echo "regenerated data/$f: identical"
  else
    echo "regenerated data/$f: DIFFERS from the committed file" >&2
    status=1
  fi
done
exit $status
