# Sourced by scripts/test.sh: its stages, each under a heading and timed,
# and the account at the end.
#   stage HEADING COMMAND...     runs the command now, as one stage
#   alongside HEADING COMMAND... starts the command in the background, its
#                                output kept aside, to run alongside the
#                                stages that follow
#   show_alongside               waits for each command alongside started
#                                and shows it as a stage: its output whole,
#                                and the time it ran
#   finish                       the account; exits 1 if a stage failed
# Whatever still runs alongside when the script ends, however it ends, is
# stopped, and undoes what it set up on its way out.
passed=0
failed=()
# stage HEADING COMMAND...: runs the command under a heading and times it;
# a command that knows its own time better sets stage_took to it.
stage() {
  local heading=$1 start=$SECONDS outcome
  shift
  printf '\n=== %s\n' "$heading"
  stage_took=
  if "$@"; then
    passed=$((passed + 1))
    outcome="passed in"
  else
    failed+=("$heading")
    outcome="FAILED after"
  fi
  printf '=== %s: %s %d s\n' "$heading" "$outcome" "${stage_took:-$((SECONDS - start))}"
}

alongside_headings=()
alongside_pids=()
alongside_logs=()
alongside() {
  local log
  log=$(mktemp)
  # A shell of its own times the command and, stopped, stops it first.
  (
    command=
    trap 'if [ -n "$command" ]; then kill "$command" 2>/dev/null; wait "$command" || true; fi; exit 130' TERM
    start=$SECONDS
    "${@:2}" &
    command=$!
    status=0
    wait "$command" || status=$?
    echo $((SECONDS - start)) >"$log.seconds"
    exit "$status"
  ) >"$log" 2>&1 &
  alongside_pids+=("$!")
  alongside_headings+=("$1")
  alongside_logs+=("$log")
}
# alongside_result I: the I-th command's output, status and time, once it
# has ended.
alongside_result() {
  local status=0
  wait "${alongside_pids[$1]}" || status=$?
  alongside_pids[$1]=
  cat "${alongside_logs[$1]}"
  stage_took=$(cat "${alongside_logs[$1]}.seconds" 2>/dev/null) || stage_took=
  return "$status"
}
show_alongside() {
  local i
  for i in "${!alongside_pids[@]}"; do
    stage "${alongside_headings[i]} (alongside the stages above)" alongside_result "$i"
  done
}
stop_alongside() {
  local pid log
  for pid in "${alongside_pids[@]}"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
  for pid in "${alongside_pids[@]}"; do
    if [ -n "$pid" ]; then wait "$pid" 2>/dev/null || true; fi
  done
  for log in "${alongside_logs[@]}"; do rm -f "$log" "$log.seconds"; done
}
trap stop_alongside EXIT
trap 'exit 130' INT TERM

# Ends the script with the stages' account.
finish() {
  echo
  local heading
  for heading in "${failed[@]}"; do echo "failed: $heading"; done
  echo "stages: $passed passed, ${#failed[@]} failed"
  [ ${#failed[@]} -eq 0 ] && exit 0
  exit 1
}
