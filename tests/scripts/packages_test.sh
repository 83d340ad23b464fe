#!/usr/bin/env bash
# ensure_packages (scripts/lib/packages.sh) against a fake dpkg, apt and
# sudo: a package never installed gets installed, and each way installing
# can fail says so and names the packages. Then build_depends on a table of
# debian/control files.
#   packages_test.sh
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/errors.sh"
lib=$here/../../scripts/lib
source "$here/checks.sh"

# A PATH holding only the tools the function uses and the fakes: no sudo
# unless a case asks for one.
tools=$work/tools
mkdir "$tools"
for tool in bash awk grep sed head mktemp rm env cat sleep tr flock; do
  ln -s "$(command -v "$tool")" "$tools/$tool"
done
# dpkg-query knows FAKE_INSTALLED and, like the real one, exits 1 when it is
# asked about a package that was never installed.
cat >"$tools/dpkg-query" <<'FAKE'
#!/bin/bash
status=0
for p in "${@:3}"; do
  if [[ " $FAKE_INSTALLED " == *" $p "* ]]; then echo "$p install ok installed"
  else echo "dpkg-query: no packages found matching $p" >&2; status=1; fi
done
exit $status
FAKE
cat >"$tools/apt-get" <<'FAKE'
#!/bin/bash
echo "apt-get ${*:3}" >>"$FAKE_CALLS"
case " $* " in
  *" update "*)
    if [ -n "${FAKE_OFFLINE:-}" ]; then
      echo "Err:1 http://deb.debian.org/debian bookworm InRelease"
      echo "  Temporary failure resolving 'deb.debian.org'"
      echo "W: Some index files failed to download. They have been ignored, or old ones used instead."
    fi ;;
  *" install "*)
    for p in $FAKE_UNKNOWN; do
      [[ " $* " == *" $p "* ]] && { echo "E: Unable to locate package $p" >&2; exit 100; }
    done
    if [ -n "${FAKE_OFFLINE:-}" ]; then echo "E: Unable to locate package ${*: -1}" >&2; exit 100; fi
    if [ -n "${FAKE_SLOW:-}" ]; then echo begin >>"$FAKE_CALLS"; sleep 0.5; echo end >>"$FAKE_CALLS"; fi ;;
esac
FAKE
# apt-cache, like the real one, writes line by line: the version table
# comes after the candidate.
cat >"$tools/apt-cache" <<'FAKE'
#!/bin/bash
echo "$2:"
if [[ " $FAKE_UNKNOWN " == *" $2 "* ]]; then exit 0; fi
echo "  Candidate: 1.0-1"
sleep 0.1
echo "  Version table:"
FAKE
printf '#!/bin/bash\necho "$FAKE_UID"\n' >"$tools/id"
printf '#!/bin/bash\necho sudo >>"$FAKE_CALLS"\nexec "$@"\n' >"$work/sudo"
chmod +x "$tools/dpkg-query" "$tools/apt-get" "$tools/apt-cache" "$tools/id" "$work/sudo"

# check NAME STATUS CALLS MESSAGE -- PACKAGES...: runs ensure_packages with
# the fake settings in the environment; STATUS is its expected exit status,
# CALLS a pattern the fake apt-get and sudo calls must match in full, and
# MESSAGE a pattern its output must hold (empty: it prints nothing).
check() {
  local name=$1 want_status=$2 want_calls=$3 want_message=$4
  shift 5
  : >"$work/calls"
  local status=0
  # As the scripts call it: under errors.sh's set -euo pipefail.
  FAKE_CALLS=$work/calls PATH=$tools bash -c 'source "$0/errors.sh"; source "$0/packages.sh"; ensure_packages "$@"' "$lib" "$@" \
    >"$work/out" 2>&1 || status=$?
  local calls
  calls=$(tr '\n' ';' <"$work/calls")
  if [ "$status" -ne "$want_status" ] || ! [[ $calls =~ ^$want_calls$ ]] \
     || { [ -z "$want_message" ] && [ -s "$work/out" ]; } \
     || { [ -n "$want_message" ] && ! grep -qE -- "$want_message" "$work/out"; }; then
    not_ok "$name: status $status (expected $want_status), calls '$calls', output:
$(sed 's/^/  /' "$work/out")"
  else
    ok "$name"
  fi
}

