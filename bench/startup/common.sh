# Sourced by the start-up benchmarks, from the project's root: the Release
# tree they build and measure from, and a private X server to run in.
build=${FERQUIL_STARTUP_BUILD:-build-startup}
first_frame=$build/bench/startup/first_frame

# Builds the program, the minimal window and first_frame in the tree.
build_startup_tree() {
  # A tree of its own by default; an existing Release tree keeps its tests.
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERQUIL_TESTS=OFF >/dev/null
  cmake -S . -B "$build" -DFERQUIL_GUI=ON -DFERQUIL_BENCHMARKS=ON >/dev/null
  cmake --build "$build" --target ferquil bench_minimal_window first_frame >/dev/null
}

# Makes the scratch folder $work, starts Xvfb and points DISPLAY at it, in
# Spanish as the program's users run it; both go when the script exits.
start_private_x() {
  work=$(mktemp -d)
  xvfb=
  trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  local display
  display=$(cat "$work/display")
  export DISPLAY=:$display
  export LANG=es_ES.UTF-8
  unset LC_ALL QT_QPA_PLATFORM
}
