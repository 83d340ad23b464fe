# Sourced by scripts/windows.sh: mingw_qt builds Qt for 64-bit Windows from
# Debian's own qt6-base source, with Debian's Qt host tools (moc, rcc, uic)
# and only what Ferquil uses, and prints the folder it is installed in.
#
# The build takes half an hour or more on two cores, so it is kept outside
# the build folders, in ${XDG_CACHE_HOME:-~/.cache}/ferquil/qt-mingw/, under a
# key made of Qt's version and a hash of the options, the toolchain file and
# the compiler's version: a second run with the same key rebuilds nothing,
# and any change to them builds a new one beside the old.

# Static Qt: one program file, no DLLs to ship or to find. Qt is LGPL-3 and
# Ferquil GPL-3 with its whole source public, which lets anyone relink the
# program with a Qt of their own, as the LGPL asks of a static link.
mingw_qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  # Modules Ferquil does not use: Core, Gui, Widgets and Test are left.
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_xml=OFF
  # The pictures are PNG, which Qt reads without a plugin.
  -DFEATURE_gif=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_ico=OFF
  # Direct2D stays on although Ferquil does not use its platform plugin:
  # Qt 6.4 builds its DirectWrite font database, which the Windows platform
  # plugin uses, only with it.
  # Debian's source drops 3rdparty/wintab, which the Windows platform
  # plugin's tablet support includes; Ferquil has no use for a tablet.
  -DFEATURE_tabletevent=OFF
  # OpenGL stays on: Qt 6.4's Windows platform plugin does not compile
  # without it.
)

mingw_qt_triple=x86_64-w64-mingw32
mingw_cache=${XDG_CACHE_HOME:-$HOME/.cache}/ferquil
source scripts/lib/cached-build.sh

# The qt6-base source of the version given, into the current folder. Adds a
# deb-src entry for the archives apt already uses when there is none.
mingw_qt_fetch_source() {
  local version=$1
  if ! grep -rqsE '^[[:space:]]*deb-src[[:space:]]|^Types:.*deb-src' \
      /etc/apt/sources.list /etc/apt/sources.list.d/; then
    mingw_qt_add_deb_src
  fi
  # The exact source of the host tools' version; if the archive has another
  # one only, its version is checked below and named.
  apt-get source -qq --only-source "qt6-base=$version" >/dev/null 2>&1 \
    || apt-get source -qq --only-source qt6-base >/dev/null
}

