#!/usr/bin/env bash
# Instructions each program executes from exec to its first painted frame,
# counted by callgrind: unlike times these hold whatever the machine's load,
# so they compare one change with the next. The program is ended as soon as
# its window is painted; the count includes the dynamic loader and Qt. Work
# done on other threads is counted apart: the main thread's count is the one
# the first frame waits for.
#   bench/startup/instructions.sh [PROGRAM...]
# Without arguments, builds and counts the program and the minimal window of
# the start-up benchmark's tree (as startup.sh builds it); with programs,
# counts those, with first_frame built in that tree. Under callgrind a program
# runs some fifty times slower: on a busy machine its window may take
# minutes, so it is given FERQUIL_FIRST_FRAME_LIMIT seconds (600 unless set).
source "$(dirname "$0")/../../scripts/lib/errors.sh"
cd "$(dirname "$0")/../.."
source bench/startup/common.sh

if [ $# -eq 0 ]; then
  build_startup_tree
  set -- "$build/app/ferquil" "$build/bench/startup/bench_minimal_window"
else
  # Programs of another tree are counted with this tree's first_frame.
  build_startup_tree first_frame
fi

start_private_x
limit=${FERQUIL_FIRST_FRAME_LIMIT:-600}

for program in "$@"; do
  # Once unmeasured, so that the font caches are warm as in startup.sh.
  "$first_frame" -s 0 -t "$limit" "$program" >/dev/null
  out=$work/callgrind.out
  "$first_frame" -s 0 -t "$limit" valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$out" "$program" \
    >/dev/null 2>&1
  # One file per thread, the main thread's first.
  main=$(awk '/^summary:/ { print $2 }' "$out"-01)
  all=$(cat "$out"-* | awk '/^summary:/ { s += $2 } END { print s }')
  LC_ALL=C awk -v p="$program" -v m="$main" -v a="$all" \
    'BEGIN { printf "%-50s %7.2f M instructions, %7.2f M on the main thread\n", p, a / 1e6, m / 1e6 }'
  rm -f "$out"-*
done
