#!/usr/bin/env bash
# The README's promise, kept on a machine that has nothing: makes a Debian
# root from nothing with debootstrap --variant=minbase, adding git and
# ca-certificates alone, clones the commit under test inside it and runs the
# README's two commands there as a newcomer would:
#   - scripts/test.sh installs what it needs, builds, and ends with CTest's
#     "100% tests passed";
#   - scripts/run.sh builds and opens the 385 x 479 "Ferquil" window on a
#     private X server that this script starts; the window is then closed
#     with Escape and run.sh must end with status 0.
# Then the Debian packages are built there and judged with that suite's own
# tools (scripts/debian-suite-test.sh) and kept in build-fresh-SUITE/packages
# (scripts/release.sh takes them from there).
# Nothing else is installed in the root beforehand and no package list is
# read out of the scripts: the commands install what they need themselves.
#   scripts/fresh-root-test.sh bookworm|trixie [root|sudo-user]
# The full path runs bookworm as root and trixie as a user with sudo, side
# by side: while one waits on the archive (debootstrap, apt, piuparts), the
# other compiles.
# As root (the default) the newcomer has no sudo; as sudo-user, the gate
# installs sudo and makes a user allowed to use it, who runs both commands.
# The root is made again each time in build-fresh-SUITE/root from the
# Debian archive of apt's own sources (FERQUIL_DEBIAN_MIRROR overrides it),
# and removed when everything passed. What runs in the root runs at -j2 and
# nice 5: the full path runs this gate alongside its others, whose tests go
# first and whose builds (at nice 10) come after.
# Must run as root: debootstrap, chroot and mount need it.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/debian-root.sh
source scripts/lib/processes.sh
source scripts/lib/xvfb.sh

usage="usage: $0 bookworm|trixie [root|sudo-user]"
suite=${1:-}
who=${2:-root}
case "$suite" in bookworm | trixie) ;; *) echo "$usage" >&2; exit 2 ;; esac
case "$who" in root | sudo-user) ;; *) echo "$usage" >&2; exit 2 ;; esac
[ "$EUID" -eq 0 ] || { echo "$0 must run as root (debootstrap, chroot, mount)" >&2; exit 1; }
ensure_packages debootstrap git xvfb xdotool x11-utils piuparts dpkg-dev

commit=$(git rev-parse HEAD)
mirror=${FERQUIL_DEBIAN_MIRROR:-$(debian_archive)}
folder=$PWD/build-fresh-$suite
root=$folder/root
log=$folder/logs
xvfb_pid=
run_pid=

