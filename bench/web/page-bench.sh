#!/usr/bin/env bash
# The page's benchmark: a first visit's bytes and its time to a result on
# Slow and Fast 4G (page-bench.mjs), then Lighthouse's mobile scores
# (lighthouse.mjs), with Debian's Chromium. Results go to build-web-bench/.
#   bench/web/page-bench.sh [ROUNDS]     (default 5)
# Needs build-web/ (scripts/web.sh). Lighthouse comes from npm, into
# bench/web/node_modules, the first time.
source "$(dirname "$0")/../../scripts/lib/errors.sh"
cd "$(dirname "$0")/../.."
source scripts/lib/packages.sh
rounds=${1:-5}
[ -f build-web/index.html ] || fail "no build-web/: run scripts/web.sh first"
ensure_packages chromium
# node and npm, from Debian where this machine has none of its own.
command -v node >/dev/null || ensure_packages nodejs
command -v npm >/dev/null || ensure_packages npm
if [ ! -f bench/web/node_modules/lighthouse/package.json ]; then
  (cd bench/web && npm install --no-package-lock --no-audit --no-fund --loglevel=error) \
    || fail "installing Lighthouse from npm"
fi
node --experimental-websocket bench/web/page-bench.mjs build-web build-web-bench "$rounds" \
  || fail "the page's first visit"
node bench/web/lighthouse.mjs build-web build-web-bench || fail "Lighthouse"
