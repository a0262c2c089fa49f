#!/usr/bin/env bash
# Builds the long-life edition (tide table to the end of 2035) in its own
# folder, build/long-life, and writes its Debian package to build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --package

cmake -S . -B build/long-life -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVALE_TIDE_TABLE=2035 \
      -DKORVALE_BUILD_TESTS=OFF -DKORVALE_BUILD_BENCH=OFF >/dev/null
cmake --build build/long-life -j "$(nproc)"

# cpack leaves its staging tree beside the package; stage elsewhere and keep only the .deb.
config=$PWD/build/long-life/CPackConfig.cmake
out=$PWD/build/package
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
(cd "$staging" && cpack --config "$config" -G DEB >/dev/null)
mkdir -p "$out"
deb=$(basename "$staging"/korvale-current_*.deb)
mv "$staging/$deb" "$out/$deb"
echo "$out/$deb"
