#!/usr/bin/env bash
# Runs the program with the Orca screen reader, in Spanish, in a private X
# server and desktop session, and checks what Orca speaks while a
# calculation is done from the keyboard alone. Installs what it needs and
# builds the program in build-orca.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
scripts/deps.sh
ensure_packages orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng \
  at-spi2-core dbus openbox locales libglib2.0-bin gsettings-desktop-schemas \
  python3 xvfb xauth xdotool

# Orca and the program both run in Spanish.
if ! locale -a | grep -qix 'es_ES.utf-\?8'; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" sed -i 's/^# *\(es_ES.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^es_ES.UTF-8 UTF-8' /etc/locale.gen || echo 'es_ES.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo[@]}" locale-gen >/dev/null
fi

[ -f build-orca/CMakeCache.txt ] \
  || cmake -S . -B build-orca -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERQUIL_TESTS=OFF >/dev/null
cmake --build build-orca --target ferquil

timeout --kill-after=30 600 python3 tests/orca/orca_session.py build-orca/app/ferquil
