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

build=build-cross-$arch
toolchain=$PWD/cmake/toolchains/$arch.cmake
gtest_prefix=$PWD/$build/googletest-install

# GoogleTest for the target, from the source Debian ships.
cmake -S /usr/src/googletest -B "$build/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DBUILD_GMOCK=OFF \
  -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DCMAKE_INSTALL_LIBDIR=lib >/dev/null
cmake --build "$build/googletest" -- --quiet
cmake --install "$build/googletest" >/dev/null

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DFERQUIL_GUI=OFF -DFERQUIL_TESTS=ON -DGTest_DIR="$gtest_prefix/lib/cmake/GTest" >/dev/null
cmake --build "$build" -- --quiet

# Emulation is some thirty times slower than the host: the property tests,
# millions of conversions each, take a minute or more, and longer on a busy
# machine. The timeout only stops a run that hangs.
jobs=$(nproc)
cd "$build"
ctest_brief --output-on-failure --timeout 900 -j"$jobs"
