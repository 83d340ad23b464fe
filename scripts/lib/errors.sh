# Sourced first by every script of the project: stop at the first command
# that fails, and say which command it was, in which file, on which line and
# with which exit status, instead of ending in silence.
set -Eeuo pipefail
# A command substitution stops at its own first failure too.
shopt -s inherit_errexit
ferquil_failed() {
  local status=$1 command=$2 file=${BASH_SOURCE[1]:-$0} line=${BASH_LINENO[0]}
  # A function that returns non-zero is reported where it was called,
  # where bash names only its "return".
  if [[ $command == return* ]]; then
    echo "${file##*/}: line $line: a function called here failed with status $status" >&2
  else
    echo "${file##*/}: line $line: '$command' failed with status $status" >&2
  fi
}
trap 'ferquil_failed $? "$BASH_COMMAND"' ERR

# A function whose status the caller tests (if, while, ||, &&, !) runs its
# whole body with set -e switched off. Such a function is one command, or
# checks each of its steps itself; a longer job runs as a script of its own.

# fail MESSAGE [LOG]: ends the script with status 1 after "FAIL: MESSAGE"
# and the last lines of LOG, or of the file failure_log names, when that is
# not empty (failure_log_lines of them, tail's -n: 40 unless set).
fail() {
  local log=${2:-${failure_log:-}}
  echo "FAIL: $1" >&2
  if [ -n "$log" ] && [ -s "$log" ]; then
    tail -n "${failure_log_lines:-40}" "$log" | sed 's/^/  | /' >&2
  fi
  exit 1
}
