# Sourced by the start-up benchmarks, from the project's root: the Release
# tree they build and measure from, and a private X server to run in.
build=${FERQUIL_STARTUP_BUILD:-build-startup}
first_frame=$build/bench/startup/first_frame
source scripts/lib/processes.sh
source scripts/lib/xvfb.sh

# Builds the program, the minimal window and first_frame in the tree, or
# only the targets named.
build_startup_tree() {
  local targets=("$@")
  [ ${#targets[@]} -gt 0 ] || targets=(ferquil bench_minimal_window first_frame)
  # A tree of its own by default; an existing Release tree keeps its tests.
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERQUIL_TESTS=OFF >/dev/null
  cmake -S . -B "$build" -DFERQUIL_GUI=ON -DFERQUIL_BENCHMARKS=ON >/dev/null
  cmake --build "$build" --target "${targets[@]}" >/dev/null
}

# Makes the scratch folder $work, starts Xvfb and points DISPLAY at it, in
# Spanish as the program's users run it; both go when the script exits.
start_private_x() {
  work=$(mktemp -d)
  xvfb_pid=
  trap 'stop_process "$xvfb_pid"; rm -rf "$work"' EXIT
  start_xvfb
  export LANG=es_ES.UTF-8
  unset LC_ALL QT_QPA_PLATFORM
}
