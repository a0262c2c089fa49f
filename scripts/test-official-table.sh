#!/usr/bin/env bash
# Builds the variant with the published tide table alone (June 2021 to May
# 2027, -DKORVALE_TIDE_TABLE=official) in its own folder and runs the tests
# that name the period of the table compiled in.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build/official-table -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVALE_TIDE_TABLE=official -DKORVALE_BUILD_BENCH=OFF >/dev/null
cmake --build build/official-table -j "$jobs" --target official_tide_table_tests cli_tests app_tests
QT_QPA_PLATFORM=offscreen ctest --test-dir build/official-table -L table-period \
  --no-tests=error --output-on-failure -j "$jobs"
