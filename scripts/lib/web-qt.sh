# Sourced by scripts/web.sh where Debian 13's emscripten is: web_qt builds Qt
# for WebAssembly, statically, from Debian's own qt6-base source, with
# Debian's Qt host tools (moc, rcc, uic) and only what Ferquil uses, and
# prints the folder it is installed in.
#
# The build takes twenty minutes or more on two cores, so it is kept in the
# cache folder ($web_cache/qt-wasm/), under a key made of Qt's version and a
# hash of the options and emscripten's version: a second run with the same
# key rebuilds nothing, and any change builds a new one beside the old. A
# build that failed or was interrupted is never marked complete
# (scripts/lib/cached-build.sh).

source scripts/lib/cached-build.sh
source scripts/lib/qt-build.sh

web_qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  # The page is downloaded: code size counts more than speed.
  -DFEATURE_optimize_size=ON
  # Modules Ferquil does not use: Core, Gui and Widgets are left.
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_testlib=OFF
  # The pictures are PNG, which Qt reads without a plugin.
  -DFEATURE_gif=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_ico=OFF
)

# web_qt_progress LOG: appends the build's output on standard input to LOG
# and prints ninja's progress every 100 steps, with the minutes since the
# start. Read line by line in the shell: an awk may hold its input back.
web_qt_progress() {
  local log=$1 line started=$SECONDS
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] \
        && { [ $((BASH_REMATCH[1] % 100)) -eq 0 ] || [ "${BASH_REMATCH[1]}" = "${BASH_REMATCH[2]}" ]; }; then
      printf '  Qt for WebAssembly: step %d of %d (%d min)\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" \
        $(((SECONDS - started) / 60))
    fi
  done
}

# web_emsdk: sets EMSDK to a stand-in SDK folder for Debian's emscripten,
# made in the cache. Qt's configure finds emscripten's toolchain file and
# version through EMSDK: it reads EMSCRIPTEN_ROOT from EMSDK/.emscripten and
# runs emcc from there. Debian's emscripten, in /usr/share/emscripten, is no
# SDK folder.
web_emsdk() {
  export EMSDK=$web_cache/emsdk-debian
  mkdir -p "$EMSDK/upstream"
  ln -sfn /usr/share/emscripten "$EMSDK/upstream/emscripten"
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
}

# Prints the installed Qt's folder, after building it if the cache has none.
# EMSDK must be set (web_emsdk); the build inherits it.
web_qt() {
  local host_version upstream emcc_version options_hash
  : "${EMSDK:?web_emsdk first}"
  host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
  upstream=${host_version#*:}; upstream=${upstream%%[+-]*}
  emcc_version=$(emcc --version | head -1)
  options_hash=$({ printf '%s\n' "${web_qt_options[@]}" "$emcc_version"; } | sha256sum | cut -c1-12)
  cached_build "$web_cache/qt-wasm" "$upstream-$options_hash" \
    scripts/lib/web-build.sh qt "$host_version" "$upstream"
}

# Prints GoogleTest's folder for the Qt-free suites under node, after
# building it with em++ from Debian's googletest source when the cache has
# none.
web_googletest() {
  local version emcc_version hash
  version=$(dpkg-query -W -f='${Version}' googletest)
  emcc_version=$(emcc --version)
  hash=$(sha256sum <<<"${emcc_version%%$'\n'*}" | cut -c1-12)
  cached_build "$web_cache/googletest-wasm" "$version-$hash" scripts/lib/web-build.sh googletest
}

# web_googletest_build PREFIX WORK: run by web-build.sh.
web_googletest_build() {
  local prefix=$1 work=$2
  rm -rf "$prefix" "$work"
  emcmake cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fexceptions \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib >/dev/null
  nice -n 10 cmake --build "$work" -- --quiet
  cmake --install "$work" >/dev/null
}

# web_qt_build HOST_VERSION UPSTREAM PREFIX WORK: configures, builds and
# installs Qt for WebAssembly into PREFIX, working in WORK. Run by
# web-build.sh, whose set -e stops it at the first step that fails.
web_qt_build() {
  local host_version=$1 upstream=$2 prefix=$3 work=$4
  local src jobs started=$SECONDS
  src=$(qt_source "$prefix" "$work" "$host_version" "$upstream" WebAssembly "twenty minutes or more")
  echo "Configuring Qt for WebAssembly."
  qt_configure "$work" "$prefix" "$src" -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten "${web_qt_options[@]}"
  echo "Building Qt for WebAssembly."
  jobs=${FERQUIL_JOBS:-}
  [ -n "$jobs" ] || jobs=$(nproc)
  if ! nice -n 10 cmake --build "$work/build" -j"$jobs" 2>&1 | web_qt_progress "$work/build.log"; then
    qt_build_failed "$work"
  fi
  qt_install "$work" "$prefix" "Qt $upstream for WebAssembly" "$started"
}
