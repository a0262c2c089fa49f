#!/usr/bin/env bash
# Reinstalls the pinned packages, reruns the generator for both committed
# tables and the accuracy report against the 2013 observations, asks the
# program's chart selection again for the numbers the chart-rule test expects,
# and fails unless every file comes out byte for byte as committed.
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
bash crosscheck/program-charts.sh >"$out/program_charts.tsv"

status=0
for f in $data/point_atkinson_tides.txt $data/tide_report.txt $data/point_atkinson_tides_2035.txt \
  $data/tide_report_2035.txt $data/accuracy_report.txt crosscheck/program_charts.tsv; do
  if cmp "$out/$(basename "$f")" "$f"; then
    echo "regenerated ${f#../../}: identical"
  else
    echo "regenerated ${f#../../}: DIFFERS from the committed file" >&2
    status=1
  fi
done
# The README quotes the report's headline figure.
agreement=$(sed -n 's/^hourly chart agreement: \([0-9.]*\) %$/\1/p' "$data/accuracy_report.txt")
if ! grep -q "agrees in $agreement %" ../../README.md; then
  echo "README.md does not quote the hourly chart agreement of $agreement %" >&2
  status=1
fi
exit $status
