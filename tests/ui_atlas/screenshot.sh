#!/usr/bin/env bash
# Screenshot of the "Atlas Chart" window on a generated atlas, on a virtual
# 1920 x 1200 screen with a window manager (openbox):
#   tests/ui_atlas/screenshot.sh <build folder> normal|dark|12pt|2x <output.png>
# 2x is the normal look at a scale factor of 2 on a 2880 x 1800 screen.
set -euo pipefail
build=$(realpath "$1")
look=$2
out=$(realpath -m "$3")
screen="1920x1200x24"
[ "$look" = 2x ] && screen="2880x1800x24"

if [ -z "${KORVALE_SCREENSHOT_DISPLAY:-}" ]; then
  export KORVALE_SCREENSHOT_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 $screen" bash "$0" "$build" "$look" "$out"
fi

work=$(mktemp -d)
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/window_manager.sh"
start_window_manager

scale=1
[ "$look" = 2x ] && scale=2
theme=""
[ "$look" = dark ] || [ "$look" = 12pt ] && theme=$look
HOME="$work" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale TZ=America/Vancouver \
  "$build/tests/ui_atlas/atlas_window_show" "$work" $theme &
pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Atlas Chart$" | head -1)
[ -n "$window" ] || { echo "no Atlas Chart window appeared" >&2; exit 1; }
sleep 3 # the pages render on a worker thread
xdotool getwindowgeometry "$window"
import -window root "$out"
