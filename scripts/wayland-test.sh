#!/usr/bin/env bash
# Runs the real program under Wayland: installs weston and Qt's Wayland
# plugin, builds the program and the screenshot reader in the quick path's
# build folder (first argument, build-tests by default; configured there as
# the quick path does when it is missing) and runs the Wayland smoke test in
# a private headless weston.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
scripts/deps.sh
ensure_packages weston qt6-wayland

build=${1:-build-tests}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERQUIL_TESTS=ON >/dev/null
fi
cmake --build "$build" --target ferquil png_probe -- --quiet
LANG=es_ES.UTF-8 LC_ALL='' tests/smoke/wayland.sh "$build/app/ferquil" "$build/tests/smoke/png_probe"
