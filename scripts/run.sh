#!/usr/bin/env bash
# Installs what is missing, builds Ferquil in Release (build-release, apart
# from the tests' build-tests) and starts it. Says what it is doing at each
# step; the build shows ninja's progress, one line per file off a terminal.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
echo "== Checking the Debian packages Ferquil needs (scripts/deps.sh)"
scripts/deps.sh
echo "== Configuring the Release build in build-release"
cmake --preset release --log-level=WARNING >/dev/null
echo "== Building (only what changed)"
cmake --build --preset release
echo "== Starting build-release/app/ferquil"
exec build-release/app/ferquil "$@"
