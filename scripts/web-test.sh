#!/usr/bin/env bash
# The browser build's gate:
#   1. the core as WebAssembly and the Qt-free suites (rtl, core), built with
#      the page's module options, pass under node;
#   2. the module's C API, loaded as the page loads it, under node
#      (tests/web/api_test.mjs);
#   3. scripts/web.sh builds the page into build-web/;
#   4. the page, served on 127.0.0.1, is driven in Debian's headless
#      Chromium (tests/web/page-check.mjs), which leaves its screenshots and
#      timings in build-web-test/.
# Each failure is named on a "FAIL:" line. On Debian 12 the core is built in
# the Debian 13 root of scripts/web.sh, which needs root.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/web-core.sh
source scripts/lib/web-page.sh

start=$SECONDS
step() { printf '== %s (at %d s)\n' "$1" $((SECONDS - start)); }

step "the core and the Qt-free suites, built for WebAssembly"
web_core
suites=$web_core_build_dir
web_emscripten "ctest --test-dir $suites --output-on-failure >$suites/ctest.log 2>&1" \
  || fail "the Qt-free suites under node" "$suites/ctest.log"
grep -E 'tests passed|Total Test time' "$suites/ctest.log"
# What the suites skipped, with why: GoogleTest prints the reason on the
# line after "Skipped".
web_emscripten "for js in $suites/tests/*/ferquil_*_tests.js; do node \"\$js\" --gtest_brief=1; done" 2>&1 \
  | awk 'skipped { print "  skipped: " $0 } { skipped = /: Skipped$/ }'

step "the module's C API under node"
ensure_packages "${web_check_packages[@]}" || fail "installing node and Chromium"
FERQUIL_WASM=$web_core_wasm node --test tests/web/api_test.mjs >"$suites/api-test.log" 2>&1 \
  || fail "the module's C API under node (tests/web/api_test.mjs)" "$suites/api-test.log"
grep -E '^# (tests|pass|fail)' "$suites/api-test.log" | paste -sd' '

step "the page (scripts/web.sh)"
scripts/web.sh || fail "scripts/web.sh did not build the page"

step "the page in headless Chromium"
# node 22 has WebSocket without the flag, and an older node without it
# refuses the flag.
websocket=()
node --experimental-websocket -e '' 2>/dev/null && websocket=(--experimental-websocket)
node "${websocket[@]}" tests/web/page-check.mjs build-web build-web-test \
  || fail "the page in headless Chromium (see the FAIL lines above)"
step "passed"
