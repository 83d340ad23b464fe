#!/usr/bin/env bash
# Installs what is missing, builds Ferquil in Release (build-release, apart
# from the tests' build-tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release -- --quiet
exec build-release/app/ferquil "$@"
