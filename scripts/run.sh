#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --run-only

cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DKORVALE_BUILD_TESTS=OFF -DKORVALE_BUILD_BENCH=OFF >/dev/null
cmake --build build/run -j "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
Korvale Current is a desktop program and needs a display, but none was found
(DISPLAY and WAYLAND_DISPLAY are both unset).
Start it from a desktop session, or try it on a virtual display:
    xvfb-run -a bash scripts/run.sh
MSG
  exit 1
fi
exec build/run/app/korvale-current "$@"
