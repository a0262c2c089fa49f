#!/usr/bin/env bash
# Unpacks the package scripts/package.sh wrote into a fresh root and asks its
# program, on the command line and without a display, for chart numbers in
# 2030: each must be the one the long-life tide text gives at that instant.
#   check-package-2030.sh <package.deb> <long-life tide text> <chart_from_tide_text>
set -euo pipefail
deb=$1 text=$2 oracle=$3
[ -f "$deb" ] || { echo "no package at $deb: run scripts/package.sh" >&2; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/korvale-current

# Past the published table's end (2027-05-28) and across the year, one at a clock change.
for when in 2030-01-01T00:00Z 2030-03-10T10:30Z 2030-07-15T12:00Z 2030-12-31T23:59Z; do
  seconds=$(date -u -d "${when%Z}" +%s)
  minutes=$(((seconds - 946684800) / 60))
  expected=$("$oracle" "$text" "$minutes")
  [ "$expected" -ge 1 ] && [ "$expected" -le 43 ] || { echo "$text gives $expected at $when" >&2; exit 1; }
  got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$program" --chart "$when")
  [ "$got" = "$expected" ] || { echo "installed program at $when: '$got', the long-life table: $expected" >&2; exit 1; }
  echo "$when: chart $got"
done
echo "package: ok, chart numbers in 2030"
