#!/usr/bin/env bash
# fuzz_side_by_side (scripts/lib/fuzzing.sh) with fake fuzzers: a fuzzer
# that fails stops the others, and they are gone before it returns, so that
# fuzz.sh removes no folder they still write in; a clean run reports each.
# The first check that fails ends the test: the next ones build on it.
source "$(dirname "$0")/../../scripts/lib/errors.sh"
source "$(dirname "$0")/../../scripts/lib/fuzzing.sh"
source "$(dirname "$0")/checks.sh"
mkdir "$work/programs" "$work/run"
for target in quick failing slow; do mkdir "$work/run/$target"; done
fake() { printf '#!/bin/bash\n%s\n' "$2" >"$work/programs/fuzz_$1"; chmod +x "$work/programs/fuzz_$1"; }
fake quick 'echo "Done 12 runs in 1 second(s)"'
# The failing one fails once the slow one runs, however loaded the machine.
fake failing "until [ -s '$work/slow.pid' ]; do sleep 0.05; done"'
echo "==1==ERROR: libFuzzer: deadly signal"; touch "${3#-artifact_prefix=}crash-1"; exit 77'
# The slow one keeps writing in its folder until it is stopped.
fake slow "echo \$\$ >'$work/slow.pid'; while :; do touch \"\$4/alive\"; sleep 0.1; done"

status=0
fuzz_side_by_side "$work/programs" "$work/run" 40 quick failing slow >"$work/out" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "a failing fuzzer went unreported"
slow_pid=$(cat "$work/slow.pid")
kill -0 "$slow_pid" 2>/dev/null && { kill "$slow_pid"; fail "the slow fuzzer still runs after the failure"; }
grep -q 'deadly signal' "$work/out" || fail "the failing fuzzer's log is not shown"
grep -q 'fuzz_failing failed with status 77' "$work/out" || fail "the failing fuzzer is not named with its status"
[ -f "$work/programs/failing-crash-1" ] || fail "the crash was not kept"
ok "a failing fuzzer stops the others before returning"

rm -f "$work/programs/fuzz_failing" "$work/programs/fuzz_slow"
fuzz_side_by_side "$work/programs" "$work/run" 40 quick >"$work/out" 2>&1 || fail "a clean run failed: $(cat "$work/out")"
grep -qx 'fuzz_quick: Done 12 runs in 1 second(s)' "$work/out" || fail "a clean run is not reported: $(cat "$work/out")"
ok "a clean run reports each fuzzer"
