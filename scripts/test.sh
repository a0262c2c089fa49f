#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j "$jobs"
# Windows under test use Qt's offscreen platform; no display is needed.
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure -j "$jobs"
# The long-life variant (tide table to the end of 2035), in its own build folder.
bash scripts/test-long-table.sh
# The committed tide tables must come out of the generator byte for byte.
bash tools/tidegen/check-regenerates.sh
# Every test once more under AddressSanitizer and UndefinedBehaviorSanitizer.
bash scripts/test-sanitizers.sh
