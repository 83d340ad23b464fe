#!/usr/bin/env bash
# Instructions each program executes from exec to its first painted frame,
# counted by callgrind: unlike times these hold whatever the machine's load,
# so they compare one change with the next. The program is ended as soon as
# its window is painted; the count includes the dynamic loader and Qt.
#   bench/startup/instructions.sh [PROGRAM...]
# Without arguments, builds and counts the program and the minimal window of
# the start-up benchmark's tree (as startup.sh builds it); with programs,
# counts those, using first_frame from that tree.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${FERQUIL_STARTUP_BUILD:-build-startup}

first_frame=$build/bench/startup/first_frame
if [ $# -eq 0 ]; then
  # A tree of its own by default; an existing Release tree keeps its tests.
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERQUIL_TESTS=OFF >/dev/null
  cmake -S . -B "$build" -DFERQUIL_GUI=ON -DFERQUIL_BENCHMARKS=ON >/dev/null
  cmake --build "$build" --target ferquil bench_minimal_window first_frame >/dev/null
  set -- "$build/app/ferquil" "$build/bench/startup/bench_minimal_window"
fi

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")
export LANG=es_ES.UTF-8
unset LC_ALL QT_QPA_PLATFORM

for program in "$@"; do
  # Once unmeasured, so that the font caches are warm as in startup.sh.
  "$first_frame" -s 0 "$program" >/dev/null
  out=$work/callgrind.out
  "$first_frame" -s 0 valgrind --tool=callgrind --callgrind-out-file="$out" "$program" >/dev/null 2>&1
  instructions=$(awk '/^summary:/ { print $2 }' "$out")
  LC_ALL=C awk -v p="$program" -v i="$instructions" 'BEGIN { printf "%-60s %7.2f M instructions\n", p, i / 1e6 }'
  rm -f "$out"
done
