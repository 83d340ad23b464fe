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
source scripts/lib/qt-build.sh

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
  local src jobs progress_pid started=$SECONDS
  src=$(qt_source "$prefix" "$work" "$host_version" "$upstream" Windows "half an hour or more")
  qt_configure "$work" "$prefix" "$src" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${mingw_qt_options[@]}"
  jobs=${FERQUIL_JOBS:-}
  [ -n "$jobs" ] || jobs=$(nproc)
  mingw_progress "$work/build.log" "${FERQUIL_PROGRESS_SECONDS:-30}" "$$" "$started" &
  progress_pid=$!
  if ! nice -n 10 cmake --build "$work/build" -j"$jobs" >>"$work/build.log" 2>&1; then
    qt_build_failed "$work"
  fi
  kill "$progress_pid" 2>/dev/null || true
  wait "$progress_pid" 2>/dev/null || true
  qt_install "$work" "$prefix" "Qt $upstream for Windows" "$started"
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
