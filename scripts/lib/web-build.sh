#!/usr/bin/env bash
# The build of Qt for WebAssembly for the cache, run by cached_build
# (cached-build.sh) as a process of its own, so that set -e stops it at its
# first failing step whatever its caller does with its status. EMSDK comes
# from the caller (web_emsdk):
#   scripts/lib/web-build.sh HOST_VERSION UPSTREAM PREFIX WORK
source "$(dirname "$0")/../../scripts/lib/errors.sh"
cd "$(dirname "$0")/../.."
source scripts/lib/web-qt.sh

[ $# -eq 4 ] || { echo "usage: $0 HOST_VERSION UPSTREAM PREFIX WORK" >&2; exit 2; }
: "${EMSDK:?EMSDK unset: web_emsdk first}"
web_qt_build "$@"
