#!/usr/bin/env bash
# Builds the Qt-free libraries and their GoogleTest suites for another Debian
# architecture with Debian's cross compiler and runs them under qemu-user, so
# that results which depend on the machine's floating point show up here.
# Usage: scripts/cross-test.sh arm64|armhf|i386
# The last lines are CTest's summary; the exit status is non-zero on failure.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/ctest.sh

arch=${1:-}
case "$arch" in
  arm64) triple=aarch64-linux-gnu ;;
  armhf) triple=arm-linux-gnueabihf ;;
  i386) triple=i686-linux-gnu ;;
  *) echo "usage: $0 arm64|armhf|i386" >&2; exit 2 ;;
esac
ensure_packages cmake ninja-build qemu-user googletest "g++-$triple"

# The preset builds GoogleTest for the target from Debian's googletest
# source along with the suites; ctest runs them under qemu-user, with a
# timeout that only stops a run that hangs (the preset's).
preset=cross-$arch
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" -- --quiet
ctest_brief --preset "$preset" -j"$(nproc)"
