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

# The paperwork agrees with itself and with what the package ships.
doc=$work/root/usr/share/doc/korvale-current
maintainer=$(dpkg-deb -f "$deb" Maintainer)
developer=$(sed -n 's:.*<developer_name>\(.*\)</developer_name>.*:\1:p' \
  "$work/root/usr/share/metainfo/ca.korvale.KorvaleCurrent.metainfo.xml")
[ "${maintainer%% <*}" = "$developer" ] || { echo "metainfo developer '$developer', maintainer '$maintainer'" >&2; exit 1; }
# Debian's common licences have no CC BY 4.0: its whole text is in copyright.
for part in "License: CC-BY-4.0" "Section 1 -- Definitions." "Section 8 -- Interpretation." \
            "Creative Commons may be contacted at creativecommons.org."; do
  grep -qF -- "$part" "$doc/copyright" || { echo "copyright lacks '$part'" >&2; exit 1; }
done
# Every source NOTICE names is in copyright, and NOTICE points at no file the package lacks.
copyright=$(tr '\n' ' ' <"$doc/copyright" | tr -s ' ')
while read -r source; do
  grep -qF -- "$source" <<<"$copyright" || { echo "copyright does not name $source" >&2; exit 1; }
done < <(tr '\n' ' ' <"$doc/NOTICE" | tr -s ' ' | grep -oE '@neaps/[a-z-]+ [0-9.]*[0-9]')
for path in $(grep -oE '(/usr/[^ )]+|[a-z_]+/[a-z_0-9.]+\.txt)' "$doc/NOTICE"); do
  [ -e "$work/root/${path#/}" ] || { echo "NOTICE names $path, which the package lacks" >&2; exit 1; }
done
if ldd "$work/root/usr/bin/korvale-current" | grep -q 'not found'; then
  echo "unresolved libraries:" >&2; ldd "$work/root/usr/bin/korvale-current" >&2; exit 1
fi
echo "debian package: ok ($depends)"
