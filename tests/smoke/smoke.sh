#!/usr/bin/env bash
# Runs the real program in a private X server: the window appears, shows its
# pictures and header band, computes from typed keys, and a close request
# ends the program with exit code 0. It is started with --help, which it
# ignores like any argument: it reads no command line and prints nothing.
#   smoke.sh PROGRAM X11_PROBE
source "$(dirname "$0")/../../scripts/lib/errors.sh"
source "$(dirname "$0")/scenario.sh"
program=$1
probe=$2

if [ -z "${FERQUIL_SMOKE_INNER:-}" ]; then
  export FERQUIL_SMOKE_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

fail() { echo "FAIL: $*" >&2; kill "$pid" 2>/dev/null || true; exit 1; }
pixel() { probe_into "$1" '[0-9A-F]{6}' "$probe" pixel "$window" "${@:2}"; }
count() { probe_into "$1" '[0-9]+' "$probe" count "$window" "${@:2}"; }
red_in_result() { count red "${result_area[@]}"; }
printed=$(mktemp)
trap 'rm -f "$printed"' EXIT

"$program" --help >"$printed" &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ferquil$' | head -n 1) \
  || fail "no window titled Ferquil"
echo "window $window"
# What a window manager shows in the title bar: the caption alone.
net_name=$(xprop -id "$window" _NET_WM_NAME) || fail "xprop could not read the window's name"
[ "$net_name" = '_NET_WM_NAME(UTF8_STRING) = "Ferquil"' ] || fail "title bar reads: $net_name"
sleep 0.5

# The header band: desktop teal where no label or picture covers it, with a
# black outline; the information icon and the formula picture are drawn.
pixel band 250 45
[ "$band" = 008080 ] || fail "header band shows $band"
pixel outline 8 30
[ "$outline" = 000000 ] || fail "header outline shows $outline"
count teal 336 16 32 32 008080 0
[ "$teal" -lt 900 ] || fail "information picture not drawn"
count black 216 160 72 42 000000 96
[ "$black" -gt 40 ] || fail "formula picture not drawn"

# A calculation from the keyboard: the result label turns from "[]" to text.
calculate_from_keyboard "$window" 20

"$probe" close "$window" || fail "x11_probe could not ask the window to close"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on a close request"
wait "$pid" && code=0 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
[ -s "$printed" ] && fail "the program printed: $(head -c 300 "$printed")"
echo "smoke test passed"
