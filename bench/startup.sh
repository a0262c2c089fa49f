#!/usr/bin/env bash
# Start-up against its floors, run by hand (never a timed test): the time from
# process start to the main window mapped, and the peak resident memory
# (VmHWM) half a second after mapping, of korvale-current and of two floors:
# an empty Qt Widgets QMainWindow of 1000 x 520, and a window of the same
# widgets as the main window showing texts and numbers baked in
# (startup/PrecomputedWindow.cpp). Against the first, the ratio is of all the
# program shows; against the second, of the work it does itself to show it.
# Runs alternate between the three programs on a virtual display (Xvfb) with
# openbox; the ratios are of the medians.
#
# usage: bench/startup.sh [BUILD_FOLDER] [ROUNDS]
#   BUILD_FOLDER defaults to build/bench, configured as Release when missing;
#   ROUNDS defaults to 41.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/bench}
rounds=${2:-41}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVALE_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j2 --target korvale-current korvale_empty_window korvale_precomputed_window \
  korvale_map_watch >/dev/null
program=$build/app/korvale-current
floor=$build/bench/startup/korvale_empty_window
baked=$build/bench/startup/korvale_precomputed_window
watch=$build/bench/startup/korvale_map_watch

# A display of our own, with a window manager as on a desktop.
if [ -z "${KORVALE_STARTUP_DISPLAY:-}" ]; then
  export KORVALE_STARTUP_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1600x1200x24" bash "$0" "$build" "$rounds"
fi

work=$(mktemp -d)
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
else
  echo "openbox is missing (scripts/install-deps.sh installs it): timing without a window manager" >&2
fi

# A home of our own: the warm-up run makes the program's folder and the font
# cache there, so the timed runs start as every later run on a desktop does.
export HOME=$work/home
mkdir -p "$HOME"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XDG_DATA_HOME XDG_CONFIG_HOME
export QT_QPA_PLATFORM=xcb

# One warm-up run of each, so none pays for a cold disk cache.
"$watch" "$floor" >/dev/null
"$watch" "$baked" >/dev/null
"$watch" "$program" >/dev/null
: >"$work/floor"
: >"$work/baked"
: >"$work/program"
for ((i = 0; i < rounds; i++)); do
  "$watch" "$floor" >>"$work/floor"
  "$watch" "$baked" >>"$work/baked"
  "$watch" "$program" >>"$work/program"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_median() { awk -v c="$2" '{ print $c }' "$1" | median; }

floor_ms=$(column_median "$work/floor" 1)
baked_ms=$(column_median "$work/baked" 1)
program_ms=$(column_median "$work/program" 1)
floor_kib=$(column_median "$work/floor" 2)
baked_kib=$(column_median "$work/baked" 2)
program_kib=$(column_median "$work/program" 2)
awk -v fm="$floor_ms" -v bm="$baked_ms" -v pm="$program_ms" -v fk="$floor_kib" -v bk="$baked_kib" \
  -v pk="$program_kib" -v n="$rounds" 'BEGIN {
  printf "medians of %d alternating runs\n", n
  printf "start to window mapped: korvale-current %.1f ms, empty window %.1f ms, precomputed window %.1f ms\n", pm, fm, bm
  printf "peak memory (VmHWM):    korvale-current %.1f MiB, empty window %.1f MiB, precomputed window %.1f MiB\n", \
    pk / 1024, fk / 1024, bk / 1024
  printf "ratios against the empty window:       time %.2f, memory %.2f\n", pm / fm, pk / fk
  printf "ratios against the precomputed window: time %.2f, memory %.2f\n", pm / bm, pk / bk
}'
