#!/usr/bin/env bash
# Checks a built Debian package of Ferquil: its control data, its changelog
# and manual pages, its file list, and a program hardened as Debian's are,
# with no RUNPATH and no .comment section.
#   check_package.sh DEB APP_ID VERSION
# VERSION is the program's; the package's adds a Debian revision.
source "$(dirname "$0")/../../scripts/lib/errors.sh"
deb=$1
id=$2
version=$3

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
[ -f "$deb" ] || fail "no package $deb"

field() { dpkg-deb -f "$deb" "$1"; }
package_version=$(field Version)
name=$(field Package)
[ "$name" = ferquil ] || fail "Package: $name"
[[ "$package_version" =~ ^"$version"-[0-9]+$ ]] || fail "Version: $package_version, program $version"
architecture=$(field Architecture)
machine=$(dpkg --print-architecture)
[ "$architecture" = "$machine" ] || fail "Architecture: $architecture on $machine"
recommends=$(field Recommends)
[ "$recommends" = qt6-wayland ] || fail "Recommends: $recommends"

# Linked libraries come from dpkg-shlibdeps; fonts and the platform plugins
# are named by hand because nothing links them.
depends=$(field Depends)
echo "Depends: $depends"
for want in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 \
            fonts-comic-neue fonts-liberation; do
  grep -q "^ *$want\( \|$\)" <<<"${depends//,/$'\n'}" || fail "Depends lacks $want"
done
# A program that uses Qt's private API depends on qt6-base-abi, one exact Qt
# version: the package would be uninstallable after any Qt update.
grep -q 'qt6-base-abi' <<<"$depends" && fail "Depends names qt6-base-abi, one exact Qt version"

files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for want in ./usr/bin/ferquil \
            "./usr/share/applications/$id.desktop" \
            "./usr/share/metainfo/$id.metainfo.xml" \
            ./usr/share/doc/ferquil/copyright \
            ./usr/share/doc/ferquil/changelog.Debian.gz \
            ./usr/share/man/man1/ferquil.1.gz \
            ./usr/share/man/es/man1/ferquil.1.gz \
            "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
            $(for s in 16 32 48 64 128 256; do echo "./usr/share/icons/hicolor/${s}x${s}/apps/$id.png"; done); do
  grep -qx -- "$want" <<<"$files" || fail "package lacks $want"
done

root=$out/root
dpkg-deb -x "$deb" "$root"
doc=$root/usr/share/doc/ferquil
man=$root/usr/share/man

# The changelog's latest entry is this package's version.
changelog_version=$(gzip -dc "$doc/changelog.Debian.gz" | sed -n '1s/^ferquil (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$package_version" ] \
  || fail "changelog.Debian names ${changelog_version:-no version}, package $package_version"

# Compressed as Debian ships them (gzip -9n: no name, no time), and both
# manual pages say that the program reads no command line.
for gz in "$doc/changelog.Debian.gz" "$man/man1/ferquil.1.gz" "$man/es/man1/ferquil.1.gz"; do
  kind=$(file -b "$gz")
  [[ $kind == 'gzip compressed data, max compression'* ]] || fail "$gz: $kind"
  grep -qE 'was "|last modified: [A-Z]' <<<"$kind" && fail "$gz keeps its name or time: $kind"
done
page=$(gzip -dc "$man/man1/ferquil.1.gz")
grep -q 'reads no command line' <<<"$page" || fail "English manual page"
page=$(gzip -dc "$man/es/man1/ferquil.1.gz")
grep -q 'no lee la línea de órdenes' <<<"$page" || fail "Spanish manual page"

# The packaged program: stripped, position-independent, full RELRO with
# bind-now, stack protector, no RUNPATH, no .comment. (_FORTIFY_SOURCE
# leaves no mark where no call has a size known when compiling.)
program=$root/usr/bin/ferquil
kind=$(file -b "$program")
grep -q 'ELF.*pie executable.*, stripped' <<<"$kind" \
  || fail "usr/bin/ferquil is not a stripped position-independent program: $kind"
dynamic=$(readelf -d "$program")
grep -qE '\((RUNPATH|RPATH)\)' <<<"$dynamic" && fail "usr/bin/ferquil has a $(grep -E 'R(UN)?PATH' <<<"$dynamic")"
grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "usr/bin/ferquil is not bound at load time (bind-now)"
segments=$(readelf -lW "$program")
grep -q GNU_RELRO <<<"$segments" || fail "usr/bin/ferquil has no RELRO segment"
sections=$(readelf -SW "$program")
grep -q '\.comment' <<<"$sections" && fail "usr/bin/ferquil keeps its .comment section"
symbols=$(readelf --dyn-syms -W "$program")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "usr/bin/ferquil is built without the stack protector"
private=$(grep -o '[^ ]*@Qt_6_PRIVATE_API' <<<"$symbols" | sort -u || true)
[ -z "$private" ] || fail "usr/bin/ferquil imports Qt's private API: $(head -n 3 <<<"$private" | tr '\n' ' ')"
echo "package ok: $(basename "$deb"), $(stat -c %s "$deb") bytes"
