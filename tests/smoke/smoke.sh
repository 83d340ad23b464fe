#!/usr/bin/env bash
# Runs the real program in a private X server: the window appears, shows its
# pictures and header band, computes from typed keys, and a close request
# ends the program with exit code 0. It is started with --help, which it
# ignores like any argument: it reads no command line and prints nothing.
#   smoke.sh PROGRAM X11_PROBE
source "$(dirname "$0")/../../scripts/lib/errors.sh"
source "$(dirname "$0")/scenario.sh"
run_in_private_x_server "$0" "$@"
program=$1
probe=$2

pixel() { probe_into "$1" '[0-9A-F]{6}' "$probe" pixel "$window" "${@:2}"; }
count() { probe_into "$1" '[0-9]+' "$probe" count "$window" "${@:2}"; }
red_in_result() { count red "${result_area[@]}"; }
printed=$(mktemp)
pid=
# The program goes with the run, however it ends.
trap 'stop_process "$pid"; rm -f "$printed"' EXIT

"$program" --help >"$printed" &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ferquil$' | head -n 1) \
  || fail "no window titled Ferquil"
echo "window $window"
# What a window manager shows in the title bar: the caption alone.
net_name=$(xprop -id "$window" _NET_WM_NAME) || fail "xprop could not read the window's name"
[ "$net_name" = '_NET_WM_NAME(UTF8_STRING) = "Ferquil"' ] || fail "title bar reads: $net_name"
sleep 0.5

check_pictures

# A calculation from the keyboard: the result label turns from "[]" to text.
calculate_from_keyboard "$window" 20

# No maximise: the window asks a window manager for a fixed size, and its
# Motif hints (flags, functions, decorations) name neither the maximise
# action (0x10) nor the maximise button (0x40), nor "all" (0x1) of either.
sizes=$(xprop -id "$window" WM_NORMAL_HINTS | sed -n 's/.*program specified m[a-z]* size: //p' | sort -u)
[ "$sizes" = "385 by 479" ] || fail "the window's size hints are not fixed at 385 by 479: $sizes"
read -r _ _ _ functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | tr -d ',')
[ -n "$decorations" ] && (((functions & 0x11) == 0 && (decorations & 0x41) == 0)) \
  || fail "the window's Motif hints allow maximising: functions $functions, decorations $decorations"
# Made larger than its size, as a window manager that ignores the fixed
# size would: the window's background fills the new part, no black. (The
# part read must lie on the screen, which is 1024 by 768.)
xdotool windowsize --sync "$window" 600 500
sleep 0.5
pixel grown 590 490
[ "$grown" != 000000 ] || fail "the window made larger is black where it grew"

"$probe" close "$window" || fail "x11_probe could not ask the window to close"
wait_for_exit "$pid" 5 || fail "the program did not end on a close request"
code=0
wait "$pid" || code=$?
pid=
[ "$code" -eq 0 ] || fail "exit code $code"
[ -s "$printed" ] && fail "the program printed: $(head -c 300 "$printed")"
echo "smoke test passed"
