#!/usr/bin/env bash
# The built program as a screen reader meets it: a virtual display (Xvfb), a
# private session bus and the accessibility bus, and a Python AT-SPI client
# that reads the tree and presses keys. Needs no display, stdin or login
# session; everything it starts, it ends.
#
# usage: accessibility_tree_test.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in Xvfb dbus-run-session xdotool timeout; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps.sh installs it"
done
[ -x "$launcher" ] || fail "$launcher is missing (at-spi2-core); scripts/install-deps.sh installs it"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  fail "Python's AT-SPI bindings are missing (python3-gi, gir1.2-atspi-2.0); scripts/install-deps.sh installs them"

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Home, settings and runtime folders of our own: the program and the buses
# write nothing outside them.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# A free display number, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=:$(head -n 1 "$work/display")

# Qt talks to the accessibility bus whether or not a screen reader runs.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export GTK_A11Y=none NO_AT_BRIDGE=1

timeout --kill-after=10 300 "$python" "$here/check_accessibility_tree.py" "$program" "$launcher"
