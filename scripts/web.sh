#!/usr/bin/env bash
# Builds Ferquil for the browser from Debian's own packages and leaves in
# build-web/ a static folder any web server can serve:
#   index.html            the page (a sentence for a browser that cannot run it)
#   ferquil.js, ferquil.wasm, qtloader.js   the program and Qt's loader
#   ferquil.png           the icon
#   fonts/                the licences of the fonts the program carries
# Qt for WebAssembly is built once from Debian 13's qt6-base source with
# Debian 13's emscripten, and cached (scripts/lib/web-qt.sh). On an older
# Debian everything runs in a Debian 13 root made and cached by the script
# (scripts/lib/web-root.sh), which needs root.
# Usage: scripts/web.sh [--qt-only]
#   --qt-only  builds (or finds) Qt for WebAssembly alone and prints its folder
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/web-root.sh

mode=${1:-}
case "$mode" in
  '' | --qt-only) ;;
  *) echo "usage: $0 [--qt-only]" >&2; exit 2 ;;
esac

# Debian 13 and later have everything: the build runs here. Before, it
# runs in the root, where this script starts again.
web_here_or_in_root scripts/web.sh $mode

source scripts/lib/web-qt.sh
web_emsdk
qt_prefix=$(web_qt) || { echo "FAIL: Qt for WebAssembly" >&2; exit 1; }
if [ "$mode" = --qt-only ]; then
  echo "$qt_prefix"
  exit 0
fi

work=build-web-cmake
out=build-web
started=$SECONDS
echo "Building Ferquil for WebAssembly."
mkdir -p "$work"
# Debian's Qt leaves out the plugins a program links unless it asks for
# them: the web platform plugin is the one a static program needs.
"$qt_prefix/bin/qt-cmake" -G Ninja -S . -B "$work" -Wno-dev --log-level=WARNING \
  -DCMAKE_BUILD_TYPE=Release -DFERQUIL_TESTS=OFF -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
  -DFERQUIL_WEB_FONTS_DIR=/usr/share/fonts >"$work/configure.log" 2>&1 \
  || { tail -30 "$work/configure.log" >&2; echo "FAIL: configuring Ferquil for WebAssembly" >&2; exit 1; }
nice -n 10 cmake --build "$work" -- --quiet \
  || { echo "FAIL: building Ferquil for WebAssembly" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out/fonts"
cp "$work/app/ferquil.js" "$work/app/ferquil.wasm" "$work/app/qtloader.js" "$out/"
cp packaging/web/index.html "$out/index.html"
cp ui/pictures/hicolor/128x128/ferquil.png "$out/ferquil.png"
# The fonts' licences ship with the fonts.
cp /usr/share/doc/fonts-comic-neue/copyright "$out/fonts/ComicNeue-copyright.txt"
cp /usr/share/doc/fonts-liberation/copyright "$out/fonts/LiberationSans-copyright.txt"
echo "Built in $((SECONDS - started)) s: $out/ ($(du -sh "$out" | cut -f1)," \
  "ferquil.wasm $(du -h "$out/ferquil.wasm" | cut -f1), $(gzip -9c "$out/ferquil.wasm" | wc -c | numfmt --to=iec) gzipped)."
echo "To try it: cd $out && python3 -m http.server --bind 127.0.0.1, then open http://127.0.0.1:8000/"
