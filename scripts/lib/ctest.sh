# Sourced by the scripts: ctest_brief runs ctest with the arguments given
# and prints what matters of its lines: each failure with its output, the
# full path's gates with their times, and the summary. The exit status is
# ctest's, also when the filter keeps no line.
ctest_brief() {
  ctest "$@" | ctest_brief_filter
}
ctest_brief_filter() {
  awk '
    /^ +Start +[0-9]+: / { next }
    / Test +#[0-9]+: / && / Passed +[0-9.]+ sec$/ {
      name = $0; sub(/^.* Test +#[0-9]+: /, "", name); sub(/ .*/, "", name)
      if (name !~ /^gate\./ && name != "install.memcheck") next
    }
    { print; fflush() }'
}

# ctest_stoppable ARGS...: ctest_brief, stopped cleanly. Interrupted or
# stopped, this shell freezes ctest, so that it starts no further test,
# and sends TERM to its tests: each gate runs under timeout, which passes
# the signal on to the gate, whose clean-up then undoes its mounts and stops
# its servers (timeout kills a gate that takes over a minute). Once none
# runs, ctest goes too, and the status is 130. ctest itself runs in the
# background, where it ignores the terminal's interrupt: stopped any other
# way, it would leave its tests running.
ctest_stoppable() {
  local pid status=0
  ctest "$@" > >(ctest_brief_filter) 2>&1 &
  pid=$!
  # shellcheck disable=SC2064  # the pid is known now
  trap "ctest_stop $pid" INT TERM
  wait "$pid" || status=$?
  if [ -n "${ctest_stopped:-}" ]; then
    wait "$pid" 2>/dev/null || true
    status=130
  fi
  trap - INT TERM
  # The filter's last lines, once ctest has closed its output.
  wait
  return "$status"
}
ctest_stop() {
  local ctest=$1
  ctest_stopped=1
  kill -STOP "$ctest" 2>/dev/null || return 0
  pkill -TERM -P "$ctest" 2>/dev/null || true
  while ctest_runs_a_test "$ctest"; do sleep 0.2; done
  kill -KILL "$ctest" 2>/dev/null || true
}
# A frozen ctest cannot collect the tests that end: those are no longer
# running.
ctest_runs_a_test() {
  local child
  for child in $(pgrep -P "$1"); do
    [[ $(ps -o stat= -p "$child" 2>/dev/null) == Z* ]] || return 0
  done
  return 1
}
