# Sourced first by every script of the project: stop at the first command
# that fails, and say which command it was, in which file, on which line and
# with which exit status, instead of ending in silence.
set -Eeuo pipefail
# A command substitution stops at its own first failure too.
shopt -s inherit_errexit
ferquil_failed() {
  echo "${BASH_SOURCE[1]##*/}: line ${BASH_LINENO[0]}: '$2' failed with status $1" >&2
}
trap 'ferquil_failed $? "$BASH_COMMAND"' ERR
