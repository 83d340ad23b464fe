#!/usr/bin/env bash
# The Debian packages built and judged on one Debian suite, in a root of
# that suite where the README's commands have run (scripts/fresh-root-test.sh
# calls this): as USER, scripts/package.sh builds the source package and the
# binaries with dpkg-buildpackage, without the tests: scripts/test.sh has
# just run them in this root, from the same commit, and the package gate
# runs them in dh_auto_test (scripts/check-package.sh); the suite's
# own lintian judges source and binaries at -EvIL +pedantic; the suite's own
# autopkgtest runs debian/tests against the installed package; piuparts
# installs the package, upgrades it over itself and purges it in a copy of
# the bare root BASE_TARBALL. The packages are copied to OUTPUT.
#   scripts/debian-suite-test.sh ROOT USER BASE_TARBALL MIRROR OUTPUT
# Must run as root (chroot, piuparts).
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/debian-root.sh

[ $# -eq 5 ] || { echo "usage: $0 ROOT USER BASE_TARBALL MIRROR OUTPUT" >&2; exit 2; }
root=$1 user=$2 base=$3 mirror=$4 output=$5
suite=$(sed -n 's/^VERSION_CODENAME=//p' "$root/etc/os-release")
ensure_packages piuparts dpkg-dev
log=$output/logs
rm -rf --one-file-system "$output"
mkdir -p "$log"
# A failure shows the last lines of its log (fail, from errors.sh).
failure_log_lines=60
# in_root USER COMMAND: as the user, in the clean environment of a login,
# at nice 5 and with the builds at -j2, as fresh-root-test.sh runs its own.
in_root() {
  local argv
  debian_root_argv "$root" "$1" "$2" CMAKE_BUILD_PARALLEL_LEVEL=2 DEBIAN_FRONTEND=noninteractive \
    && nice -n 5 "${argv[@]}"
}
home=$(debian_root_home "$root" "$user") || fail "no user $user in the root $root"
packages=$root$home/ferquil/build-package
times=()

echo "-- as $user: scripts/package.sh (dpkg-buildpackage, nocheck)"
t=$SECONDS
in_root "$user" "cd ferquil && DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck timeout 3000 scripts/package.sh" >"$log/package.log" 2>&1 \
  || fail "scripts/package.sh on $suite" "$log/package.log"
cp "$packages/build.log" "$log/dpkg-buildpackage.log"
sed 's/^/  | /' "$log/package.log"
find "$packages" -maxdepth 1 -type f ! -name build.log -exec cp -t "$output" {} +
times+=("package $((SECONDS - t)) s")
debs=("$output"/ferquil_*.deb)
changes=("$output"/ferquil_*.changes)
dscs=("$output"/ferquil_*.dsc)
echo "  | Depends: $(dpkg-deb -f "${debs[0]}" Depends)"

echo "-- lintian -EvIL +pedantic of $suite, on the source and both binaries"
t=$SECONDS
in_root root "apt-get install -y -qq --no-install-recommends lintian autopkgtest" >"$log/tools.log" 2>&1 \
  || fail "installing lintian and autopkgtest in the $suite root" "$log/tools.log"
# One source serves both suites, so its Standards-Version is the newest that
# Debian 12's lintian knows; Debian 13's knows newer ones and says so.
suppress=
if [ "$suite" != bookworm ]; then
  suppress="--suppress-tags out-of-date-standards-version"
  echo "  | $suppress: 4.6.2 is the newest Standards-Version Debian 12's lintian accepts"
fi
status=0
in_root "$user" "cd ferquil/build-package && lintian -EvIL +pedantic $suppress --fail-on error,warning,info,pedantic,experimental *.changes" \
  >"$log/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$log/lintian.log" | sed 's/^/  | /' || echo "  | (no tags)"
[ "$status" -eq 0 ] || fail "lintian on $suite"
echo "  | lintian $(in_root root "dpkg-query -W -f='\${Version}' lintian")"
times+=("lintian $((SECONDS - t)) s")

echo "-- autopkgtest of $suite (null backend in the root)"
t=$SECONDS
status=0
in_root root "cd $home/ferquil/build-package && timeout 900 autopkgtest --no-built-binaries $(basename "${debs[0]}") $(basename "${dscs[0]}") -- null" \
  >"$log/autopkgtest.log" 2>&1 || status=$?
sed -n '/@@@@@@ summary/,$p' "$log/autopkgtest.log" | sed 's/^/  | /'
[ "$status" -eq 0 ] || fail "autopkgtest on $suite (status $status)" "$log/autopkgtest.log"
times+=("autopkgtest $((SECONDS - t)) s")

echo "-- piuparts on $suite: install, upgrade over itself, purge"
t=$SECONDS
# The package in a repository of its own, so that the upgrade test finds
# it in apt and installs the same .deb over it.
repo=$output/repo
mkdir -p "$repo"
cp "${debs[0]}" "$repo"
(cd "$repo" && dpkg-scanpackages --multiversion . >Packages 2>/dev/null)
status=0
# The upgrade test alone covers all three: it installs the package, installs
# it again over itself and purges it; the separate install and purge test
# would add minutes and nothing else.
# Debian 13's debconf makes /var/cache/debconf/tmp.ci/ for its own use
# while apt works, and leaves it; Ferquil asks debconf nothing, and the
# piuparts that runs here, Debian 12's, does not know that folder.
timeout 1500 piuparts --no-install-purge-test --basetgz="$base" --distribution="$suite" --mirror="$mirror" \
  --ignore=/var/cache/debconf/tmp.ci/ \
  --bindmount="$repo" --extra-repo="deb [trusted=yes] file://$repo ./" \
  "${debs[0]}" >"$log/piuparts.log" 2>&1 || status=$?
grep -E '(PASS|FAIL|ERROR):' "$log/piuparts.log" | sed -E 's/^[0-9:.]+m? *[0-9]+m[0-9.]+s //; s/^/  | /'
[ "$status" -eq 0 ] || fail "piuparts on $suite (status $status)" "$log/piuparts.log"
grep -q 'PASS: Installation, upgrade and purging tests' "$log/piuparts.log" \
  || fail "piuparts on $suite did not test the upgrade" "$log/piuparts.log"
rm -rf --one-file-system "$repo"
times+=("piuparts $((SECONDS - t)) s")
echo "$suite packages: $(printf '%s; ' "${times[@]}")"
