#!/usr/bin/env bash
# One build for the WebAssembly cache, run by cached_build (cached-build.sh)
# as a process of its own, so that set -e stops it at its first failing
# step whatever its caller does with its status. EMSDK comes from the
# caller (web_emsdk):
#   scripts/lib/web-build.sh qt HOST_VERSION UPSTREAM PREFIX WORK
#   scripts/lib/web-build.sh googletest PREFIX WORK
source "$(dirname "$0")/../../scripts/lib/errors.sh"
cd "$(dirname "$0")/../.."
source scripts/lib/web-qt.sh

: "${EMSDK:?EMSDK unset: web_emsdk first}"
what=${1:-}
shift || true
case "$what" in
  qt) web_qt_build "$@" ;;
  googletest) web_googletest_build "$@" ;;
  *) echo "usage: $0 qt HOST_VERSION UPSTREAM PREFIX WORK | googletest PREFIX WORK" >&2; exit 2 ;;
esac
