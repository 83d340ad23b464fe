#!/usr/bin/env bash
# Builds Ferquil for 64-bit Windows on Debian 12 or 13, with MinGW-w64 and a
# static Qt built from Debian's own qt6-base source (cached, see
# scripts/lib/mingw-qt.sh), and leaves in build-windows/:
#   Ferquil-<version>-win64-setup.exe   the installer (NSIS)
#   Ferquil-<version>-win64.zip         the same files, to run from a folder
# Usage: scripts/windows.sh [--tests | --qt-only]
#   --tests    also builds every test that runs on Windows (the preset
#              windows-tests), with GoogleTest built for MinGW from
#              Debian's googletest source
#   --qt-only  builds (or finds) Qt for MinGW alone and prints its folder
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/mingw-qt.sh

mode=${1:-}
case "$mode" in
  '' | --tests | --qt-only) ;;
  *) echo "usage: $0 [--tests | --qt-only]" >&2; exit 2 ;;
esac

ensure_packages cmake ninja-build dpkg-dev perl g++-mingw-w64-x86-64-posix \
  qt6-base-dev qt6-base-dev-tools nsis zip
qt_prefix=$(mingw_qt)
if [ "$mode" = --qt-only ]; then
  echo "$qt_prefix"
  exit 0
fi

preset=windows
if [ "$mode" = --tests ]; then
  # CTest and GoogleTest's test discovery run the tests under Wine.
  ensure_packages googletest wine wine64
  preset=windows-tests
fi
cmake --preset "$preset" --log-level=WARNING -DFERQUIL_QT_PREFIX="$qt_prefix" >/dev/null
nice -n 10 cmake --build --preset "$preset" -- --quiet
