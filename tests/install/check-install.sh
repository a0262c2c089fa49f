#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that a desktop would find
# the program: binary, launcher entry, metainfo and icons, all valid.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cmake --install "$build" --prefix "$root/usr" >/dev/null
app=ca.korvale.KorvaleCurrent
for f in bin/korvale-current \
         share/applications/$app.desktop \
         share/metainfo/$app.metainfo.xml \
         share/icons/hicolor/scalable/apps/$app.svg \
         share/icons/hicolor/48x48/apps/$app.png \
         share/icons/hicolor/128x128/apps/$app.png \
         share/man/man1/korvale-current.1.gz; do
  [ -s "$root/usr/$f" ] || { echo "missing after install: $f" >&2; exit 1; }
done
[ -x "$root/usr/bin/korvale-current" ] || { echo "program is not executable" >&2; exit 1; }

desktop-file-validate "$root/usr/share/applications/$app.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" >/dev/null
grep -qx 'Name=Korvale Tidal Currents' "$root/usr/share/applications/$app.desktop"

for size in 48 128; do
  got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png")
  [ "$got" = "${size}x${size}" ] || { echo "icon ${size}: is $got" >&2; exit 1; }
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$app.svg"
echo "install tree: ok"
