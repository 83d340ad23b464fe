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
