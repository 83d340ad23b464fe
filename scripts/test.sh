#!/usr/bin/env bash
# Runs the project's tests, one headed stage after another.
#   scripts/test.sh          the quick path: installs what is missing, builds
#                            the program and every test in Release
#                            (build-tests) and runs them through CTest, all
#                            but the Valgrind run
#   scripts/test.sh --full   the quick path, then the slower gates below
# Ends with how many stages passed; exits non-zero if any failed.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/ctest.sh
source scripts/lib/stages.sh

full=false
case "${1:-}" in
  '') ;;
  --full) full=true ;;
  *) echo "usage: scripts/test.sh [--full]" >&2; exit 2 ;;
esac

# The slower gates of the full path, in the order they run: a heading, then
# the command with its arguments. Each installs and builds what it needs in
# a build folder of its own; a new gate is one more pair here, for example
#   "Cross-architecture: arm64"  "scripts/cross-test.sh arm64"
# Those that wait most (on Wine, Chromium, Orca) come first, while the
# fresh roots below take the cores they leave; those that keep both cores
# busy come last.
full_stages=(
  "Valgrind (the real program under memcheck)" "ctest_brief --preset memcheck"
  "Fuzzing (libFuzzer, 40 s per target)"      "scripts/fuzz.sh"
  "Wayland (the real program under a private weston)" "scripts/wayland-test.sh"
  "Screen reader (Orca, in Spanish)"          "scripts/orca-test.sh"
  "Windows (MinGW build, tests and installer under Wine)" "scripts/windows-test.sh"
  "Windows build rebuilt and compared (program, zip, installer)" "scripts/windows-reproducible-test.sh"
  "Browser (WebAssembly build, suites under node, page in headless Chromium)" "scripts/web-test.sh"
  "Sanitizers (every test under ASan and UBSan)" "scripts/sanitize.sh"
  "Debian package (dpkg-buildpackage, lintian, install, rebuilt and compared)" "scripts/check-package.sh"
  "Cross-architecture: arm64 (qemu-user)"     "scripts/cross-test.sh arm64"
  "Cross-architecture: armhf (qemu-user)"     "scripts/cross-test.sh armhf"
  "Cross-architecture: i386 (qemu-user)"      "scripts/cross-test.sh i386"
)
# The gates that run alongside all the stages above, from the moment the
# dependencies are in until the last gate above has ended. The fresh
# roots wait on the Debian archive for much of their time (debootstrap, apt,
# piuparts), and the gates above leave a core idle while Wine, Chromium,
# qemu, Orca or a fuzzer works alone: together they keep both cores busy.
alongside_stages=(
  "Fresh Debian 12 and 13 roots, side by side: the README's commands, then each suite's packages" "scripts/fresh-root-test.sh both"
)

# Nothing after a failed build can pass: stop there.
stage "Dependencies" scripts/deps.sh
[ ${#failed[@]} -eq 0 ] || finish
if $full; then
  for ((i = 0; i < ${#alongside_stages[@]}; i += 2)); do
    # shellcheck disable=SC2086  # the command is a word list by design
    alongside "${alongside_stages[i]}" ${alongside_stages[i + 1]}
  done
fi
quiet() { "$@" >/dev/null; }  # errors go to stderr and still show
stage "Configure (preset tests, build-tests)" quiet cmake --preset tests --log-level=WARNING
[ ${#failed[@]} -eq 0 ] || finish
# Ninja's --quiet drops the progress lines and keeps every compiler message.
stage "Build" cmake --build --preset tests -- --quiet
[ ${#failed[@]} -eq 0 ] || finish
stage "Tests (CTest)" ctest_brief --preset tests

if $full; then
  for ((i = 0; i < ${#full_stages[@]}; i += 2)); do
    # shellcheck disable=SC2086  # the command is a word list by design
    stage "${full_stages[i]}" ${full_stages[i + 1]}
  done
  show_alongside
fi
finish
