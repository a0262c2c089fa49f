#!/usr/bin/env bash
# Screenshots of the main window (and the date range dialog over it) on a
# virtual 1440 x 900 screen with a window manager, under a dark theme, at
# 12 and 14 point desktop fonts and under a 12 point style sheet, for
# looking at them:
#   tests/app/desktop_screenshots.sh <build folder> <output folder>
set -euo pipefail
build=$(realpath "$1")
out=$(realpath -m "$2")

if [ -z "${KORVALE_SCREENSHOT_DISPLAY:-}" ]; then
  export KORVALE_SCREENSHOT_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1440x900x24" bash "$0" "$build" "$out"
fi

pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
source "$(dirname "$0")/../support/window_manager.sh"
start_window_manager
mkdir -p "$out"
home=$(mktemp -d)
for kind in default dark 12pt 14pt sheet12pt; do
  HOME=$home QT_QPA_PLATFORM=xcb TZ=America/Vancouver "$build/tests/app/main_window_show" "$kind" date-range &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Korvale Tidal Currents$" | head -1)
  [ -n "$window" ] || { echo "no main window appeared for $kind" >&2; exit 1; }
  timeout 30 xdotool search --sync --onlyvisible --name "^PDF Contents$" >/dev/null
  sleep 1 # let the first paint finish
  import -window root "$out/desktop-$kind.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$out/desktop-$kind.png"
done
rm -rf "$home"