# A deb-src twin of each deb entry apt reads, in a file of its own.
mingw_qt_add_deb_src() {
  local sudo=() entries
  [ "$(id -u)" -ne 0 ] && sudo=(sudo -n)
  entries=$(
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      # deb822: each stanza whose Types has deb, with Types: deb-src.
      awk 'BEGIN { RS=""; ORS="\n\n" }
           /(^|\n)Types:[^\n]*(^|[[:space:]])deb([[:space:]]|\n|$)/ {
             sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
    done
  )
  local lines
  lines=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
          | sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p')
  if [ -z "$entries$lines" ]; then
    echo "No deb entry found in /etc/apt to make a deb-src entry from." >&2
    echo "Add a deb-src line for the Debian archive this machine uses, e.g." >&2
    echo "  deb-src http://deb.debian.org/debian $(. /etc/os-release; echo "$VERSION_CODENAME") main" >&2
    return 1
  fi
  echo "Adding deb-src entries for the archives apt already uses, to fetch Qt's source."
  if ! { [ -z "$entries" ] || printf '%s\n' "$entries" | "${sudo[@]}" tee /etc/apt/sources.list.d/ferquil-deb-src.sources >/dev/null; } \
     || ! { [ -z "$lines" ] || printf '%s\n' "$lines" | "${sudo[@]}" tee /etc/apt/sources.list.d/ferquil-deb-src.list >/dev/null; }; then
    echo "Cannot write to /etc/apt/sources.list.d. Add these entries there, then run apt-get update:" >&2
    printf '%s\n' "$entries" "$lines" >&2
    return 1
  fi
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
}

# The part of a cache key that names the compiler: the toolchain file and
# the compiler's version, then whatever else is given on standard input.
mingw_key_hash() {
  { cat && cat "$PWD/cmake/toolchains/mingw-w64.cmake" &&
    "$mingw_qt_triple-g++-posix" -dumpfullversion; } | sha256sum | cut -c1-12
}

# Prints the installed Qt's folder, after building it if the cache has none.
mingw_qt() {
  local host_version upstream options_hash
  host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
  upstream=${host_version#*:}; upstream=${upstream%%[+-]*}
  options_hash=$(printf '%s\n' "${mingw_qt_options[@]}" | mingw_key_hash)
  cached_build "$mingw_cache/qt-mingw" "$upstream-$options_hash" \
    scripts/lib/mingw-build.sh qt "$host_version" "$upstream"
}

# mingw_qt_build HOST_VERSION UPSTREAM PREFIX WORK: configures, builds and
# installs Qt into PREFIX, working in WORK. Run by mingw-build.sh, whose
# set -e stops it at the first step that fails.
mingw_qt_build() {
  local host_version=$1 upstream=$2 prefix=$3 work=$4
  local toolchain=$PWD/cmake/toolchains/mingw-w64.cmake
  local source_version source_upstream src multiarch jobs progress_pid started=$SECONDS
  rm -rf "$prefix"
  if [ -f "$work/source-version" ]; then
    # An interrupted build of the same key goes on where it stopped.
    echo "Resuming the build of Qt $upstream for Windows into $prefix."
  else
    rm -rf "$work"
    mkdir -p "$work"
    echo "Building Qt $upstream for Windows into $prefix (once; half an hour or more on two cores)."
    (cd "$work"; mingw_qt_fetch_source "$host_version")
    source_version=$(sed -n 's/^Version: //p' "$work"/qt6-base_*.dsc | head -1)
    source_upstream=${source_version#*:}; source_upstream=${source_upstream%%[+-]*}
    if [ "$source_upstream" != "$upstream" ]; then
      echo "Qt's source is ${source_version:-missing} but the host tools (qt6-base-dev-tools) are $host_version:" >&2
      echo "Qt for Windows must be the host tools' version. Install matching versions." >&2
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
  if ! cmake -G Ninja -S "$src" -B "$work/build" -Wno-dev \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
      "${mingw_qt_options[@]}" >"$work/configure.log" 2>&1; then
    tail -40 "$work/configure.log" >&2
    echo "Qt's configure failed: $work/configure.log" >&2
    return 1
  fi
  jobs=${FERQUIL_JOBS:-}
  [ -n "$jobs" ] || jobs=$(nproc)
  mingw_progress "$work/build.log" "${FERQUIL_PROGRESS_SECONDS:-30}" "$$" "$started" &
  progress_pid=$!
  if ! nice -n 10 cmake --build "$work/build" -j"$jobs" >>"$work/build.log" 2>&1; then
    grep -B2 -A20 -m3 'error' "$work/build.log" >&2 || true
    echo "Qt's build failed: $work/build.log" >&2
    return 1
  fi
  kill "$progress_pid" 2>/dev/null || true
  wait "$progress_pid" 2>/dev/null || true
  cmake --install "$work/build" >/dev/null
  du -sh "$prefix" | cut -f1 >"$prefix/.size"
  echo "$((SECONDS - started))" >"$prefix/.seconds"
  echo "Qt $upstream for Windows built in $((SECONDS - started)) s, $(cat "$prefix/.size")."
}

# mingw_progress LOG SECONDS OWNER STARTED: every SECONDS while the process
# OWNER runs, says how many of the build's steps are done, from the last of
# ninja's status lines ([done/all]) in LOG; STARTED is the build's start in
# bash's SECONDS.
mingw_progress() {
  local log=$1 every=$2 owner=$3 started=$4 next status
  next=$((SECONDS + every))
  while kill -0 "$owner" 2>/dev/null; do
    sleep 1
    [ "$SECONDS" -ge "$next" ] || continue
    next=$((SECONDS + every))
    # No status line yet is no failure: the build has not started a step.
    status=$(tail -c 65536 "$log" 2>/dev/null | grep -oE '^\[[0-9]+/[0-9]+\]' | tail -n 1) || status=
    status=${status#[}; status=${status%]}
    if [ -n "$status" ]; then
      echo "Qt for Windows: ${status%/*} of ${status#*/} steps done, $(((SECONDS - started) / 60)) min in."
    else
      echo "Qt for Windows: no step done yet, $(((SECONDS - started) / 60)) min in."
    fi
  done
}

# Prints the folder of GoogleTest built for MinGW from Debian's googletest
# source, after building it (a minute) if the cache has none.
mingw_googletest() {
  local version hash
  version=$(dpkg-query -W -f='${Version}' googletest)
  hash=$(mingw_key_hash </dev/null)
  cached_build "$mingw_cache/googletest-mingw" "$version-$hash" scripts/lib/mingw-build.sh googletest
}

# mingw_googletest_build PREFIX WORK, run by mingw-build.sh.
mingw_googletest_build() {
  local prefix=$1 work=$2
  rm -rf "$prefix" "$work"
  cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64.cmake" -DBUILD_GMOCK=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib >/dev/null
  nice -n 10 cmake --build "$work" -- --quiet
  cmake --install "$work" >/dev/null
}
