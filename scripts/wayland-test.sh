#!/usr/bin/env bash
# Runs the real program under Wayland: installs weston and Qt's Wayland
# plugin, builds the program and the screenshot reader in the quick path's
# build folder (first argument, build-tests by default; configured there as
# the quick path does when it is missing) and runs the Wayland smoke test in
# a private headless weston.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/build.sh
scripts/deps.sh
ensure_packages weston qt6-wayland

build=${1:-build-tests}
configure_tests_build "$build"
cmake --build "$build" --target ferquil png_probe -- --quiet
LANG=es_ES.UTF-8 LC_ALL='' tests/smoke/wayland.sh "$build/app/ferquil" "$build/tests/smoke/png_probe"
