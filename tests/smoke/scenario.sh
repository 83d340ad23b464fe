# Sourced by the runs of the real program (smoke.sh under Xvfb, memcheck.sh
# under Valgrind, wayland.sh under weston): what a user does first, typing
# 25 Enter 1.5 Enter, and the one criterion that its result was drawn.
# The caller defines
#   fail MESSAGE       reports a failure and exits;
#   red_in_result      sets red to the number of red pixels in the result's
#                      area, result_area in the window's client coordinates
#                      (x y width height colour tolerance), through probe_into.
# Keys are typed with xdotool into the X server of DISPLAY.

result_area=(192 360 185 30 FF0000 60)
# A drawn result adds a hundred red pixels or more in any face, the fallback
# face of a desktop without the design fonts' look-alikes included.
result_pixels=100

# probe_into VARIABLE PATTERN COMMAND...: runs a probe and puts what it
# prints in VARIABLE. A probe that fails, or prints something that does not
# match PATTERN, fails the run with its own message.
probe_into() {
  local variable=$1 pattern=$2 out status=0
  shift 2
  out=$("$@" 2>&1) || status=$?
  [ "$status" -eq 0 ] || fail "probe failed with status $status: $* (it printed: ${out:-nothing})"
  [[ $out =~ ^$pattern$ ]] || fail "probe printed '${out}', not $pattern: $*"
  printf -v "$variable" '%s' "$out"
}

# wait_for_red AT_LEAST SECONDS: polls red_in_result until red is at least
# AT_LEAST; non-zero once SECONDS have passed without.
wait_for_red() {
  local at_least=$1 deadline=$((SECONDS + $2))
  while :; do
    red_in_result
    [ "$red" -ge "$at_least" ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.25
  done
}

# calculate_from_keyboard X_WINDOW SECONDS: waits for the window to be
# painted, gives the X window the keyboard focus, types the calculation and
# waits for its result, each wait at most SECONDS.
calculate_from_keyboard() {
  local window=$1 seconds=$2 before
  # The empty result "[]" is red too: once it shows, the window is painted.
  wait_for_red 1 "$seconds" || fail "the window was never painted: no red in the result's area"
  before=$red
  timeout 10 xdotool windowfocus --sync "$window" || fail "xdotool could not focus window $window"
  xdotool type --delay 50 25
  xdotool key Return
  xdotool type --delay 50 1.5
  xdotool key Return
  wait_for_red $((before + result_pixels)) "$seconds" \
    || fail "no result shown: $red red pixels in the result's area, $before before typing"
  echo "result pixels before $before, after $red"
}
