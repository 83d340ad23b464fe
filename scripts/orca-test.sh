#!/usr/bin/env bash
# Runs the program with the Orca screen reader, in Spanish, in a private X
# server and desktop session, and checks what Orca speaks while a
# calculation is done from the keyboard alone. Installs what it needs and
# builds the program in the quick path's build folder.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/build.sh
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

# The quick path's build folder (first argument, build-tests by default),
# configured as the quick path does when it is missing.
build=${1:-build-tests}
configure_tests_build "$build"
cmake --build "$build" --target ferquil -- --quiet

timeout --kill-after=30 600 python3 tests/orca/orca_session.py "$build/app/ferquil"
