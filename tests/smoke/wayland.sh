#!/usr/bin/env bash
# Runs the real program with Qt's Wayland platform plugin in a private weston
# and reads weston's screenshots: the window is drawn with a client area of
# 385 x 479, its header band and its pictures, and the calculation typed on
# the keyboard shows its result. Under Wayland Qt draws the title bar
# itself; the checks find the client area inside it. weston runs on its X11
# backend in a private Xvfb, so that the keys typed there with xdotool reach
# the program through weston as a user's would.
#   wayland.sh PROGRAM PNG_PROBE
source "$(dirname "$0")/../../scripts/lib/errors.sh"
source "$(dirname "$0")/scenario.sh"
run_in_private_x_server "$0" "$@"
program=$1
probe=$2

background=2A3B4C # the desktop, a colour the window does not use at its edge
work=$(mktemp -d)
weston_pid=
program_pid=

stop() {
  local pid
  for pid in $program_pid $weston_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT
# What the program said is shown under any failure.
failure_log=$work/program.log

# weston's sockets and the shell's clients live in a runtime folder of this
# run only, so that no session compositor is reached or disturbed.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR" "$work/shots"
socket=ferquil-smoke-$$
cat >"$work/weston.ini" <<EOF
[shell]
background-color=0xff$background
panel-position=none
EOF

# --debug offers the screenshot protocol that weston-screenshooter uses.
unset WAYLAND_DISPLAY
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 \
  --socket="$socket" --idle-time=0 --debug --config="$work/weston.ini" \
  --log="$work/weston.log" >"$work/weston.out" 2>&1 &
weston_pid=$!
timeout 10 bash -c "until [ -S '$XDG_RUNTIME_DIR/$socket' ]; do sleep 0.1; done" \
  || fail "weston did not start: $(tail -n 5 "$work/weston.log")"
# weston's output: the X window that takes the keys.
weston_window=$(timeout 10 xdotool search --sync --class '^Weston Compositor$' | head -n 1) \
  || fail "no weston window in the X server"

screenshot() {
  rm -f "$work"/shots/*.png
  (cd "$work/shots" && WAYLAND_DISPLAY=$socket timeout 10 weston-screenshooter) \
    || fail "weston-screenshooter failed"
  shot=$(find "$work/shots" -name '*.png' | head -n 1)
  [ -n "$shot" ] || fail "weston-screenshooter wrote no picture"
}
corner() { probe_into "$1" '[0-9A-F]{6}' "$probe" pixel "$shot" 0 0; }

# weston draws its pointer into its output, at the top-left corner until
# it first moves, and moves it by the X pointer's motion, stopping at the
# output's edges. Moved to the X screen's top-left, then all the way to its
# bottom-right, it ends at the output's bottom-right corner from wherever
# either pointer was: there only its tip is on the output, where no check
# reads, and from there it follows the X pointer exactly.
xdotool mousemove 0 0 sleep 0.1 mousemove 1023 767

# The desktop is drawn by a client of weston's shell: wait for it, so that
# an empty black screen is never taken for the window.
for _ in $(seq 40); do
  screenshot
  corner desktop
  [ "$desktop" = "$background" ] && break
  sleep 0.25
done
[ "$desktop" = "$background" ] || fail "weston drew no desktop: its corner shows $desktop"

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# Screenshots until the header band's outline, 369 x 49 at 8, 8 of the
# client area, is on the screen.
for _ in $(seq 40); do
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended at start"
  screenshot
  # The probe's status 1 means not found yet.
  band=$("$probe" outline "$shot" 369 49 000000) && break
  status=$?
  [ "$status" -eq 1 ] || fail "probe failed with status $status: $probe outline $shot 369 49 000000"
  band=
  sleep 0.25
done
[[ $band =~ ^[0-9]+\ [0-9]+$ ]] || fail "no header band on the screen"

read -r band_x band_y <<<"$band"
x0=$((band_x - 8))
y0=$((band_y - 8))
# weston draws the pointer. Inside the window, over a bare part of it that
# no check reads, it leaves the window's bounds as they are.
xdotool mousemove $((x0 + 288)) $((y0 + 322))
sleep 0.5
screenshot
probe_into bounds '[0-9]+ [0-9]+ [0-9]+ [0-9]+' "$probe" bounds "$shot" "$background"
read -r frame_x frame_y frame_w frame_h <<<"$bounds"
left=$((x0 - frame_x))
top=$((y0 - frame_y))
echo "window at $frame_x,$frame_y, $frame_w x $frame_h; client area at $x0,$y0"
echo "decoration: left $left, top $top, right $((frame_x + frame_w - x0 - 385)), bottom $((frame_y + frame_h - y0 - 479))"
# Qt's decorations have the same border on the left, right and bottom, so
# the client area is what lies inside them.
width=$((frame_w - 2 * left))
height=$((frame_h - top - left))
if [ "$width" -ne 385 ] || [ "$height" -ne 479 ]; then
  fail "client area is $width x $height"
fi
# For a look at what Qt draws around the window.
[ -z "${FERQUIL_SMOKE_SHOT:-}" ] || cp "$shot" "$FERQUIL_SMOKE_SHOT"

pixel() { probe_into "$1" '[0-9A-F]{6}' "$probe" pixel "$shot" $((x0 + $2)) $((y0 + $3)); }
count() { probe_into "$1" '[0-9]+' "$probe" count "$shot" $((x0 + $2)) $((y0 + $3)) "${@:4}"; }

# The same checks as the X11 smoke test, at the client area's place.
check_pictures

# The user's calculation, typed into weston's window: weston gives the keys
# to the program's window, which it activated when it was mapped.
red_in_result() { screenshot; count red "${result_area[@]}"; }
calculate_from_keyboard "$weston_window" 20

kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
echo "wayland smoke test passed"
