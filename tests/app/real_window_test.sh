#!/usr/bin/env bash
# The built program in a real X session: a virtual display (Xvfb) with a
# small window manager (openbox), which enforces the size limits the window
# declares. Checks the start-up folder, the size limits, the "Now" button,
# the Day Plan from the View menu and Ctrl+Q, and keeps screenshots in the
# output folder.
#
# usage: real_window_test.sh PROGRAM OUTPUT_FOLDER
set -euo pipefail

program=$1
out=$2
title="Korvale Tidal Currents"

fail() {
  echo "FAIL: $*" >&2
  # What the program itself said (sanitizer reports, toolkit warnings).
  [ -n "${work:-}" ] && [ -s "$work/program.log" ] && sed 's/^/program: /' "$work/program.log" >&2
  exit 1
}

for tool in xvfb-run openbox xdotool xprop import convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps.sh installs it"
done

# Start again inside a virtual display of our own.
if [ -z "${KORVALE_REAL_WINDOW_DISPLAY:-}" ]; then
  export KORVALE_REAL_WINDOW_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1600x1200x24" bash "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Waits, for at most 90 seconds, until the command succeeds: the other
# processes here answer in their own time, and a sanitizer build on a busy
# machine can take most of a minute to show its window.
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + 90))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || fail "gave up waiting for $what"
    sleep 0.1
  done
}

geometry() { xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p'; }
has_geometry() { [ "$(geometry)" = "$1" ]; }

# A home of our own, so the start-up's folder can be checked.
export HOME=$work/home
mkdir -p "$HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME
# The test command runs everything else offscreen; this program needs the display.
export QT_QPA_PLATFORM=xcb
mkdir -p "$out"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for "the window manager" bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

"$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)
wid=$(timeout 90 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) || true
[ -n "$wid" ] || fail "no window titled \"$title\""

[ -d "$HOME/.local/share/KorvaleCurrent" ] || fail "the start-up did not create the application-data folder"

# The limits the window declares: the controls' 1000 x 520 to 1000 x 750
# plus the height of the menu bar above them.
hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
read -r min_w min_h < <(echo "$hints" | sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p')
read -r max_w max_h < <(echo "$hints" | sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p')
menu=$((min_h - 520))
echo "declared: minimum ${min_w}x${min_h}, maximum ${max_w}x${max_h}, menu bar ${menu}"
[ "$min_w" = 1000 ] && [ "$max_w" = 1000 ] || fail "width not fixed at 1000: $hints"
[ $((max_h - min_h)) = 230 ] || fail "height range is not 520 to 750: $hints"
[ "$menu" -ge 0 ] && [ "$menu" -le 60 ] || fail "unexpected menu bar height $menu"
wait_for "the opening size" has_geometry "1000x$min_h"

# Minimise and maximise, but no close (Motif functions: 8, 16 and 32).
functions=$(xprop -id "$wid" _MOTIF_WM_HINTS | sed -n 's/.*= *[^,]*, *\([^,]*\),.*/\1/p')
[ -n "$functions" ] || fail "the window declares no Motif hints"
(( functions & 8 )) && (( functions & 16 )) || fail "minimise or maximise missing: $functions"
(( functions & 32 )) && fail "the window offers a close button: $functions"

# Resizing beyond the limits ends at them.
xdotool windowsize "$wid" 1300 900
wait_for "the largest size" has_geometry "1000x$max_h"
echo "asked 1300x900, got $(geometry)"
xdotool windowsize "$wid" 900 400
wait_for "the smallest size" has_geometry "1000x$min_h"
echo "asked 900x400, got $(geometry)"

# "Now" shows the present moment's chart in the label beside it.
now_label="329x20+156+$((menu + 20))"
# How many colours the label's area holds: one while it is hidden.
label_colours() {
  import -window "$wid" png:- | convert - -crop "$now_label" +repage -format '%k' info:
}
label_shows() { [ "$(label_colours)" -gt 1 ]; }
[ "$(label_colours)" = 1 ] || fail "the Now label shows before Now is pressed"
import -window "$wid" "$out/korvale-window-start.png"
xdotool windowactivate --sync "$wid"
xdotool mousemove --window "$wid" 97 $((menu + 32)) click 1
wait_for "the Now label" label_shows
kill -0 "$app" 2>/dev/null || fail "the program ended after Now"
xdotool search --name "^$title\$" | grep -qx "$wid" || fail "the window is gone after Now"
import -window "$wid" "$out/korvale-window-now.png"
echo "screenshots: $out/korvale-window-start.png $out/korvale-window-now.png"

# The View menu opens the Day Plan, transient for the main window; Escape closes it.
# A busy machine may open the menu after the "d" has gone by: then try again.
plan=
for _ in 1 2 3 4 5; do
  xdotool windowactivate --sync "$wid"
  xdotool key alt+v
  sleep 1
  xdotool key d
  plan=$(timeout 15 xdotool search --sync --onlyvisible --name "^Day Plan\$" | head -n 1) || true
  [ -n "$plan" ] && break
  xdotool key Escape
done
[ -n "$plan" ] || fail "the View menu opened no window titled \"Day Plan\""
transient=$(xprop -id "$plan" WM_TRANSIENT_FOR)
echo "$transient" | grep -qi "$(printf "0x%x" "$wid")" || fail "the Day Plan is not transient for the main window $(printf "0x%x" "$wid"): $transient"
sleep 1 # let the first paint finish
import -window "$plan" "$out/korvale-day-plan.png"
echo "screenshot: $out/korvale-day-plan.png"
xdotool windowactivate --sync "$plan" key Escape
wait_for "the Day Plan to close" bash -c "! xdotool search --onlyvisible --name '^Day Plan\$'"
xdotool windowactivate --sync "$wid"

# Ctrl+Q ends the program normally.
xdotool key ctrl+q
wait_for "the program to quit" bash -c "! kill -0 $app"
status=0
wait "$app" || status=$?
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "PASS"
