#!/usr/bin/env bash
# Screenshots of the built program's main window on a virtual display (Xvfb
# with openbox), for looking at: French and Japanese dates, and the window at
# twice the scale (QT_SCALE_FACTOR=2). For each setting it keeps the window
# as it opens (the four weeks from today) and after moving the calendar five
# months back, which brings French July dates, the longest day texts, into
# the grid.
#
# usage: tools/screenshot-main-window.sh BUILD_FOLDER OUTPUT_FOLDER [LOCALE:SCALE ...]
#   default settings: fr_CA:1 ja_JP:1 en_US:2 fr_CA:2
set -euo pipefail

build=$(realpath "$1")
out=$(realpath -m "$2")
shift 2
settings=("$@")
[ ${#settings[@]} -gt 0 ] || settings=(fr_CA:1 ja_JP:1 en_US:2 fr_CA:2)
program=$build/app/korvale-current
title="Korvale Tidal Currents"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -x "$program" ] || fail "no program at $program; build it first"
for tool in xvfb-run openbox xdotool xprop import; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps.sh installs it"
done

# Start again inside a virtual display of our own, large enough for scale 2.
if [ -z "${KORVALE_SCREENSHOT_DISPLAY:-}" ]; then
  export KORVALE_SCREENSHOT_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 2400x1600x24" bash "$0" "$build" "$out" "${settings[@]}"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$out"

wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + 20))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || fail "gave up waiting for $what"
    sleep 0.1
  done
}

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for "the window manager" bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

export HOME=$work/home
export QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"

for setting in "${settings[@]}"; do
  locale=${setting%%:*}
  scale=${setting##*:}
  name=main-window-$locale-x$scale
  LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8 QT_SCALE_FACTOR=$scale "$program" >"$work/$name.log" 2>&1 &
  app=$!
  pids+=($app)
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
  [ -n "$wid" ] || fail "no window titled \"$title\" for $setting"
  sleep 1 # let the first paint finish
  import -window "$wid" "$out/$name-today.png"

  # Logical points to device pixels; the menu bar is what the window has above 520 points.
  min_h=$(xprop -id "$wid" WM_NORMAL_HINTS | sed -n 's/.*minimum size: [0-9]* by \([0-9]*\).*/\1/p')
  menu=$((min_h / scale - 520))
  # A day in the fourth week of the calendar dtpShow (20, 324, 146 x 155), then
  # five months back with Page Up.
  xdotool windowactivate --sync "$wid"
  xdotool mousemove --window "$wid" $((72 * scale)) $(((menu + 324 + 88) * scale)) click 1
  for _ in 1 2 3 4 5; do xdotool key Page_Up; done
  sleep 1
  import -window "$wid" "$out/$name-earlier.png"
  echo "$setting: window $(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p'), menu bar $menu points"
  echo "  $out/$name-today.png"
  echo "  $out/$name-earlier.png"

  kill "$app"
  wait "$app" 2>/dev/null || true
done
