#!/usr/bin/env bash
# The user's calculation shared by the runs of the real program
# (tests/smoke/scenario.sh), against a fake xdotool and fake red counts: the
# keys typed, the one criterion for a drawn result, a failing or garbled
# probe reported as such rather than read as a number, and the checks of the
# window's pictures.
source "$(dirname "$0")/../../scripts/lib/errors.sh"
source "$(dirname "$0")/../smoke/scenario.sh"
source "$(dirname "$0")/checks.sh"
mkdir "$work/bin"
printf '#!/bin/bash\necho "$*" >>"%s/keys"\n' "$work" >"$work/bin/xdotool"
chmod +x "$work/bin/xdotool"
export PATH=$work/bin:$PATH

# run NAME EXPECTED_STATUS PATTERN COMMAND...: runs COMMAND in a subshell,
# where fail ends it as it ends a real run.
run() {
  local name=$1 want=$2 pattern=$3 status=0
  shift 3
  : >"$work/keys"
  # Started on its own and then waited for: a subshell whose status is
  # tested right away would run with set -e off.
  ( "$@" ) >"$work/out" 2>&1 &
  wait "$!" || status=$?
  if [ "$status" -ne "$want" ] || ! grep -qE -- "$pattern" "$work/out"; then
    not_ok "$name: status $status, output: $(cat "$work/out")"
  else
    ok "$name"
  fi
}

# Red counts the fake probe gives, one per call, the last one repeated.
counts() { printf '%s\n' "$@" >"$work/counts"; echo 0 >"$work/calls"; }
fake_probe() {
  local n
  n=$(($(cat "$work/calls") + 1))
  echo "$n" >"$work/calls"
  sed -n "${n}p;\$p" "$work/counts" | head -n 1
}
red_in_result() { probe_into red '[0-9]+' fake_probe; }

counts 0 0 38 38 38 150
run "a result of a hundred red pixels more is drawn" 0 '^result pixels before 38, after 150$' \
  calculate_from_keyboard 42 5
keys=$(paste -sd';' "$work/keys")
[ "$keys" = "windowfocus --sync 42;type --delay 50 25;key Return;type --delay 50 1.5;key Return" ] \
  && ok "the keys typed are 25 Enter 1.5 Enter" || not_ok "keys typed: $keys"
counts 38 120
run "fewer than a hundred more is no result" 1 '^FAIL: no result shown: 120 red pixels' \
  calculate_from_keyboard 42 1
counts 0
run "a window that never shows its empty result" 1 '^FAIL: the window was never painted' \
  calculate_from_keyboard 42 1

failing_probe() { echo "cannot read the window" >&2; return 3; }
run "a failing probe says so" 1 "^FAIL: probe failed with status 3: failing_probe .*cannot read the window" \
  probe_into value '[0-9]+' failing_probe
run "a probe printing nothing is not read as a number" 1 "^FAIL: probe printed '', not \[0-9\]\+" \
  probe_into value '[0-9]+' true
run "four bounds are four numbers" 1 "^FAIL: probe printed '1 2 3', not" \
  probe_into value '[0-9]+ [0-9]+ [0-9]+ [0-9]+' echo 1 2 3

# check_pictures against fake pixel and count readings: what a drawn window
# shows passes, and each picture missing fails with its own message.
declare -A shown
pixel() { printf -v "$1" '%s' "${shown[$1]}"; }
count() { printf -v "$1" '%s' "${shown[$1]}"; }
drawn() { shown=([band]=008080 [outline]=000000 [teal]=300 [black]=200 [banner]=900 [enter]=150); }
drawn
all_drawn() { check_pictures; echo "all drawn"; }
run "a drawn window passes the picture checks" 0 '^all drawn$' all_drawn
# reading that is off, then what the failure must say
for case in "band=C0C0C0:header band shows C0C0C0" "outline=008080:header outline shows 008080" \
            "teal=1024:information picture not drawn" "black=0:formula picture not drawn" \
            "banner=12:logo banner not drawn" "enter=0:Enter-key picture at 344 224 not drawn"; do
  drawn
  reading=${case%%:*}
  shown[${reading%%=*}]=${reading#*=}
  run "check_pictures fails on $reading" 1 "^FAIL: ${case#*:}$" check_pictures
done

end_checks "scenario"
