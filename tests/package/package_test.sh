#!/usr/bin/env bash
# The Debian package: built from the build folder, named for the project's
# version, holding exactly the program, the engine, the desktop files and the
# hosts' guide, with computed dependencies plus the fonts; its desktop entry
# and metainfo pass their validators; extracted, the installed program runs
# (run_installed.sh).
#   $1  build folder   $2  its install prefix   $3  the project's version
#   $4  a folder for the package, its listing and screenshots
set -euo pipefail
tree=$(readlink -f "$1")
prefix=$2
version=$3
artifacts=$4
here=$(dirname "$(readlink -f "$0")")
source_dir=$(readlink -f "$here/../..")

fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$artifacts/dist" "$artifacts/root"
mkdir -p "$artifacts"
if [ "$prefix" = /usr ]; then
  cpack -G DEB --config "$tree/CPackConfig.cmake" -B "$artifacts/dist" >"$artifacts/cpack.log" 2>&1 \
    || { cat "$artifacts/cpack.log"; fail "cpack failed"; }
  deb=$artifacts/dist/vorlix_${version}_amd64.deb
else
  echo "build folder is for prefix $prefix: building a /usr package folder of its own"
  deb=$("$source_dir/scripts/package.sh" "$artifacts/tree")
  mkdir -p "$artifacts/dist"
  cp "$deb" "$artifacts/dist/"
  deb=$artifacts/dist/$(basename "$deb")
fi
[ "$(basename "$deb")" = "vorlix_${version}_amd64.deb" ] || fail "package is named $(basename "$deb")"
[ -f "$deb" ] || fail "no package $deb"

# Contents: every entry that is not a folder, with its mode and owner.
dpkg-deb -c "$deb" >"$artifacts/contents.txt"
awk '$1 !~ /^d/ { print $1, $2, $6 }' "$artifacts/contents.txt" | sort >"$artifacts/entries.txt"
{
  echo "-rwxr-xr-x root/root ./usr/bin/vorlix"
  echo "-rw-r--r-- root/root ./usr/lib/vorlix/SkinH_EL.dll"
  echo "-rw-r--r-- root/root ./usr/lib/vorlix/libvorlix_soundeffect.so"
  echo "-rw-r--r-- root/root ./usr/lib/vorlix/libvorlixoverlay.so" # the overlay, loaded on first use
  echo "-rw-r--r-- root/root ./usr/share/applications/vorlix.desktop"
  for size in 16 22 24 32 48 64 128 256; do
    echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/vorlix.png"
  done
  echo "-rw-r--r-- root/root ./usr/share/metainfo/io.github.vorlix.Vorlix.metainfo.xml"
  # The hosts' guide: a web page per Markdown page, and its pictures.
  for page in "$source_dir"/docs/guide/*.md; do
    name=$(basename "$page" .md)
    [ "$name" = README ] && name=index
    echo "-rw-r--r-- root/root ./usr/share/doc/vorlix/guide/$name.html"
  done
  for picture in "$source_dir"/docs/guide/images/*.png; do
    echo "-rw-r--r-- root/root ./usr/share/doc/vorlix/guide/images/$(basename "$picture")"
  done
} | sort >"$artifacts/expected.txt"
diff -u "$artifacts/expected.txt" "$artifacts/entries.txt" || fail "package contents differ (- expected, + found)"

# Control fields: the computed dependencies are there (Qt and the C library
# only come from the binaries), so are the fonts and Qt's translations, and every package named exists.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vorlix ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Section)" ] || fail "no Section"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
names=$(sed 's/([^)]*)//g; s/[,|]/ /g' <<<"$depends" | tr -s ' ' '\n')
for needed in libc6 libqt6widgets6 libqt6gui6 libqt6core6 libqt6multimedia6 libstdc++6 fonts-arphic-ukai fonts-arphic-uming qt6-translations-l10n; do
  grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done
for name in $names; do
  dpkg-query -W "$name" >/dev/null 2>&1 || fail "Depends names $name, which is not an installed package here"
done

root=$artifacts/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/vorlix.desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.vorlix.Vorlix.metainfo.xml" \
  || fail "metainfo invalid"
for size in 16 22 24 32 48 64 128 256; do
  shown=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/vorlix.png")
  [ "$shown" = "${size}x${size}" ] || fail "${size}x${size} icon is $shown"
done

"$here/run_installed.sh" "$root/usr/bin/vorlix" "$artifacts"
echo "PASS: $(basename "$deb"), $(stat -c %s "$deb") bytes, contents and metadata as expected"
