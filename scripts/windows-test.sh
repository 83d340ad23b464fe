#!/usr/bin/env bash
# Tests the Windows build under Wine. Installs what it needs, builds with
# scripts/windows.sh --tests (Qt for MinGW comes from its cache after the
# first run), then:
#   1. runs the Qt-free GoogleTest suites and the window tests under Wine,
#      through CTest (Wine is the build's CROSSCOMPILING_EMULATOR);
#   2. meets the installer as a user does: a silent install into a new Wine
#      prefix, the installed program started in a private X server, 25 Enter
#      1.5 Enter typed, the result read through Ctrl+C and the clipboard, in
#      Spanish, in US English and in Spanish with separators the user
#      changed; the program's manifest and its windows' style (no
#      maximise); an install over the first one; a silent uninstall, after
#      which nothing of the program is left.
# Every wait on Wine is bounded, and each failure says what failed.
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/ctest.sh
source scripts/lib/processes.sh
source scripts/lib/xvfb.sh

# The fonts are the window tests', which run offscreen.
ensure_packages wine wine64 xvfb xdotool xclip x11-utils icoutils g++ libx11-dev \
  fonts-liberation fonts-comic-neue fonts-dejavu-core
ensure_locales es_ES.UTF-8 en_US.UTF-8
scripts/windows.sh --tests

build=$PWD/build-windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=$build/Ferquil-$version-win64-setup.exe
[ -f "$setup" ] || fail "no installer at $setup"

# Wine quiet, without its menu builder and without the Mono and Gecko
# installers, which a new prefix would offer.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  local prefix
  # Each step runs whatever the one before gave: wineserver -k fails where
  # no server is left, which is what is wanted.
  for prefix in "$build/wine" "$work/wine"; do
    [ ! -d "$prefix" ] || WINEPREFIX=$prefix timeout 30 wineserver -k 2>/dev/null || true
  done
  stop_process "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT

# wine_ready PREFIX: creates or updates the prefix and waits for Wine's
# start-up programs to end, so that what runs next does not race them.
wine_ready() {
  WINEPREFIX=$1 timeout 300 wine wineboot -u >/dev/null 2>&1 \
    || fail "wineboot did not set up the Wine prefix $1 within 300 s"
  WINEPREFIX=$1 timeout 120 wineserver -w || fail "Wine in $1 did not settle within 120 s"
}

# 1. The tests, under Wine, in the build's own prefix.
wine_ready "$build/wine"
echo "--- Tests under Wine (CTest)"
# One at a time (the preset's): run two at once in one Wine prefix, the
# layout tests failed twice in some twenty runs, and never on their own.
ctest_brief --preset windows-tests

# 2. The installer, in a private X server and a new prefix.
echo "--- The installer under Wine"
start_xvfb || fail "no private X server for the installer's checks"
# The smoke tests' pixel probe reads the program's window here too.
g++ -std=c++20 -O1 -o "$work/x11_probe" tests/smoke/x11_probe.cpp -lX11
export WINEPREFIX=$work/wine
wine_ready "$WINEPREFIX"

program_files=$WINEPREFIX/drive_c/Program\ Files/Ferquil
start_menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Ferquil.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ferquil'

install_silently() {
  local file entry
  timeout 180 wine "$setup" /S || fail "the silent install ended with an error ($1)"
  timeout 120 wineserver -w || fail "Wine did not settle within 120 s after the install ($1)"
  for file in ferquil.exe LICENSE.txt Uninstall.exe; do
    [ -f "$program_files/$file" ] || fail "no $file in Program Files\\Ferquil after the install ($1)"
  done
  [ -f "$start_menu" ] || fail "no Start-menu entry after the install ($1)"
  entry=$(timeout 60 wine reg query "$uninstall_key" /v DisplayVersion /reg:64 2>/dev/null) \
    || fail "no uninstall entry after the install ($1)"
  [[ $entry == *"$version"* ]] || fail "no uninstall entry for version $version after the install ($1): $entry"
}

