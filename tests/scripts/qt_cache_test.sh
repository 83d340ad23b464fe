#!/usr/bin/env bash
# The cache of Qt for MinGW (scripts/lib/mingw-qt.sh), kept by
# cached_build (scripts/lib/cached-build.sh), against a fake cmake: a build whose
# configure, compile or install fails is never marked complete, nothing
# after the failing step runs, and the caller hears of it even when it tests
# the status itself (if, ||), which switches set -e off in a shell
# function's body; an interrupted build is not marked complete either and
# resumes; a build that ends well is marked, reports its steps while it
# runs, and is found again without building.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/errors.sh"
source "$here/checks.sh"
top=$(cd "$here/../.." && pwd)

mkdir "$work/bin"
# The fake cmake: configure records the install prefix in the build folder,
# the build prints ninja's status lines for three steps, install fills the
# prefix; FAKE_FAIL names the step that fails.
cat >"$work/bin/cmake" <<'FAKE'
#!/bin/bash
echo "cmake $1" >>"$FAKE_CALLS"
case "$1" in
  -G)
    for arg; do
      case "$arg" in -DCMAKE_INSTALL_PREFIX=*) prefix=${arg#*=} ;; esac
      [ "${previous:-}" = -B ] && build=$arg
      previous=$arg
    done
    mkdir -p "$build" && echo "$prefix" >"$build/prefix"
    [ "$FAKE_FAIL" != configure ] || { echo "CMake Error: fake configure failure"; exit 1; } ;;
  --build)
    for step in 1 2 3; do
      echo "[$step/3] Building CXX object step$step.obj"
      [ "$FAKE_FAIL" != build ] || [ "$step" -ne 2 ] || { echo "step2.cpp:1: error: fake"; exit 1; }
      sleep "$FAKE_STEP_SECONDS"
    done ;;
  --install)
    # A failing install leaves what it had copied, as a real one does.
    prefix=$(cat "$2/prefix") && mkdir -p "$prefix/lib"
    [ "$FAKE_FAIL" != install ] || exit 1
    touch "$prefix/lib/libQt6Core.a" ;;
esac
FAKE
printf '#!/bin/bash\necho x86_64-linux-gnu\n' >"$work/bin/dpkg-architecture"
# Nothing is fetched here: a build that wants Qt's source fails.
printf '#!/bin/bash\necho "apt-get $*" >>"$FAKE_CALLS"; exit 100\n' >"$work/bin/apt-get"
chmod +x "$work/bin/cmake" "$work/bin/dpkg-architecture" "$work/bin/apt-get"

export XDG_CACHE_HOME=$work/cache FAKE_CALLS=$work/calls FAKE_STEP_SECONDS=0 FAKE_FAIL=
export PATH=$work/bin:$PATH EMSDK=$work/emsdk
# cached_qt: the build as windows.sh asks for it, in a shell of
# its own, here with its status tested by the caller as if ||, which must
# not hide a failure.
cached_qt() {
  bash -c 'source scripts/lib/errors.sh; source "$1"
           if prefix=$(cached_build "$2" "$3" "${@:4}"); then
             echo "built: $prefix"
           else
             exit 3
           fi' cached_qt "$library" "$cache" "$key" "${build[@]}"
}
# A source already fetched, as an interrupted build leaves it.
fresh_work() {
  rm -rf "$cache"
  mkdir -p "$cache/work-$key/qt6-base-$upstream+dfsg"
  echo "$upstream+dfsg-10" >"$cache/work-$key/source-version"
  : >"$work/calls"
}
cd "$top"

# cache_cases NAME: every case for the build set up in library, cache, key,
# upstream, build and progress.
cache_cases() {
  local name=$1 case step want calls status out group
  # step that fails, the calls that must be all of the fake's
  for case in "configure:-G" "build:-G --build" "install:-G --build --install"; do
    step=${case%%:*} want=${case#*:}
    fresh_work
    status=0
    FAKE_FAIL=$step cached_qt >"$work/out" 2>&1 || status=$?
    calls=$(sed 's/^cmake //' "$work/calls" | paste -sd' ')
    if [ "$status" -ne 3 ]; then not_ok "$name, a failing $step: the caller saw status $status: $(cat "$work/out")"
    elif [ -e "$cache/$key/.complete" ]; then not_ok "$name: a failing $step was marked complete"
    elif [ "$calls" != "$want" ]; then not_ok "$name, a failing $step: cmake ran '$calls', not '$want'"
    else ok "$name: a failing $step stops the build, which is not marked complete"; fi
  done
  expect "$name: a failed build is said" "$(cat "$work/out")" \
    "^The build of ${cache##*/} \($key\) failed with status [0-9]+; it is not marked complete\.$"
  # A key that would name the cache itself is refused before anything is removed.
  fresh_work
  out=$(key='' cached_qt 2>&1) && not_ok "$name: an empty key was built: $out"
  expect "$name: an empty key is refused" "$out" "^cached_build: no usable cache folder and key: '$cache' ''$"
  [ -f "$cache/work-$key/source-version" ] && ok "$name: an empty key removes nothing" \
    || not_ok "$name: an empty key removed the cache"

  # Interrupted while compiling: the whole process group is stopped, as a
  # terminal's Ctrl+C or a timeout stops it.
  fresh_work
  FAKE_STEP_SECONDS=30 setsid bash -c "$(declare -p library cache key build); $(declare -f cached_qt); cached_qt" \
    >"$work/out" 2>&1 &
  group=$!
  for _ in $(seq 100); do
    calls=$(cat "$work/calls")
    [[ $calls == *--build* ]] && break
    sleep 0.1
  done
  kill -TERM -- "-$group"
  wait "$group" && not_ok "$name: an interrupted build ended with status 0"
  [ -e "$cache/$key/.complete" ] && not_ok "$name: an interrupted build was marked complete" \
    || ok "$name: an interrupted build is not marked complete"

  # The next run resumes it, reports its steps while it runs, and marks it.
  : >"$work/calls"
  FERQUIL_PROGRESS_SECONDS=1 FAKE_STEP_SECONDS=1 cached_qt >"$work/out" 2>&1 \
    || not_ok "$name: the resumed build failed: $(cat "$work/out")"
  out=$(cat "$work/out")
  expect "$name: an interrupted build resumes" "$out" "^Resuming the build of Qt $upstream"
  expect "$name: the build says how many of its steps are done" "$out" "$progress"
  expect "$name: a build that ended well is marked complete" "$(ls -A "$cache/$key")" '^\.complete$'
  expect "$name: the caller gets the installed folder" "$out" "^built: $cache/$key$"

  # Found again: nothing runs.
  : >"$work/calls"
  out=$(cached_qt 2>&1) || not_ok "$name: the cached build was not found: $out"
  expect "$name: a complete build is found again" "$out" "^built: $cache/$key$"
  [ -s "$work/calls" ] && not_ok "$name: a complete build was built again: $(cat "$work/calls")" \
    || ok "$name: a complete build is not built again"
}

library=scripts/lib/mingw-qt.sh cache=$work/cache/ferquil/qt-mingw upstream=6.4.2 key=6.4.2-test
build=(scripts/lib/mingw-build.sh qt 6.4.2+dfsg-10 6.4.2)
progress='^Qt for Windows: [1-3] of 3 steps done, 0 min in\.$'
cache_cases "Qt for MinGW"

end_checks "Qt caches"
