#!/usr/bin/env bash
# Renders the manual page as man does for a reader and fails on any warning
# from man, groff or its macros.
set -euo pipefail
page=$1
warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "$warnings" >&2
  exit 1
fi
MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$page" | grep -q -- '--pdf FROM TO' || { echo "no synopsis rendered" >&2; exit 1; }
echo "manual page: ok"
