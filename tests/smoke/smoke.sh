#!/usr/bin/env bash
# Runs the real program in a private X server: the window appears, shows its
# pictures and header band, computes from typed keys, and a close request
# ends the program with exit code 0. It is started with --help, which it
# ignores like any argument: it reads no command line and prints nothing.
#   smoke.sh PROGRAM X11_PROBE
set -euo pipefail
program=$1
probe=$2

if [ -z "${FERQUIL_SMOKE_INNER:-}" ]; then
  export FERQUIL_SMOKE_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

fail() { echo "FAIL: $*" >&2; kill "$pid" 2>/dev/null || true; exit 1; }
count() { "$probe" count "$window" "$@"; }
printed=$(mktemp)
trap 'rm -f "$printed"' EXIT

"$program" --help >"$printed" &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ferquil$' | head -n 1) \
  || fail "no window titled Ferquil"
echo "window $window"
# What a window manager shows in the title bar: the caption alone.
net_name=$(xprop -id "$window" _NET_WM_NAME)
[ "$net_name" = '_NET_WM_NAME(UTF8_STRING) = "Ferquil"' ] || fail "title bar reads: $net_name"
sleep 0.5

# The header band: desktop teal where no label or picture covers it, with a
# black outline; the information icon and the formula picture are drawn.
band=$("$probe" pixel "$window" 250 45)
[ "$band" = 008080 ] || fail "header band shows $band"
outline=$("$probe" pixel "$window" 8 30)
[ "$outline" = 000000 ] || fail "header outline shows $outline"
[ "$(count 336 16 32 32 008080 0)" -lt 900 ] || fail "information picture not drawn"
[ "$(count 216 160 72 42 000000 96)" -gt 40 ] || fail "formula picture not drawn"

# A calculation from the keyboard: the result label turns from "[]" to text.
red_before=$(count 192 360 185 30 FF0000 60)
xdotool windowfocus --sync "$window"
xdotool type --delay 20 "25"
xdotool key Return
xdotool type --delay 20 "1.5"
xdotool key Return
sleep 0.5
red_after=$(count 192 360 185 30 FF0000 60)
echo "result pixels before $red_before, after $red_after"
# The result adds a hundred red pixels or more in any face, the fallback
# face of a desktop without the design fonts' look-alikes included.
[ $((red_after - red_before)) -ge 100 ] || fail "no result shown"

"$probe" close "$window"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on a close request"
wait "$pid" && code=0 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
[ -s "$printed" ] && fail "the program printed: $(head -c 300 "$printed")"
echo "smoke test passed"
