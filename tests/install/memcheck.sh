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
program=$1
suppressions=$2
probe=$3

if [ -z "${FERQUIL_MEMCHECK_INNER:-}" ]; then
  export FERQUIL_MEMCHECK_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
fail() {
  echo "FAIL: $*" >&2
  kill "$pid" 2>/dev/null || true
  cat "$log" >&2
  exit 1
}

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

for _ in $(seq 600); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on Escape"
wait "$pid" && code=0 || code=$?
grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|suppressed:' "$log" || true
[ "$code" -eq 99 ] && fail "memcheck found errors or definite leaks"
[ "$code" -eq 0 ] || fail "exit code $code"
echo "memcheck clean"