# find_window REGEX SECONDS: prints the first visible window whose title
# matches REGEX, or returns 1 when none shows within SECONDS. Wine makes and
# destroys windows of its own while a program starts; one that goes while
# xdotool looks at it ends that search with BadWindow, so it searches again.
find_window() {
  local deadline=$((SECONDS + $2)) found
  while :; do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null) || found=
    if [ -n "$found" ]; then
      echo "${found%%$'\n'*}"
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.5
  done
}

# calculate LANG EXPECTED [check-windows]: starts the installed program
# under LANG, types 25 Enter 1.5 Enter, copies the result with Ctrl+C and
# compares the clipboard with EXPECTED; with check-windows, checks the style
# of both windows and what shows when the main window is made larger than
# its fixed size; then closes the window.
calculate() {
  local lang=$1 expected=$2 checks=${3:-} window copied pid about corner
  # Wine takes the user's regional settings from LANG when a session starts:
  # let the last one end, so that the program starts a session of its own.
  timeout 120 wineserver -w || fail "Wine did not settle within 120 s before the start under $lang"
  LANG=$lang LC_ALL= timeout 120 wine "C:\\Program Files\\Ferquil\\ferquil.exe" &
  pid=$!
  window=$(find_window '^Ferquil$' 60) || fail "no window titled Ferquil within 60 s ($lang)"
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 0.5
  xdotool type --delay 50 25
  xdotool key --delay 50 Return
  xdotool type --delay 50 1.5
  xdotool key --delay 50 Return
  sleep 0.5
  xdotool key --delay 50 ctrl+c
  copied=
  for _ in $(seq 20); do
    copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
    [ -n "$copied" ] && break
    sleep 0.5
  done
  [ "$copied" = "$expected" ] || fail "under LANG=$lang the clipboard holds \"$copied\", expected \"$expected\""
  echo "LANG=$lang: $copied"
  if [ "$checks" = check-windows ]; then
    check_style Ferquil "$window"
    # The style reader's own process may have taken the focus.
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    sleep 0.5
    xdotool key --delay 50 F1
    # The title's start: a regular expression may take "ó" as two characters.
    about=$(find_window '^informaci' 10) || fail "F1 opened no About window within 10 s"
    # The title's start: the command line reaches Wine in this shell's
    # locale, which may not be UTF-8.
    check_style informaci "$about"
    xdotool windowfocus --sync "$about" 2>/dev/null || xdotool windowfocus "$about"
    xdotool key --delay 50 alt+F4
    for _ in $(seq 20); do
      xdotool search --onlyvisible --name '^informaci.n$' >/dev/null 2>&1 || break
      sleep 0.5
    done
    # Made larger than its size by force, as a window manager that ignores
    # the fixed size would: the window's background fills it, no black. It
    # is moved to the corner first, as only what lies on the screen can be
    # read.
    xdotool windowmove "$window" 0 0
    sleep 0.5
    xdotool windowsize "$window" 800 700
    sleep 2
    corner=$("$work/x11_probe" pixel "$window" 799 699) \
      || fail "no pixel read at 799, 699 of the main window made 800x700"
    [ "$corner" != 000000 ] || fail "the main window made 800x700 shows black at its bottom-right corner"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  fi
  xdotool key --delay 50 alt+F4
  wait_for_exit "$pid" 10 || fail "the program did not end within 10 s of Alt+F4 ($lang)"
  wait "$pid" || fail "the program ended with status $? ($lang)"
}

# The manifest the program carries: Windows 10 and 11, per-monitor DPI
# awareness, UTF-8 as the narrow code page, the rights of the user.
check_manifest() {
  local manifest wanted
  manifest=$(wrestool -x --raw --type=24 --name=1 "$program_files/ferquil.exe" 2>/dev/null) || true
  [ -n "$manifest" ] || fail "ferquil.exe carries no application manifest"
  for wanted in '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
    '>PerMonitorV2, PerMonitor</dpiAwareness>' '>true/pm</dpiAware>' \
    '>UTF-8</activeCodePage>' '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>'; do
    grep -qF "$wanted" <<<"$manifest" || fail "the program's manifest lacks $wanted"
  done
  echo "manifest: Windows 10/11, PerMonitorV2, UTF-8, asInvoker"
}

