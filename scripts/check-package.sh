#!/usr/bin/env bash
# The full test path's package gate: builds the Debian packages as they
# ship (scripts/package.sh, dpkg-buildpackage with the tests), checks the
# package's content and its debug symbols package, has lintian judge the
# source and both binaries as Debian's maintainers do, installs the package
# and runs the installed program's smoke test before removing it again.
# Last it builds the source package it made a second time, in another
# folder, under another umask, time zone and locale, without the tests, and
# every file must come out byte for byte the same; diffoscope shows what
# differs when one does not.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/release.sh
ensure_packages lintian man-db diffoscope-minimal
ensure_locales es_ES.UTF-8

start=$SECONDS
scripts/package.sh build-package
build_time=$((SECONDS - start))
version=$(project_version)
debian_version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
deb=build-package/ferquil_${debian_version}_$arch.deb
dbgsym=build-package/ferquil-dbgsym_${debian_version}_$arch.deb
desktop=(packaging/*.desktop)
id=$(basename "${desktop[0]}" .desktop)

# dpkg-buildflags' flags reached the compiler: _FORTIFY_SOURCE leaves no
# mark in a program whose calls have no size known when compiling.
compile_line=$(grep -m 1 -E ' -c [^ ]*app/[^ ]*\.cpp' build-package/build.log || true)
[ -n "$compile_line" ] || fail "build.log shows no compiler command for app/"
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong; do
  [[ " $compile_line " == *" $flag "* ]] || fail "built without $flag: $compile_line"
done
grep -qE '^100% tests passed' build-package/build.log || fail "dh_auto_test did not report \"100% tests passed\""
tests/install/check_package.sh "$deb" "$id" "$version"

# The debug symbols package holds the program's debugging information under
# its build id, where gdb and debuginfod look for it.
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
build_id=$(readelf -n "$unpacked/usr/bin/ferquil" | sed -n 's/^ *Build ID: //p')
rm -rf "$unpacked"
[ -n "$build_id" ] || fail "usr/bin/ferquil has no build id"
debug_file=./usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
debug_files=$(dpkg-deb -c "$dbgsym" | awk '{print $NF}')
grep -qx -- "$debug_file" <<<"$debug_files" || fail "$(basename "$dbgsym") lacks $debug_file"
echo "debug symbols: $debug_file"

changes=(build-package/ferquil_"${debian_version}"_*.changes)
echo "lintian -EvIL +pedantic $(basename "${changes[0]}") (source, ferquil, ferquil-dbgsym):"
lintian_log=$(mktemp)
lintian -EvIL +pedantic --fail-on error,warning,info,pedantic,experimental "${changes[0]}" >"$lintian_log" 2>&1 \
  && lintian_ok=true || lintian_ok=false
grep -v '^running with root privileges' "$lintian_log" || echo "(no tags)"
rm -f "$lintian_log"
$lintian_ok || fail "lintian"

# Installing the package pulls in what it depends on; what was already
# installed stays.
sudo=()
[ "$EUID" -eq 0 ] || sudo=(sudo)
was_installed=false
# dpkg-query fails for a package it has never seen.
status=$(dpkg-query -W -f='${Status}' ferquil 2>/dev/null) || status=
[ "$status" != 'install ok installed' ] || was_installed=true
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$PWD/$deb" >/dev/null
remove() { $was_installed || "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 purge -y -qq ferquil >/dev/null; }
trap remove EXIT

installed_version=$(dpkg-query -W -f='${Version}' ferquil)
[ "$installed_version" = "$debian_version" ] || fail "installed $installed_version, not $debian_version"
man -w ferquil >/dev/null || fail "the manual page is not found by man"
spanish_page=$(LANGUAGE=es man -w ferquil) || fail "no manual page for LANGUAGE=es"
[[ $spanish_page == */es/* ]] || fail "LANGUAGE=es finds $spanish_page"
# The installed program, started from PATH with an argument it ignores.
cmake --preset tests --log-level=WARNING >/dev/null
cmake --build --preset tests --target x11_probe -- --quiet
LANG=es_ES.UTF-8 LC_ALL='' tests/smoke/smoke.sh "$(command -v ferquil)" build-tests/tests/smoke/x11_probe
remove
trap - EXIT

echo "--- The same source package built again, elsewhere and otherwise"
start=$SECONDS
again=$PWD/build-package-again/a/longer/path
rm -rf --one-file-system build-package-again
mkdir -p "$again"
cp "build-package/ferquil_$version.orig.tar.xz" "$again/"
(umask 0022 && dpkg-source --no-check -x "build-package/ferquil_$debian_version.dsc" "$again/ferquil-$version" >/dev/null)
(cd "$again/ferquil-$version" && umask 0002 \
  && export TZ=America/Argentina/Ushuaia LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 \
    DEB_BUILD_OPTIONS="nocheck parallel=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" DEB_BUILD_PROFILES=nocheck \
  && nice dpkg-buildpackage --unsigned-source --unsigned-changes) >"$again/build.log" 2>&1 \
  || fail "the second dpkg-buildpackage" "$again/build.log"
rebuild_time=$((SECONDS - start))
compare_builds build-package "$again" || fail "the second build differs (diffoscope above)"
rm -rf --one-file-system build-package-again
echo "package gate: build with tests ${build_time} s, rebuild without ${rebuild_time} s"
