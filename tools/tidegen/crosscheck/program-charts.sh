#!/usr/bin/env bash
# Writes program_charts.tsv to standard output: the program's own chart
# selection (core/ with the local time it uses, compiled with print_charts.cpp) at the instants of
# sampleInstants.mjs in the default tide table. The chart-rule test holds the
# JavaScript rule to these numbers; check-regenerates.sh checks the file is current.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
table="$root/data/point_atkinson_tides.txt"
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
c++ -std=c++20 -O1 -I"$root/core" -I"$root/localtime" "$here/print_charts.cpp" "$root"/core/*.cpp \
  "$root"/localtime/*.cpp -o "$bin/print_charts"
echo "# CHART # of the program's NumberChartCanada on data/point_atkinson_tides.txt at the"
echo "# instants of sampleInstants.mjs; written by program-charts.sh, do not edit."
node "$here/sampleInstants.mjs" "$table" | "$bin/print_charts" "$table"
