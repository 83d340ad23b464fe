#!/usr/bin/env bash
# The user's calculation shared by the runs of the real program
# (tests/smoke/scenario.sh), against a fake xdotool and fake red counts: the
# keys typed, the one criterion for a drawn result, and a failing or
# garbled probe reported as such rather than read as a number.
source "$(dirname "$0")/../../scripts/lib/errors.sh"
source "$(dirname "$0")/../smoke/scenario.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
mkdir "$work/bin"
printf '#!/bin/bash\necho "$*" >>"%s/keys"\n' "$work" >"$work/bin/xdotool"
chmod +x "$work/bin/xdotool"
export PATH=$work/bin:$PATH

# run NAME EXPECTED_STATUS PATTERN COMMAND...: runs COMMAND in a subshell
# whose fail() prints and exits, as the real runs' do.
run() {
  local name=$1 want=$2 pattern=$3 status=0
  shift 3
  : >"$work/keys"
  ( fail() { echo "FAIL: $*"; exit 1; }; "$@" ) >"$work/out" 2>&1 || status=$?
  if [ "$status" -ne "$want" ] || ! grep -qE -- "$pattern" "$work/out"; then
    echo "FAIL: $name: status $status, output: $(cat "$work/out")" >&2
    failures=$((failures + 1))
  else
    echo "ok: $name"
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
  && echo "ok: the keys typed are 25 Enter 1.5 Enter" \
  || { echo "FAIL: keys typed: $keys" >&2; failures=$((failures + 1)); }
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

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
echo "scenario: all cases passed"
