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
# stopped, this shell sends TERM to ctest's own processes, the tests: each
# gate runs under timeout, which passes the signal on to the gate, whose
# clean-up then undoes its mounts and stops its servers. ctest then ends
# with those tests failed, and the status is 130. ctest itself runs in the
# background, where it ignores the terminal's interrupt, so that it outlives
# its tests and none of them is left without it.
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
  ctest_stopped=1
  pkill -TERM -P "$1" 2>/dev/null || true
}
