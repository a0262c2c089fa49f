#!/usr/bin/env bash
# Builds the Debian package and checks its control fields, its contents and
# that it unpacks into a fresh root whose program finds all its libraries.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null)
deb=$(ls "$work"/korvale-current_*.deb)

[ "$(dpkg-deb -f "$deb" Package)" = korvale-current ] || { echo "bad Package field" >&2; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libcairo2 libicu72 libstdc++6 libc6; do
  case "$depends" in *"$lib"*) ;; *) echo "Depends lacks $lib: $depends" >&2; exit 1 ;; esac
done

# A Wayland desktop runs the program natively, a GNOME one in its own style.
recommends=$(dpkg-deb -f "$deb" Recommends)
for p in qt6-wayland qt6-gtk-platformtheme; do
  case "$recommends" in *"$p"*) ;; *) echo "Recommends lacks $p: $recommends" >&2; exit 1 ;; esac
done

contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/korvale-current ./usr/share/applications/ca.korvale.KorvaleCurrent.desktop \
         ./usr/share/metainfo/ca.korvale.KorvaleCurrent.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/ca.korvale.KorvaleCurrent.svg \
         ./usr/share/man/man1/korvale-current.1.gz; do
  grep -q " $f\$" <<<"$contents" || { echo "package lacks $f" >&2; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
if ldd "$work/root/usr/bin/korvale-current" | grep -q 'not found'; then
  echo "unresolved libraries:" >&2; ldd "$work/root/usr/bin/korvale-current" >&2; exit 1
fi
echo "debian package: ok ($depends)"
