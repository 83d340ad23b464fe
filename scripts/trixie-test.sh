#!/usr/bin/env bash
# Builds Ferquil and runs the quick path's tests in a Debian 13 (trixie)
# chroot, so that the program keeps building and passing under trixie's Qt
# while the build machines run an older Debian. Fuzzing, Valgrind and the
# package are left to the native gates.
#
# The chroot is made with debootstrap from the archive apt already uses
# (FERQUIL_DEBIAN_MIRROR overrides it) and kept in build-trixie/root, so a
# local rerun only copies the source again and rebuilds what changed.
# Must run as root: debootstrap, chroot and mount need it.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
ensure_packages debootstrap

suite=trixie
root=$PWD/build-trixie/root
mirror=${FERQUIL_DEBIAN_MIRROR:-$(debian_archive)}

# What the quick path's tests need: deps.sh's list without the fuzzing
# compiler and runtime, Valgrind, the package tools and the benchmarks.
skipped=' clang libclang-rt-dev valgrind fakeroot libbenchmark-dev '
packages=()
for p in $(awk '/^ensure_packages/ { on = 1 } on { print } on && !/\\$/ { exit }' scripts/deps.sh); do
  case $p in ensure_packages | \\) continue ;; esac
  [[ $skipped == *" $p "* ]] || packages+=("$p")
done
[ ${#packages[@]} -gt 0 ] || { echo "no package list in scripts/deps.sh" >&2; exit 1; }

unmount_all() {
  local m
  for m in "$root/dev/shm" "$root/proc"; do
    if mountpoint -q "$m"; then umount "$m" || umount -l "$m"; fi
  done
}
trap unmount_all EXIT

# debootstrap removes its work folder when it finishes: a chroot that still
# has one was interrupted and is made again.
if [ ! -x "$root/usr/bin/apt-get" ] || [ -d "$root/debootstrap" ]; then
  unmount_all
  rm -rf --one-file-system "$root"
  mkdir -p "$root"
  echo "== debootstrap $suite from $mirror"
  debootstrap --variant=minbase "$suite" "$root" "$mirror" >/dev/null
  echo "chroot made in $SECONDS s"
fi

cp /etc/resolv.conf "$root/etc/resolv.conf"
# No service may start inside the chroot.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"

mount -t proc proc "$root/proc"
# Qt and the X server share image memory through POSIX shared memory.
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"

# A fresh copy of the working tree, without build folders or history;
# tar keeps the times, so the build in the chroot stays incremental.
rm -rf "$root/src"
mkdir -p "$root/src"
tar -C . --exclude=./.git --exclude='./build*' -cf - . | tar -C "$root/src" -xf -

# Each heading inside says how long the whole run has taken so far.
chroot "$root" /usr/bin/env -i SECONDS="$SECONDS" \
  PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/tmp LANG=C.UTF-8 TERM=dumb \
  DEBIAN_FRONTEND=noninteractive \
  /bin/bash -euo pipefail -c '
    heading() { echo "== $1 (at $SECONDS s)"; }
    heading packages
    # apt and the maintainer scripts talk a lot: shown only when they fail.
    { apt-get update -qq && apt-get install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends "$@"; } \
      >/tmp/apt.log 2>&1 || { cat /tmp/apt.log; exit 1; }
    echo "Debian $(cat /etc/debian_version), Qt $(dpkg-query -W -f="\${Version}" qt6-base-dev)"
    heading build
    cmake -S /src -B /build -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERQUIL_TESTS=ON >/dev/null
    cmake --build /build -- --quiet
    heading tests
    cd /build
    source /src/scripts/lib/ctest.sh
    ctest_brief --output-on-failure -j2 -LE "^(memcheck|package)$"
  ' trixie-test "${packages[@]}"
