#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and checks what a desktop
# finds there: the program, its menu entry, its metainfo and its icon in
# every size, all under one application id, and nothing else.
#   check_layout.sh BUILD_DIR APP_ID VERSION
source "$(dirname "$0")/../../scripts/lib/errors.sh"
build=$1
id=$2
version=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/bin/ferquil
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icons=$prefix/share/icons/hicolor

[ -x "$program" ] || fail "no program in bin/"
kind=$(file -b "$program")
[[ $kind == ELF* ]] || fail "bin/ferquil is no program: $kind"
# Qt's private API (symbol version Qt_6_PRIVATE_API) would bind the program
# to one exact Qt version.
symbols=$(readelf --dyn-syms -W "$program")
grep -q '@Qt_6_PRIVATE_API' <<<"$symbols" && fail "bin/ferquil imports Qt's private API"
[ -f "$desktop" ] || fail "no desktop entry $id.desktop"
[ -f "$metainfo" ] || fail "no metainfo $id.metainfo.xml"

# The menu starts the program by name from PATH and finds the icon by name.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = ferquil ] || fail "Exec=$exec_line"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$id" ] || fail "Icon=$icon"

for size in 16 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no icon $png"
  kind=$(file -b "$png")
  [[ $kind == "PNG image data, $size x $size,"* ]] || fail "icon $png is not a ${size}x${size} PNG: $kind"
done
svg=$icons/scalable/apps/$icon.svg
grep -q '<svg' "$svg" 2>/dev/null || fail "no scalable icon $svg"

grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
  || fail "metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" \
  || fail "metainfo does not name release $version"

# Desktop entry, metainfo and icons checked together, as a software centre
# would read them.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

expected=$(printf '%s\n' bin/ferquil \
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
  share/man/man1/ferquil.1.gz share/man/es/man1/ferquil.1.gz \
  "share/icons/hicolor/scalable/apps/$icon.svg" \
  $(for s in 16 32 48 64 128 256; do echo "share/icons/hicolor/${s}x${s}/apps/$icon.png"; done) | sort)
installed=$(cd "$prefix" && find . -type f | sed 's#^\./##' | sort)
[ "$installed" = "$expected" ] \
  || fail "installed files differ from the expected list:
$(diff <(echo "$expected") <(echo "$installed") || true)"
echo "layout ok: $(echo "$installed" | wc -l) files"
