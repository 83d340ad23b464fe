#!/usr/bin/env bash
# Runs the program with the Orca screen reader, in Spanish, in a private X
# server and desktop session, and checks what Orca speaks while a
# calculation is done from the keyboard alone: in the desktop program, then
# in the browser page in Chromium, which Orca reads over AT-SPI too.
# Installs what it needs and builds the program in the quick path's build
# folder; the page is build-web/, built by scripts/web.sh when missing (the
# full path's browser gate builds it first).
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/build.sh
scripts/deps.sh
ensure_packages orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng \
  at-spi2-core dbus openbox locales libglib2.0-bin gsettings-desktop-schemas \
  python3 xvfb xauth xdotool chromium x11-utils python3-pyatspi

# Orca and the program both run in Spanish.
ensure_locales es_ES.UTF-8

# The quick path's build folder (first argument, build-tests by default),
# configured as the quick path does when it is missing.
build=${1:-build-tests}
configure_tests_build "$build"
cmake --build "$build" --target ferquil -- --quiet

timeout --kill-after=30 600 python3 tests/orca/orca_session.py "$build/app/ferquil"

[ -f build-web/index.html ] || scripts/web.sh || fail "scripts/web.sh did not build the page"
timeout --kill-after=30 600 python3 tests/orca/orca_page_session.py build-web
