#!/usr/bin/env bash
# The full test path's package gate: builds the Debian package as it ships
# (scripts/package.sh), checks its content, has lintian judge it as Debian's
# maintainers do, then installs it and runs the installed program's smoke
# test before removing it again.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
ensure_packages lintian man-db

scripts/package.sh
debs=(build-package/ferquil_*.deb)
deb=${debs[0]}
desktop=(packaging/*.desktop)
id=$(basename "${desktop[0]}" .desktop)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)

# dpkg-buildflags' flags reached the compiler: _FORTIFY_SOURCE leaves no
# mark in a program whose calls have no size known when compiling.
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong; do
  grep -q -- "$flag" build-package/CMakeCache.txt || fail "built without $flag"
done
tests/install/check_package.sh "$deb" "$id" "$version"

echo "lintian -EvIL +pedantic $(basename "$deb"):"
lintian_log=$(mktemp)
lintian -EvIL +pedantic --fail-on error,warning "$deb" >"$lintian_log" 2>&1 && lintian_ok=true || lintian_ok=false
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
package_version=$(dpkg-deb -f "$deb" Version)
[ "$installed_version" = "$package_version" ] || fail "installed $installed_version, not $package_version"
man -w ferquil >/dev/null || fail "the manual page is not found by man"
spanish_page=$(LANGUAGE=es man -w ferquil) || fail "no manual page for LANGUAGE=es"
[[ $spanish_page == */es/* ]] || fail "LANGUAGE=es finds $spanish_page"
# The installed program, started from PATH with an argument it ignores.
cmake --preset tests --log-level=WARNING >/dev/null
cmake --build --preset tests --target x11_probe -- --quiet
LANG=es_ES.UTF-8 LC_ALL='' tests/smoke/smoke.sh "$(command -v ferquil)" build-tests/tests/smoke/x11_probe
