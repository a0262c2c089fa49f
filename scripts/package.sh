#!/usr/bin/env bash
# Builds the program as released (the default, long-life tide table, to the
# end of 2035) in its own folder, build/release, and writes its Debian
# package to build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --package

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DKORVALE_BUILD_TESTS=OFF -DKORVALE_BUILD_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)"

# cpack leaves its staging tree beside the package; stage elsewhere and keep only the .deb.
config=$PWD/build/release/CPackConfig.cmake
out=$PWD/build/package
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
(cd "$staging" && cpack --config "$config" -G DEB >/dev/null)
mkdir -p "$out"
deb=$(basename "$staging"/korvale-current_*.deb)
mv "$staging/$deb" "$out/$deb"
echo "$out/$deb"
