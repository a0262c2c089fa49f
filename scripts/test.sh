#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# The layout of the C++ sources first: a formatting slip fails in seconds,
# before the long builds.
bash scripts/check-format.sh

jobs=$(nproc)
# The package to install; its last line is the path of the package it wrote.
# Captured, then echoed: "tee /dev/stderr" would reopen a log file given as
# stderr and truncate it.
packaged=$(bash scripts/package.sh)
echo "$packaged"
deb=$(tail -n 1 <<<"$packaged")
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVALE_PACKAGE_TO_TEST="$deb" >/dev/null
cmake --build build/test -j "$jobs"
# Windows under test use Qt's offscreen platform; no display is needed.
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure -j "$jobs"
# The published table alone (to May 2027), in its own build folder.
bash scripts/test-official-table.sh
# The committed tide tables must come out of the generator byte for byte.
bash tools/tidegen/check-regenerates.sh
# Every test once more under AddressSanitizer and UndefinedBehaviorSanitizer.
bash scripts/test-sanitizers.sh
