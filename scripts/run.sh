#!/usr/bin/env bash
# Installs what is missing, builds Ferquil in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERQUIL_TESTS=OFF >/dev/null
cmake --build build --target ferquil
exec build/app/ferquil "$@"
