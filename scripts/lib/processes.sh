# Sourced by the scripts that start a program and wait for it to end.
# wait_for_exit PID SECONDS: returns once the process PID has ended, or 1
# when it still runs after SECONDS. A child of the caller is then reaped
# with wait, which gives its exit status.
wait_for_exit() {
  local pid=$1 deadline=$((SECONDS + $2))
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# stop_process PID: ends the process PID if it still runs, for the exit
# traps of the scripts that start one; an empty PID is none.
stop_process() {
  if [ -n "$1" ]; then kill "$1" 2>/dev/null || true; fi
}
