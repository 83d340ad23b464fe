#!/usr/bin/env bash
# One build for the MinGW cache, run by cached_build (cached-build.sh) as a
# process of its own, so that set -e stops it at its first failing step
# whatever its caller does with its status:
#   scripts/lib/mingw-build.sh qt HOST_VERSION UPSTREAM PREFIX WORK
source "$(dirname "$0")/../../scripts/lib/errors.sh"
cd "$(dirname "$0")/../.."
source scripts/lib/mingw-qt.sh

what=${1:-}
shift || true
case "$what" in
  qt) mingw_qt_build "$@" ;;
  *) echo "usage: $0 qt HOST_VERSION UPSTREAM PREFIX WORK" >&2; exit 2 ;;
esac
