#!/usr/bin/env bash
# The page's start-up against a minimal Qt Widgets page of the same size
# built the same way (bench/startup/MinimalWindow.cpp): time from navigation to
# the first frame with the window shown, in headless Chromium, the two pages
# in turn, a fresh browser for each load. Prints each round, the medians and
# the median of the paired ratios, and the sizes of both pages' .wasm and
# .js, raw and gzipped.
#   bench/web/first-frame.sh [ROUNDS]     (default 11)
# Needs build-web/ (scripts/web.sh); builds the minimal page in
# build-web-bench/. On Debian 12 it runs in scripts/web.sh's Debian 13 root.
source "$(dirname "$0")/../../scripts/lib/errors.sh"
cd "$(dirname "$0")/../.."
source scripts/lib/packages.sh
source scripts/lib/web-root.sh
rounds=${1:-11}
web_here_or_in_root bench/web/first-frame.sh "$rounds"
source scripts/lib/web-qt.sh
web_emsdk
qt_prefix=$(web_qt) || fail "Qt for WebAssembly"
[ -f build-web/ferquil.wasm ] || fail "no build-web/: run scripts/web.sh first"

work=build-web-bench
"$qt_prefix/bin/qt-cmake" -G Ninja -S bench/web -B "$work/cmake" -Wno-dev --log-level=WARNING \
  -DCMAKE_BUILD_TYPE=Release -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF >/dev/null \
  || fail "configuring the minimal page"
nice -n 10 cmake --build "$work/cmake" -- --quiet || fail "building the minimal page"
rm -rf "$work/site"
mkdir -p "$work/site"
cp "$work/cmake/minimal.js" "$work/cmake/minimal.wasm" "$work/cmake/qtloader.js" "$work/site/"
# The program's page, loading the minimal program instead.
sed -e 's/ferquil\.js/minimal.js/' -e 's/window\.ferquil_entry/window.minimal_entry/' \
  packaging/web/index.html >"$work/site/index.html"

for page in build-web/ferquil "$work/site/minimal"; do
  for ext in wasm js; do
    printf '%-32s %10d bytes, %9d gzipped\n' "$(basename "$page").$ext" \
      "$(stat -c %s "$page.$ext")" "$(gzip -9c "$page.$ext" | wc -c)"
  done
done
echo "first: ferquil, second: the minimal page"
node --experimental-websocket bench/web/first-frame.mjs "$rounds" build-web "$work/site"
