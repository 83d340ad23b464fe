# Sourced by the scripts that run a program in an X server of their own.
# start_xvfb [LOG]: starts Xvfb (1024x768, 24 bits, no TCP) on a display
# that is free, sets xvfb_pid to it and points DISPLAY at it; Xvfb's
# messages go to LOG (nowhere unless given). Non-zero when Xvfb names no
# display within 30 s. The caller stops it (stop_process "$xvfb_pid").
start_xvfb() {
  local log=${1:-/dev/null} fd number
  # An anonymous pipe Xvfb writes its display's number into. -noreset: the
  # server resets whenever its last client leaves, and a program that
  # connects during the reset finds no display (one run in twenty or so on
  # a busy machine).
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp -noreset >"$log" 2>&1 &
  xvfb_pid=$!
  if ! read -r -t 30 -u "$fd" number; then
    exec {fd}>&-
    echo "Xvfb did not start within 30 s" >&2
    return 1
  fi
  exec {fd}>&-
  export DISPLAY=:$number
}