# check_style TITLE X_WINDOW: the style of the window whose title starts
# with TITLE, as Windows keeps it, has a
# system menu and minimise, and no maximise and no sizing frame; the X
# window Wine makes of it has a fixed size, which keeps a window manager
# from maximising it.
check_style() {
  local title=$1 x_window=$2 style flag sizes
  style=$(timeout 60 wine "$build/tests/windows/window_style.exe" "$title" | tr -d '\r') \
    || fail "no style read for the window \"$title\""
  for flag in WS_CAPTION WS_SYSMENU WS_MINIMIZEBOX; do
    grep -qx "$flag" <<<"$style" || fail "the window \"$title\" lacks $flag: $style"
  done
  for flag in WS_MAXIMIZEBOX WS_THICKFRAME; do
    grep -qx "$flag" <<<"$style" && fail "the window \"$title\" has $flag: $style"
  done
  sizes=$(xprop -id "$x_window" WM_NORMAL_HINTS | sed -n 's/.*program specified m[a-z]* size: //p' | sort -u)
  if [ -z "$sizes" ] || [ "$(wc -l <<<"$sizes")" -ne 1 ]; then
    fail "the window \"$title\" may be resized or maximised: $(xprop -id "$x_window" WM_NORMAL_HINTS)"
  fi
  echo "\"$title\": $(head -n 1 <<<"$style"), $(sed 1d <<<"$style" | tr '\n' ' ')fixed at $sizes"
}

install_silently "first install"
check_manifest
calculate es_ES.UTF-8 "0,30 Ohms" check-windows
calculate en_US.UTF-8 "0.30 Ohms"
# Separators the user changed in the regional settings, over Spanish ones.
# Wine writes the settings of LANG's locale when a program starts under
# another locale than the last one: the first change starts under Spanish,
# after the last program under US English has ended, and the program then
# starts under the same locale and keeps the user's separators.
timeout 120 wineserver -w || fail "Wine did not settle within 120 s before the regional settings changed"
for setting in 'sDecimal .' 'sThousand ,'; do
  LANG=es_ES.UTF-8 LC_ALL= timeout 60 wine reg add 'HKCU\Control Panel\International' \
    /v "${setting% *}" /d "${setting#* }" /f >/dev/null 2>&1 || fail "could not set ${setting% *} in the regional settings"
done
calculate es_ES.UTF-8 "0.30 Ohms"
# Over the first install: the same folder, the same files, one uninstall entry,
# one program.
install_silently "install over an earlier one"
programs=$(find "$WINEPREFIX/drive_c" -iname ferquil.exe)
[ "$programs" = "$program_files/ferquil.exe" ] || fail "after installing twice, ferquil.exe is at: $programs"

timeout 120 wine "C:\\Program Files\\Ferquil\\Uninstall.exe" /S || fail "the silent uninstall ended with an error"
# The uninstaller runs from a copy in the temporary folder: wait for it.
timeout 120 wineserver -w || fail "Wine did not settle within 120 s after the uninstall"
left=$(find "$WINEPREFIX/drive_c" -iname '*ferquil*')
[ -z "$left" ] || fail "left after the uninstall: $left"
timeout 60 wine reg query "$uninstall_key" /reg:64 >/dev/null 2>&1 && fail "the uninstall entry is left after the uninstall"
timeout 60 wine reg query 'HKLM\Software\Ferquil' /reg:64 >/dev/null 2>&1 && fail "the program's registry key is left after the uninstall"
echo "installer: silent install, calculation in Spanish and US English, upgrade in place and silent uninstall passed"
