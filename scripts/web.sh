#!/usr/bin/env bash
# Builds Ferquil for the browser and leaves in build-web/ a static folder
# any web server can serve: the page (web/page/, drawn with the browser's
# own elements) and the core it runs as WebAssembly (web/api/, ferquil.wasm).
#   1. the core, with Debian 13's emscripten: here on Debian 13, on an older
#      Debian in a Debian 13 root made once and cached, which needs root
#      (scripts/lib/web-root.sh);
#   2. the page, with this machine's own tools, around that module;
#   3. the page's site folder copied to build-web/.
# A step that fails stops the script with its name on a "FAIL:" line.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/web-core.sh
source scripts/lib/web-page.sh

[ $# -eq 0 ] || { echo "usage: $0" >&2; exit 2; }

started=$SECONDS
echo "Building the core for WebAssembly."
web_core ferquil_web

echo "Building the page."
ensure_packages "${web_page_packages[@]}" || fail "installing the page's build tools"
[ -f web/page/CMakeLists.txt ] || fail "building the page: web/page/ is missing"
page=build-web-page
mkdir -p "$page"
cmake -S . -B "$page" -G Ninja -Wno-dev --log-level=WARNING -DCMAKE_BUILD_TYPE=Release \
  -DFERQUIL_GUI=OFF -DFERQUIL_TESTS=OFF -DFERQUIL_WEB=ON -DFERQUIL_WEB_WASM="$PWD/$web_core_wasm" \
  >"$page/configure.log" 2>&1 || fail "configuring the page" "$page/configure.log"
nice -n 10 cmake --build "$page" --target ferquil_page -- --quiet >"$page/build.log" 2>&1 \
  || fail "building the page (ferquil_page)" "$page/build.log"
[ -d "$page/site" ] || fail "building the page: it wrote no site folder ($page/site/)"

out=build-web
rm -rf "$out"
cp -r "$page/site" "$out" || fail "copying the site to $out/"
echo "Built in $((SECONDS - started)) s: $out/ ($(du -sh "$out" | cut -f1); ferquil.wasm" \
  "$(wc -c <"$web_core_wasm") bytes, $(gzip -9c "$web_core_wasm" | wc -c) gzipped)."
echo "To try it: cd $out && python3 -m http.server --bind 127.0.0.1, then open http://127.0.0.1:8000/"
