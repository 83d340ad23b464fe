# Sourced by scripts/web.sh and scripts/web-test.sh: the core as
# WebAssembly (web/api/, ferquil.wasm) and the Qt-free suites, one
# emscripten build in build-web-wasm/ with the options the page's module is
# built with, made where Debian 13's emscripten is (scripts/lib/web-root.sh).

source scripts/lib/web-root.sh

web_core_build_dir=build-web-wasm
web_core_wasm=$web_core_build_dir/web/api/ferquil.wasm

# web_core TARGET...: configures the build and builds the targets given
# (all of them when none is), stopping at the first step that fails with the
# step named. The suites are configured always, built only when asked:
# the build's folder stays one configuration.
web_core() {
  local build=$web_core_build_dir log
  mkdir -p "$build"
  log=$build/web-core.log
  local configure="emcmake cmake -S . -B $build -G Ninja -Wno-dev --log-level=WARNING \
    -DCMAKE_BUILD_TYPE=Release -DFERQUIL_GUI=OFF -DFERQUIL_TESTS=ON -DFERQUIL_WEB=ON -DFERQUIL_WEB_PAGE=OFF"
  local targets=""
  [ $# -eq 0 ] || targets="--target $*"
  web_emscripten "$configure >$log 2>&1" \
    || fail "configuring the core for WebAssembly (emcmake cmake)" "$log"
  web_emscripten "nice -n 10 cmake --build $build $targets -- --quiet >$log 2>&1" \
    || fail "building the core for WebAssembly (${*:-every target})" "$log"
}
