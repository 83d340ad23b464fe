# Sourced by the script that builds Qt from Debian's own qt6-base source
# (mingw-qt.sh), from the project's root: the steps of the build, which runs
# in a builder script under set -e (cached-build.sh).

# qt_source PREFIX WORK HOST_VERSION UPSTREAM TARGET TIME: starts the build
# of Qt UPSTREAM for TARGET ("Windows") into PREFIX, which it empties, and
# prints the folder of qt6-base's source in WORK, after fetching it there
# unless an interrupted build left it (WORK/source-version): that build
# then goes on where it stopped. TIME says how long a build takes. The
# source must be the version of the Qt host tools (moc, rcc, uic) the build
# uses: HOST_VERSION, whose upstream part is UPSTREAM.
qt_source() {
  local prefix=$1 work=$2 host_version=$3 upstream=$4 target=$5 time=$6 source_version source_upstream src
  rm -rf "$prefix"
  if [ -f "$work/source-version" ]; then
    echo "Resuming the build of Qt $upstream for $target into $prefix." >&2
  else
    echo "Building Qt $upstream for $target into $prefix (once; $time on two cores)." >&2
    rm -rf "$work"
    mkdir -p "$work"
    (cd "$work"; qt_fetch_source "$host_version") >&2
    source_version=$(sed -n 's/^Version: //p' "$work"/qt6-base_*.dsc | head -1)
    source_upstream=${source_version#*:}; source_upstream=${source_upstream%%[+-]*}
    if [ "$source_upstream" != "$upstream" ]; then
      echo "Qt's source is ${source_version:-missing} but the host tools (qt6-base-dev-tools) are $host_version:" >&2
      echo "Qt must be built from the host tools' version. Install matching versions." >&2
      return 1
    fi
    echo "$source_version" >"$work/source-version"
  fi
  src=$(find -H "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
  if [ -z "$src" ] || [[ $src == *$'\n'* ]]; then
    echo "Expected one qt6-base source folder in $work, found: ${src:-none}" >&2
    return 1
  fi
  echo "$src"
}

# qt_configure WORK PREFIX SOURCE CMAKE_ARGUMENTS...: configures Qt's build
# in WORK/build, to be installed into PREFIX, with Debian's Qt host tools.
qt_configure() {
  local work=$1 prefix=$2 src=$3 multiarch
  shift 3
  multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
  if ! cmake -G Ninja -S "$src" -B "$work/build" -Wno-dev -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
      "$@" >"$work/configure.log" 2>&1; then
    tail -40 "$work/configure.log" >&2
    echo "Qt's configure failed: $work/configure.log" >&2
    return 1
  fi
}

# qt_build_failed WORK: says where the build in WORK failed, and returns 1.
qt_build_failed() {
  grep -B2 -A20 -m3 'error' "$1/build.log" >&2 || true
  echo "Qt's build failed: $1/build.log" >&2
  return 1
}

# qt_install WORK PREFIX WHAT STARTED: installs the build in WORK into PREFIX
# and records its size and time, the build having started at STARTED in
# bash's SECONDS; WHAT names it ("Qt 6.4.2 for Windows").
qt_install() {
  local work=$1 prefix=$2 what=$3 started=$4
  cmake --install "$work/build" >/dev/null
  du -sh "$prefix" | cut -f1 >"$prefix/.size"
  echo "$((SECONDS - started))" >"$prefix/.seconds"
  echo "$what built in $((SECONDS - started)) s, $(cat "$prefix/.size")."
}

# qt_fetch_source VERSION: the qt6-base source of VERSION, into the current
# folder. Adds a deb-src entry for the archives apt already uses when there
# is none.
qt_fetch_source() {
  local version=$1
  if ! grep -rqsE '^[[:space:]]*deb-src[[:space:]]|^Types:.*deb-src' \
      /etc/apt/sources.list /etc/apt/sources.list.d/; then
    qt_add_deb_src
  fi
  # The exact source of the host tools' version; if the archive has another
  # one only, qt_source names the version it got.
  apt-get source -qq --only-source "qt6-base=$version" >/dev/null 2>&1 \
    || apt-get source -qq --only-source qt6-base >/dev/null
}

# A deb-src twin of each deb entry apt reads, in a file of its own.
qt_add_deb_src() {
  local sudo=() entries f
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
  # One-line entries, from the files that are there: cat of a missing one
  # would fail the pipeline.
  local lines list_files=()
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    if [ -f "$f" ]; then list_files+=("$f"); fi
  done
  lines=
  if [ ${#list_files[@]} -gt 0 ]; then
    lines=$(sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "${list_files[@]}")
  fi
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
