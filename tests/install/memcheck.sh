#!/usr/bin/env bash
# Runs the real program under Valgrind's memcheck in a private X server:
# start-up, one calculation from the keyboard (25 m, 1.5 mm2), "Nuevos
# Datos", then Escape. Fails on any memory error, on any definite leak not
# listed in the suppressions, and on an exit code other than 0.
#   memcheck.sh PROGRAM SUPPRESSIONS X11_PROBE
# The result label is watched, so the calculation is known to have run
# before the program is closed.
source "$(dirname "$0")/../../scripts/lib/errors.sh"
source "$(dirname "$0")/../smoke/scenario.sh"
run_in_private_x_server "$0" "$@"
program=$1
suppressions=$2
probe=$3

log=$(mktemp)
pid=
trap 'stop_process "$pid"; rm -f "$log"' EXIT
# Valgrind's whole report is shown under any failure.
failure_log=$log
failure_log_lines=+1

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --error-exitcode=99 --num-callers=40 --child-silent-after-fork=yes \
  --suppressions="$suppressions" --log-file="$log" "$program" &
pid=$!

window=$(timeout 180 xdotool search --sync --onlyvisible --name '^Ferquil$' | head -n 1) \
  || fail "no window titled Ferquil"

red_in_result() { probe_into red '[0-9]+' "$probe" count "$window" "${result_area[@]}"; }
# Valgrind runs the program some fifty times slower.
calculate_from_keyboard "$window" 60

# Focus is now on "Nuevos Datos": Return clears and goes back to the first
# field, where Escape closes the program.
xdotool key Return
xdotool key Escape

wait_for_exit "$pid" 120 || fail "the program did not end on Escape"
code=0
wait "$pid" || code=$?
pid=
grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|suppressed:' "$log" || true
[ "$code" -eq 99 ] && fail "memcheck found errors or definite leaks"
[ "$code" -eq 0 ] || fail "exit code $code"
echo "memcheck clean"
