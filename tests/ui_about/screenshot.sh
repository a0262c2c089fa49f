#!/usr/bin/env bash
# Screenshot of an About window, or of the guide, on a virtual 1440 x 900 screen with a window
# manager (openbox), so the frame and title show as a user sees them.
#   tests/ui_about/screenshot.sh <build folder> tide|program|guide <output.png>
# Extra arguments go to the program (for example -style, -platformtheme),
# and QT_SCALE_FACTOR, QT_FONT_DPI or KORVALE_SHOW_DARK=1 in the environment pass through.
set -euo pipefail
build=$(realpath "$1")
which=$2
out=$(realpath -m "$3")

# Start again inside a virtual display of our own.
if [ -z "${KORVALE_SCREENSHOT_DISPLAY:-}" ]; then
  export KORVALE_SCREENSHOT_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1440x900x24" bash "$0" "$build" "$which" "$out" "${@:4}"
fi

pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
source "$(dirname "$0")/../support/window_manager.sh"
start_window_manager

QT_QPA_PLATFORM=xcb TZ=America/Vancouver "$build/tests/ui_about/about_window_show" "$which" "${@:4}" &
pids+=($!)
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^(About |Reading the Charts)" | head -1)
[ -n "$window" ] || { echo "no window appeared" >&2; exit 1; }
sleep 1 # let the first paint finish
xdotool getwindowgeometry "$window"
import -window root "$out"
