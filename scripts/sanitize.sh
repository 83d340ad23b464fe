#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (preset sanitize, build-sanitize) and runs the
# tests there. Valgrind cannot run an instrumented program, so that test
# stays out. Leaks that Qt, fontconfig and the X libraries keep until exit
# are listed in tests/lsan.supp; leak detection itself stays on. The test
# preset also turns off LeakSanitizer's tracking of dynamic thread-local
# blocks (intercept_tls_get_addr=0): with this glibc it reads a stale block
# address for one of the libraries Qt loads and its tracer crashes at exit,
# failing a test that leaks nothing.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/ctest.sh
# GCC's sanitizer runtimes come with build-essential.
scripts/deps.sh
cmake --preset sanitize --log-level=WARNING >/dev/null
cmake --build --preset sanitize -- --quiet
ctest_brief --preset sanitize
