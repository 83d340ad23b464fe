#!/usr/bin/env bash
# The Windows program, zip and installer come out byte for byte the same
# from a second build: build-windows (scripts/windows.sh, made again only
# if out of date) against a build in another folder, under another umask,
# time zone and locale. diffoscope shows what differs when a file does not.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/release.sh
ensure_packages diffoscope-minimal

scripts/windows.sh
qt_prefix=$(scripts/windows.sh --qt-only)
version=$(project_version)
name=Ferquil-$version-win64
again=build-windows-again/a/longer/path
rm -rf --one-file-system build-windows-again
start=$SECONDS
(umask 0002 && export TZ=Pacific/Chatham LANG=es_ES.UTF-8 LC_ALL=C.UTF-8 \
  && cmake --preset windows -B "$again" --log-level=WARNING -DFERQUIL_QT_PREFIX="$qt_prefix" >/dev/null \
  && nice -n 10 cmake --build "$again" --target windows_packages -- --quiet)
echo "second build: $((SECONDS - start)) s"
differ=0
same_bytes "build-windows/packaging/windows/$name/ferquil.exe" "$again/packaging/windows/$name/ferquil.exe" || differ=1
same_bytes "build-windows/$name.zip" "$again/$name.zip" || differ=1
same_bytes "build-windows/$name-setup.exe" "$again/$name-setup.exe" || differ=1
[ "$differ" -eq 0 ] || { echo "FAIL: the second Windows build differs (diffoscope above)" >&2; exit 1; }
rm -rf --one-file-system build-windows-again
