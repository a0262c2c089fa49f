#!/usr/bin/env bash
# Builds the long-life variant (tide table to the end of 2035) in its own
# folder and runs the tests that hold for any compiled-in table; then checks
# the long-life Debian package that scripts/package.sh writes.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
# Its last line is the path of the package it wrote. Captured, then echoed:
# "tee /dev/stderr" would reopen a log file given as stderr and truncate it.
packaged=$(bash scripts/package.sh)
echo "$packaged"
deb=$(tail -n 1 <<<"$packaged")
cmake -S . -B build/long-table -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVALE_TIDE_TABLE=2035 -DKORVALE_BUILD_BENCH=OFF -DKORVALE_PACKAGE_TO_TEST="$deb" >/dev/null
# Only the tests that hold for any table: the windows add nothing here.
cmake --build build/long-table -j "$jobs" --target core_tests tide_text_tests long_tide_table_tests chart_from_tide_text
QT_QPA_PLATFORM=offscreen ctest --test-dir build/long-table -L 'long-table-safe|long-life-package' \
  --no-tests=error --output-on-failure -j "$jobs"
