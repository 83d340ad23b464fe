# Sourced by the runs of the real program (smoke.sh under Xvfb, memcheck.sh
# under Valgrind, wayland.sh under weston), after scripts/lib/errors.sh:
# the private X server they run in, what a user does first, typing 25 Enter
# 1.5 Enter, the one criterion that its result was drawn, and the checks
# that the window's pictures are drawn. For the calculation the caller
# defines
#   red_in_result      sets red to the number of red pixels in the result's
#                      area, result_area in the window's client coordinates
#                      (x y width height colour tolerance), through probe_into;
# and for the pictures, in the window's client coordinates,
#   pixel VARIABLE X Y                       sets VARIABLE to the pixel's
#                                            colour, RRGGBB;
#   count VARIABLE X Y W H RRGGBB TOLERANCE  sets VARIABLE to how many
#                                            pixels of the area lie within
#                                            TOLERANCE of the colour.
# Keys are typed with xdotool into the X server of DISPLAY.

# wait_for_exit and stop_process, for the program the run starts.
source "${BASH_SOURCE[0]%/*}/../../scripts/lib/processes.sh"

# run_in_private_x_server SCRIPT ARGS...: runs the calling script again
# under xvfb-run, in an X server of its own, unless this is that run.
run_in_private_x_server() {
  if [ -n "${FERQUIL_IN_PRIVATE_X:-}" ]; then
    # What the script starts gets an X server of its own again.
    unset FERQUIL_IN_PRIVATE_X
    return 0
  fi
  FERQUIL_IN_PRIVATE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"
}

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

# check_pictures: the header band shows the desktop's teal where no label or
# picture covers it, inside a black outline; the information picture, the
# formula picture, the logo banner and the three Enter-key pictures are
# drawn.
check_pictures() {
  local band outline teal black banner enter place
  pixel band 250 45
  [ "$band" = 008080 ] || fail "header band shows $band"
  pixel outline 8 30
  [ "$outline" = 000000 ] || fail "header outline shows $outline"
  count teal 336 16 32 32 008080 0
  [ "$teal" -lt 900 ] || fail "information picture not drawn"
  count black 216 160 72 42 000000 96
  [ "$black" -gt 40 ] || fail "formula picture not drawn"
  count banner 8 448 97 25 103681 60
  [ "$banner" -gt 600 ] || fail "logo banner not drawn"
  for place in "344 224" "344 264" "8 400"; do
    # shellcheck disable=SC2086 # the place is two numbers
    count enter $place 33 33 C00000 70
    [ "$enter" -gt 60 ] || fail "Enter-key picture at $place not drawn"
  done
}
