# Sourced by the scripts' shell tests, after errors.sh: a work folder that
# goes when the test ends, and checks that say what failed and go on, so
# that one run shows every broken case.
#   ok MESSAGE                    says a check passed
#   not_ok MESSAGE                says a check failed, and remembers it
#   expect NAME OUTPUT PATTERN    OUTPUT holds a line matching PATTERN
#   end_checks NAME               exits 1 when a check failed
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
ok() { echo "ok: $*"; }
not_ok() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
expect() {
  if grep -qE -- "$3" <<<"$2"; then ok "$1"; else not_ok "$1: no line matching $3 in: $2"; fi
}
end_checks() {
  if [ "$failures" -ne 0 ]; then
    echo "$1: $failures check(s) failed" >&2
    exit 1
  fi
  echo "$1: all checks passed"
}
