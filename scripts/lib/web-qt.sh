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
    scripts/lib/web-build.sh "$host_version" "$upstream"
}

# web_qt_build HOST_VERSION UPSTREAM PREFIX WORK: configures, builds and
# installs Qt for WebAssembly into PREFIX, working in WORK. Run by
# web-build.sh, whose set -e stops it at the first step that fails.
web_qt_build() {
  local host_version=$1 upstream=$2 prefix=$3 work=$4
  local src source_version source_upstream multiarch jobs started=$SECONDS
  rm -rf "$prefix"
  if [ -f "$work/source-version" ]; then
    # An interrupted build of the same key goes on where it stopped.
    echo "Resuming the build of Qt $upstream for WebAssembly into $prefix."
  else
    rm -rf "$work"
    mkdir -p "$work"
    echo "Building Qt $upstream for WebAssembly into $prefix (once; twenty minutes or more on two cores)."
    # The exact source of the host tools' version; if the archive has
    # another one only, its version is checked below and named.
    (cd "$work"; apt-get source -qq --only-source "qt6-base=$host_version" >/dev/null 2>&1 \
      || apt-get source -qq --only-source qt6-base >/dev/null)
    source_version=$(sed -n 's/^Version: //p' "$work"/qt6-base_*.dsc | head -1)
    source_upstream=${source_version#*:}; source_upstream=${source_upstream%%[+-]*}
    if [ "$source_upstream" != "$upstream" ]; then
      echo "Qt's source is ${source_version:-missing} but the host tools (qt6-base-dev-tools) are $host_version:" >&2
      echo "Qt for WebAssembly must be the host tools' version." >&2
      return 1
    fi
    echo "$source_version" >"$work/source-version"
  fi
  src=$(find -H "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
  if [ -z "$src" ] || [[ $src == *$'\n'* ]]; then
    echo "Expected one qt6-base source folder in $work, found: ${src:-none}" >&2
    return 1
  fi
  multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
  echo "Configuring Qt for WebAssembly."
  if ! cmake -G Ninja -S "$src" -B "$work/build" -Wno-dev \
      -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
      "${web_qt_options[@]}" >"$work/configure.log" 2>&1; then
    tail -40 "$work/configure.log" >&2
    echo "Qt's configure failed: $work/configure.log" >&2
    return 1
  fi
  echo "Building Qt for WebAssembly."
  jobs=${FERQUIL_JOBS:-}
  [ -n "$jobs" ] || jobs=$(nproc)
  if ! nice -n 10 cmake --build "$work/build" -j"$jobs" 2>&1 | web_qt_progress "$work/build.log"; then
    grep -B2 -A20 -m3 'error' "$work/build.log" >&2 || true
    echo "Qt's build failed: $work/build.log" >&2
    return 1
  fi
  cmake --install "$work/build" >/dev/null
  du -sh "$prefix" | cut -f1 >"$prefix/.size"
  echo "$((SECONDS - started))" >"$prefix/.seconds"
  echo "Qt $upstream for WebAssembly built in $((SECONDS - started)) s, $(cat "$prefix/.size")."
}
