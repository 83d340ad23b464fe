#!/usr/bin/env bash
# The browser build's gate:
#   1. scripts/web.sh builds the page (Qt for WebAssembly from the cache);
#   2. the Qt-free suites (rtl, core), built with em++, pass under node;
#   3. the page, served on 127.0.0.1, is driven in Debian's headless
#      Chromium (tests/web/page-check.mjs): the result read back from the
#      clipboard under es-ES and en-US, a refused value, the overflow box,
#      the About window and a 360 px wide phone screen.
# Screenshots and timings are left in build-web-test/. Each failure is named
# on a "FAIL:" line. On Debian 12 it runs in the Debian 13 root of
# scripts/web.sh, which needs root.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/web-root.sh

web_here_or_in_root scripts/web-test.sh
source scripts/lib/web-qt.sh
# GoogleTest for WebAssembly is built with the stand-in SDK folder too.
web_emsdk

start=$SECONDS
step() { printf '== %s (at %d s)\n' "$1" $((SECONDS - start)); }

step "the page (scripts/web.sh)"
scripts/web.sh || fail "scripts/web.sh did not build the page"

step "the Qt-free suites under node"
gtest=$(web_googletest) || fail "GoogleTest for WebAssembly did not build"
suites=build-web-tests
emcmake cmake -S . -B "$suites" -G Ninja -Wno-dev --log-level=WARNING -DCMAKE_BUILD_TYPE=Release \
  -DFERQUIL_GUI=OFF -DFERQUIL_TESTS=ON -DGTest_DIR="$gtest/lib/cmake/GTest" >/dev/null \
  || fail "configuring the Qt-free suites with emscripten"
nice -n 10 cmake --build "$suites" -- --quiet || fail "building the Qt-free suites with emscripten"
ctest --test-dir "$suites" --output-on-failure >"$suites/ctest.log" 2>&1 \
  || { tail -40 "$suites/ctest.log" >&2; fail "the Qt-free suites under node"; }
grep -E 'tests passed|Total Test time' "$suites/ctest.log"
# What the suites skipped, with why: GoogleTest prints the reason on the
# line after "Skipped".
for js in "$suites"/tests/*/ferquil_*_tests.js; do
  node "$js" --gtest_brief=1 2>&1 | awk 'skipped { print "  skipped: " $0 } { skipped = /: Skipped$/ }'
done

step "the page in headless Chromium"
node --experimental-websocket tests/web/page-check.mjs build-web build-web-test \
  || fail "the page in headless Chromium (see the FAIL lines above)"
step "passed"
