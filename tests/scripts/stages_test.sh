#!/usr/bin/env bash
# The full path's stages (scripts/lib/stages.sh): a command started
# alongside runs while the stages after it run, and is then shown as a stage
# of its own, with its output and its status; when the path ends early,
# what still runs alongside is stopped.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/errors.sh"
lib=$(cd "$here/../../scripts/lib" && pwd)
source "$here/checks.sh"

# A path whose stage and the command alongside it each wait for the
# other's file, so that only running side by side passes; a command
# alongside that fails; a stage that fails; and a pause, which the time
# shown for a command alongside does not count.
cat >"$work/wait_for" <<'SCRIPT'
for _ in $(seq 100); do [ -e "$1" ] && exit 0; sleep 0.1; done
exit 1
SCRIPT
cat >"$work/path.sh" <<SCRIPT
source "$lib/errors.sh"
source "$lib/stages.sh"
alongside "Writer" bash -c 'bash "$work/wait_for" "$work/asked" && touch "$work/written" && echo "the writer wrote"'
alongside "Breaker" bash -c 'echo "the breaker broke" >&2; exit 3'
stage "Reader" bash -c 'touch "$work/asked" && bash "$work/wait_for" "$work/written"'
stage "Failing" false
stage "Pause" sleep 3
show_alongside
finish
SCRIPT
status=0
out=$(bash "$work/path.sh" 2>&1) || status=$?
[ "$status" -eq 1 ] && ok "a failed stage or command alongside makes the path fail" \
  || not_ok "the path ended with status $status, not 1: $out"
expect "a stage sees what runs alongside it" "$out" '^=== Reader: passed in'
expect "a command alongside is shown as a stage, with the time it ran" "$out" '^=== Writer \(alongside the stages above\): passed in [0-2] s$'
expect "with its output" "$out" '^the writer wrote$'
expect "a failing command alongside fails its stage" "$out" '^=== Breaker \(alongside the stages above\): FAILED after'
expect "and its errors are shown" "$out" '^the breaker broke$'
expect "the account names it" "$out" '^failed: Breaker \(alongside the stages above\)$'
expect "the account counts every stage" "$out" '^stages: 3 passed, 2 failed$'

# A path that ends before it shows what runs alongside: that command is
# stopped, and what it set up is undone on its way out.
cat >"$work/sleeper.sh" <<'SCRIPT'
here=$(dirname "$0")
sleep 300 &
trap 'kill $!; rm -f "$here/set-up"; exit 1' TERM
touch "$here/set-up"
echo $$ >"$here/sleeper"
wait
SCRIPT
cat >"$work/early.sh" <<SCRIPT
source "$lib/errors.sh"
source "$lib/stages.sh"
alongside "Sleeper" bash "$work/sleeper.sh"
for _ in \$(seq 100); do [ -s "$work/sleeper" ] && break; sleep 0.1; done
stage "Failing" false
finish
SCRIPT
start=$SECONDS
bash "$work/early.sh" >/dev/null 2>&1 && not_ok "the early path passed"
[ $((SECONDS - start)) -lt 30 ] && ok "the path does not wait for what runs alongside when it ends early" \
  || not_ok "the early path took $((SECONDS - start)) s"
sleeper=$(cat "$work/sleeper" 2>/dev/null) || not_ok "the command alongside never started"
if [ -n "${sleeper:-}" ] && kill -0 "$sleeper" 2>/dev/null; then
  not_ok "the command alongside still runs after the path ended"
  kill "$sleeper"
else
  ok "the command alongside is stopped when the path ends"
fi
[ ! -e "$work/set-up" ] && ok "it undid what it set up" || not_ok "the command alongside did not clean up"
end_checks stages
