#!/usr/bin/env bash
# Checks that every tracked C++ source (scripts/format-files.sh) is laid out as
# .clang-format says. Lists the files that are not and exits 1; exits 0 when
# all are; exits 2 when the check cannot run.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
  echo "check-format: clang-format is not installed (Debian: sudo apt-get install clang-format," \
       "or bash scripts/install-deps.sh)" >&2
  exit 2
fi
if [ ! -f .clang-format ]; then
  echo "check-format: .clang-format is missing at $(pwd)" >&2
  exit 2
fi
# The settings were chosen with clang-format 14 (Debian 12); other versions lay
# out some constructs differently and may report files that 14 accepts.
version=$(clang-format --version | sed -n 's/.*version \([0-9][0-9]*\)\..*/\1/p')
if [ "$version" != 14 ]; then
  echo "check-format: note: clang-format ${version:-of unknown version} here, the settings are for version 14" >&2
fi

mapfile -t files < <(bash scripts/format-files.sh)
[ ${#files[@]} -eq 0 ] && { echo "check-format: no C++ sources found" >&2; exit 2; }

# One run over all files; --ferror-limit=1 keeps one report line per file.
status=0
report=$(clang-format --style=file --dry-run --Werror --ferror-limit=1 "${files[@]}" 2>&1) || status=$?
[ "$status" -eq 0 ] && exit 0

mapfile -t differing < <(sed -n 's/^\(.*\):[0-9][0-9]*:[0-9][0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [ ${#differing[@]} -eq 0 ]; then
  # clang-format failed for another reason (a file it cannot read, a bad .clang-format).
  echo "check-format: clang-format failed (exit $status):" >&2
  printf '%s\n' "$report" >&2
  exit 2
fi
echo "check-format: ${#differing[@]} file(s) not laid out as .clang-format says:" >&2
printf '  %s\n' "${differing[@]}" >&2
echo "To fix: clang-format -i ${differing[*]}   (or bash scripts/format.sh for every file)" >&2
exit 1
