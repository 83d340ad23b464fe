#!/usr/bin/env bash
# Installs the Debian packages Ferquil needs to build, run and test: the
# Build-Depends of debian/control, the tests' own included, which is the one
# list of them (build-essential is implied for every Debian build). Quick
# and quiet when everything is already present.
# Beside them only what the project's own gates use and no package build
# does: Valgrind for the full path's memcheck stage and the benchmarks'
# library. The other slower gates install their own extra packages (fuzz.sh
# its clang).
source "$(dirname "$0")/lib/errors.sh"
source "$(dirname "$0")/lib/packages.sh"
cd "$(dirname "$0")/.."

mapfile -t build_deps < <(build_depends debian/control)
[ ${#build_deps[@]} -gt 0 ] || { echo "debian/control names no Build-Depends" >&2; exit 1; }
ensure_packages build-essential "${build_deps[@]}" valgrind libbenchmark-dev
