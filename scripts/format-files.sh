#!/usr/bin/env bash
# Prints, one per line, the tracked C++ sources that .clang-format governs:
# the one list that scripts/check-format.sh checks and scripts/format.sh formats.
set -euo pipefail
cd "$(dirname "$0")/.."

# Left out: generated or third-party code. None is tracked today (generated
# sources are written under build/, which git ignores); the patterns guard
# against such code being added later. Add a shell pattern here to leave a
# file or folder out of both the check and the formatter.
excluded=(
  'build/*'
  '*/node_modules/*'
)

git ls-files -- '*.cpp' '*.h' | while IFS= read -r file; do
  for pattern in "${excluded[@]}"; do
    # shellcheck disable=SC2254  # the pattern is meant to match
    case "$file" in $pattern) continue 2 ;; esac
  done
  # A file deleted from the worktree but not yet from the index has nothing to format.
  if [ -f "$file" ]; then printf '%s\n' "$file"; fi
done
