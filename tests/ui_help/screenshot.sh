#!/usr/bin/env bash
# Screenshot of the help window on a virtual 1440 x 900 screen.
#   tests/ui_help/screenshot.sh <build folder> <output.png>
set -euo pipefail
build=$(realpath "$1")
out=$(realpath -m "$2")
export build out
xvfb-run -a -s "-screen 0 1440x900x24" bash -c '
  "$build/tests/ui_help/help_window_show" &
  program=$!
  window=$(xdotool search --sync --onlyvisible --name "^Overview$" | head -1)
  xdotool getwindowgeometry "$window"
  import -window root "$out"
  kill "$program"
'