# Everything started in the root is stopped and every mount undone, however
# the script ends.
# Whatever is already gone is no failure here: each step goes on.
cleanup() {
  local p
  if [ -n "$run_pid" ]; then kill -- "-$run_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  run_pid= xvfb_pid=
  local seen
  for p in /proc/[0-9]*; do
    seen=$(readlink "$p/root" 2>/dev/null) || continue
    if [ "$seen" = "$root" ]; then kill -9 "${p#/proc/}" 2>/dev/null || true; fi
  done
  for p in "$root/dev/shm" "$root/proc" "$root"; do
    if mountpoint -q "$p"; then umount "$p" 2>/dev/null || umount -l "$p" || true; fi
  done
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start=$SECONDS
times=()
# step NAME: a heading with the time since the start.
step() { printf '== %s (at %d s)\n' "$1" $((SECONDS - start)); }
# in_root USER COMMAND: runs the shell command in the root as the user, in
# the clean environment of a login, at nice 5 and with the builds at -j2;
# in_root_argv sets argv to that command line instead.
in_root_argv() {
  debian_root_argv "$root" "$1" "$2" CMAKE_BUILD_PARALLEL_LEVEL=2 ${DISPLAY:+"DISPLAY=$DISPLAY"} \
    && argv=(nice -n 5 "${argv[@]}")
}
# One command: its callers test its status.
in_root() { local argv; in_root_argv "$@" && "${argv[@]}"; }

cleanup
rm -rf --one-file-system "$folder"
mkdir -p "$root" "$log"
# The root lives in memory when there is room: dpkg's and the build's many
# small synchronous writes then cost nothing, and unmounting removes it.
available_kib=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
if [ "$available_kib" -gt $((8 * 1024 * 1024)) ]; then
  mount -t tmpfs -o size=6g,mode=755 fresh-root "$root"
  echo "root in memory (tmpfs)"
fi

step "debootstrap --variant=minbase --include=git,ca-certificates $suite $mirror"
t=$SECONDS
timeout 1200 debootstrap --variant=minbase --include=git,ca-certificates "$suite" "$root" "$mirror" \
  >"$log/debootstrap.log" 2>&1 || fail "debootstrap" "$log/debootstrap.log"
times+=("debootstrap $((SECONDS - t)) s")
echo "Debian $(cat "$root/etc/debian_version")"
# The bare root, kept for piuparts: it tests the package in copies of it.
tar -C "$root" -czf "$folder/base.tgz" .

cp /etc/resolv.conf "$root/etc/resolv.conf"
debian_root_without_services "$root"
mount -t proc proc "$root/proc"
# Qt and the X server share image memory through POSIX shared memory.
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"

user=root
user_id=2000
if [ "$who" = sudo-user ]; then
  step "a user with sudo"
  user=newcomer
  in_root root "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends sudo \
    && groupadd --gid $user_id $user && useradd --uid $user_id --gid $user_id --create-home --shell /bin/bash $user \
    && echo '$user ALL=(ALL) NOPASSWD: ALL' >/etc/sudoers.d/$user" >"$log/sudo.log" 2>&1 \
    || fail "installing sudo" "$log/sudo.log"
fi

# The commit under test, cloned as a newcomer clones the repository.
git bundle create -q "$root/tmp/ferquil.bundle" HEAD
chmod 644 "$root/tmp/ferquil.bundle"
clone="git -c init.defaultBranch=main -c advice.detachedHead=false clone -q /tmp/ferquil.bundle ferquil && cd ferquil"

# expect_refusal NAME PATTERN COMMAND...: the command must fail and say
# PATTERN; what it says is shown.
expect_refusal() {
  local name=$1 pattern=$2 status=0
  shift 2
  "$@" >"$log/refusal.log" 2>&1 || status=$?
  sed 's/^/  | /' "$log/refusal.log"
  [ "$status" -ne 0 ] || fail "$name: the command passed"
  grep -qE -- "$pattern" "$log/refusal.log" || fail "$name: no line matching $pattern"
}
if [ "$who" = root ]; then
  step "what scripts/deps.sh says when it cannot install"
  in_root root "useradd --uid $user_id --create-home --shell /bin/bash plain"
  in_root_argv plain "$clone && scripts/deps.sh"
  expect_refusal "a user without sudo" '^  apt-get install build-essential ' "${argv[@]}"
  in_root_argv root "$clone && scripts/deps.sh"
  expect_refusal "no network" '^Installing failed for: build-essential ' unshare --net "${argv[@]}"
  in_root root "rm -rf ferquil"
fi

step "as $user: git clone; cd ferquil; scripts/test.sh"
t=$SECONDS
in_root "$user" "$clone && [ \"\$(git rev-parse HEAD)\" = $commit ] && timeout 3000 scripts/test.sh" 2>&1 \
  | tee "$log/test.log" | sed 's/^/  | /' || fail "scripts/test.sh"
stage_times=$(sed -nE 's/^=== (Dependencies|Build|Tests).*: passed in ([0-9]+ s)$/\1 \2/p' "$log/test.log" | paste -sd, - | sed 's/,/, /g')
times+=("scripts/test.sh $((SECONDS - t)) s ($stage_times)")
grep -q '^100% tests passed' "$log/test.log" || fail "scripts/test.sh did not end with CTest's \"100% tests passed\""
if [ "$who" = root ]; then
  step "what ensure_packages says of a name the archive does not know"
  expect_refusal "an unknown name" '^The Debian archive has no package named: ferquil-no-such-package$' \
    in_root root "cd ferquil && source scripts/lib/errors.sh && source scripts/lib/packages.sh && ensure_packages cmake ferquil-no-such-package"
fi

step "as $user: scripts/run.sh, on a private X server"
start_xvfb "$log/xvfb.log" || fail "Xvfb did not start" "$log/xvfb.log"
t=$SECONDS
in_root_argv "$user" "cd ferquil && scripts/run.sh"
# Its own session, so that it and the program are stopped together; each
# line it prints is stamped with the time since run.sh started.
setsid "${argv[@]}" > >(while IFS= read -r line; do printf '%4d s  %s\n' $((SECONDS - t)) "$line"; done >"$log/run.log") 2>&1 &
run_pid=$!

# The build takes minutes: waits until the window shows or run.sh ends.
window=
while [ $((SECONDS - t)) -lt 1200 ]; do
  kill -0 "$run_pid" 2>/dev/null || fail "scripts/run.sh ended without a window" "$log/run.log"
  window=$(xdotool search --onlyvisible --name '^Ferquil$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  window=
  sleep 1
done
[ -n "$window" ] || fail "no window titled Ferquil after 1200 s" "$log/run.log"
times+=("scripts/run.sh to the window $((SECONDS - t)) s")
grep -E '^ *[0-9]+ s  (==|\[1/)' "$log/run.log" | sed 's/^/  | /'
# grep -c says 0 with status 1 when no line matches.
progress_lines=$(grep -cE '^ *[0-9]+ s  \[[0-9]+/[0-9]+\]' "$log/run.log") || true
echo "  | ... $progress_lines lines of build progress"
size=$(xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')
echo "window $window, $size"
[ "$size" = 385x479 ] || fail "the window is $size, not 385x479"

# Escape in the first field closes the program, which ends run.sh.
timeout 10 xdotool windowfocus --sync "$window"
xdotool key Escape
wait_for_exit "$run_pid" 20 || fail "scripts/run.sh did not end after Escape" "$log/run.log"
status=0
wait "$run_pid" || status=$?
run_pid=
[ "$status" -eq 0 ] || fail "scripts/run.sh ended with status $status" "$log/run.log"

step "as $user: the Debian packages, built, judged and tested on $suite"
t=$SECONDS
scripts/debian-suite-test.sh "$root" "$user" "$folder/base.tgz" "$mirror" "$folder/packages" 2>&1 \
  | sed 's/^/  /' || fail "the Debian packages on $suite"
echo "$commit" >"$folder/packages/commit"
times+=("Debian packages $((SECONDS - t)) s")

cleanup
rm -rf --one-file-system "$root"
echo "times: $(printf '%s; ' "${times[@]}")total $((SECONDS - start)) s"
