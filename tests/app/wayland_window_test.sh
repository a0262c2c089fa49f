#!/usr/bin/env bash
# The program's windows under Wayland: a headless weston compositor of our
# own, Qt's Wayland platform, and WaylandRun driving the program (help and
# the date range dialog, each transient for the main window, pictured).
# Skips (status 77) only when weston is installed yet cannot start here.
#
# usage: wayland_window_test.sh WAYLAND_RUN OUTPUT_FOLDER
set -euo pipefail

run=$1
out=$2

fail() {
  echo "FAIL: $*" >&2
  [ -n "${work:-}" ] && [ -s "$work/weston.log" ] && sed 's/^/weston: /' "$work/weston.log" | tail -n 20 >&2
  exit 1
}

command -v weston >/dev/null || fail "weston is missing; scripts/install-deps.sh installs it"
plugins=$(dirname "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' -print -quit 2>/dev/null)")
[ "$plugins" != . ] || fail "Qt's Wayland platform (qt6-wayland) is missing; scripts/install-deps.sh installs it"

work=$(mktemp -d)
weston_pid=
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=korvale-wayland-$$
# The pixman renderer draws real pixels without a GPU.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=900 --idle-time=0 \
  --socket="$socket" --no-config >"$work/weston.log" 2>&1 &
weston_pid=$!

# At most 30 seconds for the compositor's socket.
deadline=$((SECONDS + 30))
until [ -S "$XDG_RUNTIME_DIR/$socket" ]; do
  if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "SKIP: weston cannot start here:" >&2
    tail -n 5 "$work/weston.log" >&2
    weston_pid=
    exit 77
  fi
  [ $SECONDS -lt $deadline ] || fail "weston gave no socket within 30 seconds"
  sleep 0.1
done

mkdir -p "$out"
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
unset DISPLAY
status=0
timeout -k 5 120 "$run" "$out" || status=$?
[ "$status" = 0 ] || fail "the program's run under Wayland ended with status $status"
for picture in main help range; do
  [ -s "$out/korvale-wayland-$picture.png" ] || fail "no picture of the $picture window"
done
echo "pictures: $out/korvale-wayland-main.png $out/korvale-wayland-help.png $out/korvale-wayland-range.png"
echo PASS
