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
ensure_locales es_ES.UTF-8

# The quick path's build folder (first argument, build-tests by default),
# configured as the quick path does when it is missing.
build=${1:-build-tests}
configure_tests_build "$build"
cmake --build "$build" --target ferquil -- --quiet

timeout --kill-after=30 600 python3 tests/orca/orca_session.py "$build/app/ferquil"
