#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Idempotent: packages already present are skipped, and nothing is printed then.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-svg-dev libgl-dev
  libicu-dev libcairo2-dev libpoppler-qt6-dev qpdf
  fonts-dejavu-core fonts-liberation2 fonts-vlgothic
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  poppler-utils xvfb xauth xdotool imagemagick openbox x11-utils man-db libx11-dev
  weston qt6-wayland
  at-spi2-core dbus-daemon python3 python3-gi gir1.2-atspi-2.0
  nodejs npm
  desktop-file-utils appstream dpkg-dev fakeroot file lintian
)
run_only=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins qt6-svg-dev libgl-dev
          libicu-dev libcairo2-dev libpoppler-qt6-dev fonts-dejavu-core fonts-liberation2)
case "${1:-}" in
  # Running also on a machine without a display, as the README advises: xvfb-run.
  --run-only) packages=("${run_only[@]}" xvfb xauth) ;;
  # Building the Debian package: what running needs, and CPack's Debian tools.
  --package) packages=("${run_only[@]}" dpkg-dev fakeroot file) ;;
esac

missing=()
for p in "${packages[@]}"; do
  # Keep installed packages quiet; only ask apt for the missing ones.
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# node and npm may come from outside Debian on some machines; keep those.
if command -v node >/dev/null && command -v npm >/dev/null; then
  kept=()
  for p in "${missing[@]}"; do
    case "$p" in nodejs|npm) ;; *) kept+=("$p") ;; esac
  done
  missing=("${kept[@]}")
  [ ${#missing[@]} -eq 0 ] && exit 0
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
