#!/usr/bin/env bash
# Installs what is missing, builds Ferquil and every test, and runs them all.
# The last lines are CTest's summary of the Release build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERQUIL_TESTS=ON >/dev/null
cmake --build build

scripts/fuzz.sh
scripts/sanitize.sh

cd build && ctest --output-on-failure -j2
