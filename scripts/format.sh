#!/usr/bin/env bash
# Formats, in place, every tracked C++ source that scripts/check-format.sh checks.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
  echo "format: clang-format is not installed (Debian: sudo apt-get install clang-format)" >&2
  exit 2
fi
mapfile -t files < <(bash scripts/format-files.sh)
clang-format --style=file -i "${files[@]}"
