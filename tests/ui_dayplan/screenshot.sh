#!/usr/bin/env bash
# Screenshot of the Day Plan window on a virtual 1440 x 900 screen with a
# window manager (openbox), as a user sees it (KORVALE_SCREEN=2880x1800 for
# a larger screen).
#   tests/ui_dayplan/screenshot.sh <build folder> "YYYY-MM-DD HH:MM" <output.png> [dark] [zone]
# QT_SCALE_FACTOR and QT_FONT_DPI pass through for 2x and larger fonts.
set -euo pipefail
build=$(realpath "$1")
when=$2
out=$(realpath -m "$3")
theme=${4:-light}
zone=${5:-America/Vancouver}

# Start again inside a virtual display of our own.
if [ -z "${KORVALE_SCREENSHOT_DISPLAY:-}" ]; then
  export KORVALE_SCREENSHOT_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 ${KORVALE_SCREEN:-1440x900}x24" bash "$0" "$build" "$when" "$out" "$theme" "$zone"
fi

pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
source "$(dirname "$0")/../support/window_manager.sh"
start_window_manager

QT_QPA_PLATFORM=xcb TZ=$zone "$build/tests/ui_dayplan/dayplan_window_show" "$when" "$theme" &
pids+=($!)
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Day Plan$" | head -1)
[ -n "$window" ] || { echo "no Day Plan window appeared" >&2; exit 1; }
sleep 1 # let the first paint finish
xdotool getwindowgeometry "$window"
import -window root "$out"
