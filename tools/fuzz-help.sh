#!/usr/bin/env bash
# Fuzzes the help text handling (cleaning, dictionary, plain-text extraction)
# with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer.
#
#   tools/fuzz-help.sh [seconds] [build folder]     default: 600 s, build/fuzz
#
# Needs clang and its libFuzzer runtime (Debian 12: apt-get install clang).
# Findings (crash-*, timeout-*, oom-*) are left in the build folder's
# help-fuzz/ folder next to the corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

root=$(pwd)
seconds=${1:-600}
build=$(realpath -m "${2:-build/fuzz}")
if ! command -v clang++ >/dev/null; then
  echo "clang++ not found; install it with: sudo apt-get install clang" >&2
  exit 1
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKORVALE_SANITIZE=ON -DKORVALE_FUZZ=ON -DKORVALE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target help_text_fuzz -j 2

work="$build/help-fuzz"
mkdir -p "$work/corpus"
cp -n "$root"/tests/ui_help/fuzz-seeds/* "$work/corpus/"
cd "$work"
# Leaks are checked at exit; every input must finish within 10 s.
"$build/tests/ui_help/help_text_fuzz" corpus \
  -dict="$root/tests/ui_help/help_text.dict" \
  -max_total_time="$seconds" -timeout=10 -max_len=8192 -print_final_stats=1 \
  -artifact_prefix=./
