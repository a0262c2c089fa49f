#!/usr/bin/env bash
# Local wall-clock time has one home, localtime/: no other program source
# calls the C library's local-time functions. Tests may, as an independent
# check of what the program answers.
set -euo pipefail
cd "$(dirname "$0")/.."

calls=$(grep -rnE --include='*.cpp' --include='*.h' '\b(localtime_r|localtime|mktime)[[:space:]]*\(' \
  --exclude-dir=localtime --exclude-dir=tests --exclude-dir=build . || true)
if [ -n "$calls" ]; then
  echo "Local time is read in localtime/ only; use LocalWallTime or LocalDayStart instead of:" >&2
  echo "$calls" >&2
  exit 1
fi
echo "local-time calls: localtime/ only"
