#!/usr/bin/env bash
# Makes the release of the commit checked out, whose tracked files must be
# unchanged, in dist/ (emptied first):
#   ferquil-VERSION.tar.xz           the source release: git archive of HEAD
#   ferquil_VERSION-REV.dsc, ferquil_VERSION.orig.tar.xz (the same bytes as
#   the source release), ferquil_VERSION-REV.debian.tar.xz
#                                    the Debian source package
#   debian-12/, debian-13/           ferquil and ferquil-dbgsym, .buildinfo
#                                    and .changes, built and tested in fresh
#                                    Debian 12 and 13 roots
#                                    (scripts/fresh-root-test.sh; taken as
#                                    they are when already made of HEAD)
#   Ferquil-VERSION-win64-setup.exe, Ferquil-VERSION-win64.zip
#                                    from scripts/windows.sh
#   ferquil-VERSION-web.zip          the browser page from scripts/web.sh
#   NEWS                             this version's entry of NEWS.md
#   SHA256SUMS
# VERSION is written once, in project() of CMakeLists.txt. The release stops
# and names the file when debian/changelog, NEWS.md, the metainfo's
# <release>, a manual page or the Windows installer names another version.
# Must run as root: the fresh roots need it.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/release.sh
source scripts/lib/web-zip.sh
[ $# -eq 0 ] || { echo "usage: scripts/release.sh" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "$0 must run as root (the fresh Debian roots)" >&2; exit 1; }
stop() { echo "release stopped: $*" >&2; exit 1; }

git diff --quiet HEAD -- || stop "tracked files are changed: commit them first (git status)"
commit=$(git rev-parse HEAD)
version=$(project_version)
echo "Ferquil $version, commit $commit"

# Every file that writes the version, before anything is built.
disagreements=$(version_disagreements "$version") || stop "files name another version than project()'s $version:
$disagreements"
news=$(awk -v v="$version" '/^## / { on = ($2 == v) } on' NEWS.md)

dist=dist
rm -rf --one-file-system "$dist"
mkdir -p "$dist"
source_tarball HEAD "$dist/ferquil-$version.tar.xz"
printf '%s\n' "$news" >"$dist/NEWS"

# The packages of each suite from its fresh root, made again unless that
# root's run was of this very commit.
for suite in bookworm:12:root trixie:13:sudo-user; do
  IFS=: read -r name number who <<<"$suite"
  packages=build-fresh-$name/packages
  if [ "$(cat "$packages/commit" 2>/dev/null || true)" != "$commit" ]; then
    echo "--- Debian $number: scripts/fresh-root-test.sh $name $who"
    scripts/fresh-root-test.sh "$name" "$who"
  fi
  mkdir "$dist/debian-$number"
  cp "$packages"/*.deb "$packages"/*.buildinfo "$packages"/*.changes "$dist/debian-$number/"
done
# The Debian source package: the same from both roots, taken from Debian 12's.
cp build-fresh-bookworm/packages/*.dsc build-fresh-bookworm/packages/*.tar.xz "$dist/"
cmp -s "$dist/ferquil_$version.orig.tar.xz" "$dist/ferquil-$version.tar.xz" \
  || stop "ferquil_$version.orig.tar.xz differs from the source release ferquil-$version.tar.xz"

# The version the built files name: metainfo and manual pages from the
# package, the installer from its version resource.
deb=$(ls "$dist"/debian-12/ferquil_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
release=$(sed -nE 's/.*<release version="([^"]+)".*/\1/p' "$metainfo" | head -n 1)
[ "$release" = "$version" ] || stop "packaging/$(basename "$metainfo").in: the newest <release> is ${release:-missing}, not $version"
for page in man/man1/ferquil.1.gz man/es/man1/ferquil.1.gz; do
  page_text=$(gzip -dc "$root/usr/share/$page")
  grep -q "^\.TH FERQUIL 1 \"[^\"]*\" \"Ferquil $version\"" <<<"$page_text" \
    || stop "the manual page $page (packaging/${page#man/}.in without .gz): its .TH names no \"Ferquil $version\""
done

echo "--- Windows: scripts/windows.sh"
scripts/windows.sh
setup=build-windows/Ferquil-$version-win64-setup.exe
zip=build-windows/Ferquil-$version-win64.zip
[ -f "$setup" ] && [ -f "$zip" ] || stop "scripts/windows.sh made no $setup and $zip: does packaging/windows name another version?"
product_version=$(strings -el "$setup" | awk 'found { print; exit } $0 == "ProductVersion" { found = 1 }')
[ "$product_version" = "$version" ] \
  || stop "packaging/windows/ferquil.nsi.in: the installer's ProductVersion is ${product_version:-missing}, not $version"
cp "$setup" "$zip" "$dist/"

echo "--- The browser page: scripts/web.sh"
scripts/web.sh
web_zip build-web "$dist/ferquil-$version-web.zip" "$(git log -1 --format=%ct HEAD)"

(cd "$dist" && find . -type f ! -name SHA256SUMS | sed 's#^\./##' | LC_ALL=C sort | xargs sha256sum >SHA256SUMS)
echo "dist/:"
(cd "$dist" && find . -type f | sed 's#^\./#  #' | LC_ALL=C sort)
