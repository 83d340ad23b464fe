#!/usr/bin/env bash
# The full path's CTest run (ctest_stoppable, scripts/lib/ctest.sh): the
# gates' lines with their times and each failure are shown, the quick tests'
# passing lines are not; stopped, it stops every test still running, which
# cleans up after itself, and outlives none of them.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/errors.sh"
lib=$(cd "$here/../../scripts/lib" && pwd)
source "$here/checks.sh"

# A fake ctest, first on PATH: prints lines as CTest does, then starts two
# "tests" that note when they clean up on TERM, and waits for them.
mkdir "$work/bin"
cat >"$work/bin/ctest" <<SCRIPT
#!/usr/bin/env bash
echo "    Start  1: core.Reads"
echo "  1/3 Test   #1: core.Reads .......................   Passed    0.01 sec"
echo "  2/3 Test   #2: gate.wayland .....................   Passed    4.20 sec"
echo "  3/3 Test   #3: gui.Breaks .......................***Failed    0.30 sec"
[ "\${1:-}" = --hang ] || exit 8
for name in first second; do
  bash -c "trap 'echo cleaned up >\$name.done; exit 143' TERM; echo \\\$\\\$ >\$name.pid; while :; do sleep 0.1; done" &
done
wait
# As ctest does, the next test once those have ended.
touch third.started
SCRIPT
chmod +x "$work/bin/ctest"
export PATH=$work/bin:$PATH
cd "$work"

status=0
out=$(bash -c "source '$lib/ctest.sh'; ctest_stoppable" 2>&1) || status=$?
[ "$status" -eq 8 ] && ok "ctest's status is the run's" || not_ok "status $status, not ctest's 8"
expect "a gate's line is shown with its time" "$out" '#2: gate\.wayland .* Passed +4\.20 sec$'
expect "a failure is shown" "$out" '#3: gui\.Breaks .*Failed'
if grep -qE 'core\.Reads' <<<"$out"; then not_ok "a passing quick test was shown: $out"; else ok "passing quick tests are not shown"; fi

bash -c "source '$lib/errors.sh'; source '$lib/ctest.sh'; ctest_stoppable --hang" >"$work/run.log" 2>&1 &
runner=$!
for _ in $(seq 100); do [ -e first.pid ] && [ -e second.pid ] && break; sleep 0.1; done
kill -TERM "$runner"
status=0
wait "$runner" || status=$?
[ "$status" -eq 130 ] && ok "a stopped run ends with status 130" || not_ok "a stopped run ended with status $status: $(cat "$work/run.log")"
for name in first second; do
  [ "$(cat "$name.done" 2>/dev/null)" = "cleaned up" ] && ok "the $name test cleaned up" || not_ok "the $name test did not clean up"
  pid=$(cat "$name.pid")
  # Ended, or a zombie that no one has collected yet.
  state=$(ps -o stat= -p "$pid" 2>/dev/null || true)
  if [ -n "$state" ] && [[ $state != Z* ]]; then not_ok "the $name test still runs"; kill "$pid"; else ok "the $name test has ended"; fi
done
[ -e third.started ] && not_ok "a stopped run started another test" || ok "a stopped run starts no other test"
end_checks stoppable
