#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack into a temporary
# folder and checks its control data and its file list.
#   check_package.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1
id=$2
version=$3

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) \
  || { cat "$out/cpack.log" >&2; fail "cpack -G DEB"; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ferquil ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), project $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"

# Linked libraries come from dpkg-shlibdeps; fonts and the platform plugins
# are named by hand because nothing links them.
depends=$(field Depends)
echo "Depends: $depends"
for want in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 \
            fonts-comic-neue fonts-liberation; do
  tr ',' '\n' <<<"$depends" | grep -q "^ *$want\( \|$\)" || fail "Depends lacks $want"
done

files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for want in ./usr/bin/ferquil \
            "./usr/share/applications/$id.desktop" \
            "./usr/share/metainfo/$id.metainfo.xml" \
            ./usr/share/doc/ferquil/copyright \
            "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
            $(for s in 16 32 48 64 128 256; do echo "./usr/share/icons/hicolor/${s}x${s}/apps/$id.png"; done); do
  grep -qx -- "$want" <<<"$files" || fail "package lacks $want"
done

# The packaged program is stripped and still a program.
root=$out/root
dpkg-deb -x "$deb" "$root"
file -b "$root/usr/bin/ferquil" | grep -q 'ELF.*, stripped' || fail "usr/bin/ferquil is not a stripped ELF program"
echo "package ok: $(basename "$deb"), $(stat -c %s "$deb") bytes"
