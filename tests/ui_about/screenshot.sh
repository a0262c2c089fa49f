#!/usr/bin/env bash
# Screenshot of an About window on a virtual 1440 x 900 screen with a window
# manager, so the frame and title show as a user sees them.
#   tests/ui_about/screenshot.sh <build folder> tide|program <output.png>
set -euo pipefail
build=$(realpath "$1")
which=$2
out=$(realpath -m "$3")
export build which out
xvfb-run -a -s "-screen 0 1440x900x24" bash -c '
  openbox >/dev/null 2>&1 &
  TZ=America/Vancouver "$build/tests/ui_about/about_window_show" "$which" &
  program=$!
  window=$(xdotool search --sync --onlyvisible --name "^About " | head -1)
  sleep 1
  xdotool getwindowgeometry "$window"
  import -window root "$out"
  kill "$program"
'