upd='(sudo;)?apt-get update -qq;'
export FAKE_UID=0 FAKE_INSTALLED='cmake ninja-build' FAKE_UNKNOWN='' FAKE_OFFLINE=''
check "all installed: nothing runs, nothing said" 0 '' '' -- cmake ninja-build
check "a package never installed gets installed" 0 "${upd}apt-get install .* --no-install-recommends newpkg;" \
  '^Installing: newpkg$' -- cmake newpkg ninja-build
FAKE_UNKNOWN=nosuch check "an unknown name is named" 1 "${upd}apt-get install .* nosuch;" \
  'no package named: nosuch$' -- cmake nosuch
FAKE_UNKNOWN=nosuch check "an unknown name among known ones: only it is named" 1 "${upd}apt-get install .* newpkg nosuch;" \
  'no package named: nosuch$' -- newpkg nosuch
FAKE_OFFLINE=1 check "no network: installing failed, packages named" 1 "${upd}apt-get install .*;" \
  'Installing failed for: newpkg other$' -- newpkg cmake other
FAKE_OFFLINE=1 check "no network: the lists are blamed" 1 "${upd}apt-get install .*;" \
  'could not be updated' -- newpkg
FAKE_UID=1000 check "not root, no sudo: says so and names the packages" 1 '' \
  'not root and sudo is not installed' -- newpkg cmake
FAKE_UID=1000 check "not root, no sudo: the command to run as root" 1 '' \
  '^  apt-get install newpkg other$' -- newpkg other
ln -s "$work/sudo" "$tools/sudo"
FAKE_UID=1000 check "not root, with sudo: installs through sudo" 0 \
  'sudo;apt-get update -qq;sudo;apt-get install .* newpkg;' '^Installing: newpkg$' -- newpkg

# Two gates side by side, each installing a package: one install at a time.
: >"$work/calls"
for p in onepkg otherpkg; do
  FAKE_UID=0 FAKE_SLOW=1 FAKE_CALLS=$work/calls TMPDIR=$work PATH=$tools \
    bash -c 'source "$0/errors.sh"; source "$0/packages.sh"; ensure_packages "$1"' "$lib" "$p" >/dev/null 2>&1 &
done
wait
installs=$(grep -E '^(begin|end)$' "$work/calls" | tr '\n' ' ')
[ "$installs" = "begin end begin end " ] && ok "two installs side by side run one after the other" \
  || not_ok "two installs side by side overlapped: $installs"

# build_depends: a debian/control in, the names to install out, one a line.
# check_build_depends NAME CONTROL EXPECTED (names space-separated)
check_build_depends() {
  local name=$1 expected=$3 got
  printf '%s\n' "$2" >"$work/control"
  got=$(PATH=$tools bash -c 'source "$0/errors.sh"; source "$0/packages.sh"; build_depends "$1"' "$lib" "$work/control" \
    | tr '\n' ' ') || got="(failed with status $?)"
  if [ "${got% }" = "$expected" ]; then
    ok "build_depends: $name"
  else
    not_ok "build_depends: $name: got '${got% }', expected '$expected'"
  fi
}
source_head=$'Source: demo\nSection: misc'
binary=$'\nPackage: demo\nArchitecture: any\nDepends: libruntime1, ${misc:Depends}\nDescription: demo\n demo'
check_build_depends "one line, versions and the debhelper level" \
  "$source_head"$'\nBuild-Depends: debhelper-compat (= 13), cmake (>= 3.25), ninja-build\nStandards-Version: 4.6.2'"$binary" \
  "debhelper cmake ninja-build"
check_build_depends "folded over lines, with a trailing comma" \
  "$source_head"$'\nBuild-Depends:\n cmake,\n qt6-base-dev (>= 6.4),\n xvfb,\nRules-Requires-Root: no'"$binary" \
  "cmake qt6-base-dev xvfb"
check_build_depends "profiles, architectures and alternatives" \
  "$source_head"$'\nBuild-Depends: libgtest-dev <!nocheck>, nasm [amd64 i386], pkgconf | pkg-config, python3:native <!nodoc> <cross>'"$binary" \
  "libgtest-dev nasm pkgconf python3"
check_build_depends "the -Arch and -Indep fields, a comment, a name given twice" \
  "$source_head"$'\nBuild-Depends: cmake\n# the tests\n xvfb <!nocheck>\nBuild-Depends-Arch: cmake, gcc\nBuild-Depends-Indep: doxygen'"$binary" \
  "cmake xvfb gcc doxygen"
check_build_depends "the binary package's Depends are no build dependency" \
  "$source_head"$'\nBuild-Depends: cmake\nHomepage: https://example.org'"$binary" \
  "cmake"

end_checks "ensure_packages and build_depends"
