#!/usr/bin/env bash
# Runs the project's tests, one headed stage after another.
#   scripts/test.sh          the quick path: installs what is missing, builds
#                            the program and every test in Release
#                            (build-tests) and runs them through CTest, all
#                            but the full path's gates
#   scripts/test.sh --full   the same build, then one CTest run of every test
#                            and every gate (label full), side by side
# Ends with how many stages passed; exits non-zero if any failed.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/ctest.sh
source scripts/lib/packages.sh
source scripts/lib/stages.sh

full=false
case "${1:-}" in
  '') ;;
  --full) full=true ;;
  *) echo "usage: scripts/test.sh [--full]" >&2; exit 2 ;;
esac

# Nothing after a failed build can pass: stop there.
stage "Dependencies" scripts/deps.sh
# The full path stops the tests still running when it is stopped (pgrep, ps).
if $full; then stage "Dependencies of the full path" ensure_packages procps; fi
[ ${#failed[@]} -eq 0 ] || finish
quiet() { "$@" >/dev/null; }  # errors go to stderr and still show
stage "Configure (preset tests, build-tests)" quiet cmake --preset tests --log-level=WARNING
[ ${#failed[@]} -eq 0 ] || finish
# Ninja's --quiet drops the progress lines and keeps every compiler message.
stage "Build" cmake --build --preset tests -- --quiet
[ ${#failed[@]} -eq 0 ] || finish
if $full; then
  # One CTest run: the quick path's tests and the gates side by side, the
  # longest first (tests/gates/CMakeLists.txt). Four at a time keep the
  # cores busy while one gate waits on Wine, Chromium or the archive.
  stage "Tests and gates (CTest, preset full)" ctest_stoppable --preset full
else
  stage "Tests (CTest)" ctest_brief --preset tests
fi
finish
