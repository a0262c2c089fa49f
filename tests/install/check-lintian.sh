#!/usr/bin/env bash
# Runs Debian's lintian on a package and fails on any error or warning.
#   check-lintian.sh <package.deb>      that package
#   check-lintian.sh <build folder>     the package cpack makes from that build
set -euo pipefail
deb=$1
if [ -d "$1" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && cpack --config "$1/CPackConfig.cmake" -G DEB >/dev/null)
  deb=$(ls "$work"/korvale-current_*.deb)
fi
if ! lintian --fail-on error,warning --display-info "$deb"; then
  echo "lintian finds errors or warnings in $(basename "$deb")" >&2
  exit 1
fi
echo "lintian: clean ($(basename "$deb"))"
