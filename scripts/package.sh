#!/usr/bin/env bash
# Builds the Debian packages as Debian builds them, with dpkg-buildpackage
# and debian/: the source package (the upstream tarball from git, the
# debian/ folder beside it), then ferquil and its debug symbols package,
# with the tests run in between. With --install it then installs the
# package, through sudo when not root.
#   scripts/package.sh [--install] [FOLDER]
# FOLDER (build-package unless given) is emptied first and receives the
# .dsc, the tarballs, the .deb files, .buildinfo and .changes, and build.log.
# What is packaged is the tracked files as they are in the working tree:
# files git does not track are left out. DEB_BUILD_OPTIONS and
# DEB_BUILD_PROFILES reach the build (e.g. DEB_BUILD_OPTIONS=nocheck).
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/release.sh

install=false
out=build-package
for arg in "$@"; do
  case "$arg" in
    --install) install=true ;;
    -*) echo "usage: scripts/package.sh [--install] [FOLDER]" >&2; exit 2 ;;
    *) out=$arg ;;
  esac
done

scripts/deps.sh
version=$(project_version)
debian_version=$(dpkg-parsechangelog -S Version)
[ "${debian_version%-*}" = "$version" ] \
  || { echo "debian/changelog: version $debian_version, but CMakeLists.txt's project() says $version" >&2; exit 1; }

rm -rf --one-file-system "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
# The working tree's tracked files as a commit of their own (HEAD itself
# when nothing is changed), so that the tarball holds what is being built.
# Stamped with HEAD's time: the same changes give the same tarball.
head_time=$(git log -1 --format=%cI HEAD)
tree=$(GIT_AUTHOR_DATE=$head_time GIT_COMMITTER_DATE=$head_time git stash create)
tree=${tree:-HEAD}
orig=$out/ferquil_$version.orig.tar.xz
source_tarball "$tree" "$orig"
tar -C "$out" -xf "$orig"
git -c tar.umask=0022 archive "$tree" debian | tar -C "$out/ferquil-$version" -x

echo "Building the Debian packages in $out (dpkg-buildpackage; log in build.log)"
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
(cd "$out/ferquil-$version" && nice dpkg-buildpackage --unsigned-source --unsigned-changes) \
  >"$out/build.log" 2>&1 || {
  tail -n 60 "$out/build.log" | sed 's/^/  | /' >&2
  echo "FAIL: dpkg-buildpackage (whole log: $out/build.log)" >&2
  exit 1
}
rm -rf --one-file-system "${out:?}/ferquil-$version"
(cd "$out" && ls -1 ./*.dsc ./*.deb | sed 's#^\./#Built #')

if $install; then
  sudo=()
  [ "$EUID" -eq 0 ] || sudo=(sudo)
  debs=("$out"/ferquil_*.deb)
  "${sudo[@]}" apt-get install -y "${debs[0]}"
fi
