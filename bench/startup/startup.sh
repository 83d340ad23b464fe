#!/usr/bin/env bash
# Start-up of the real program against a minimal Qt Widgets window: time from
# exec to the first painted frame and resident memory one second later,
# alternating the two in one private X server. Prints every round with its
# ratios ferquil / minimal, then the medians of those paired ratios (target:
# at most 1.10 for both) and, for reference, the medians of each program and
# the anonymous part of the resident memory (RssAnon). Pairing each run with
# the neighbouring run of the other program cancels most of the drift in the
# machine's load.
#   bench/startup/startup.sh [ROUNDS]          (default 15)
# Builds a Release tree in build-startup (FERQUIL_STARTUP_BUILD overrides).
# Two programs given after ROUNDS (or FERQUIL_STARTUP_PROGRAM and
# FERQUIL_STARTUP_REFERENCE) replace the measured program and the yardstick,
# to compare two builds of the program directly, for example the hardened
# build-package/app/ferquil against build-startup's:
#   bench/startup/startup.sh 21 build-package/app/ferquil build-startup/app/ferquil
source "$(dirname "$0")/../../scripts/lib/errors.sh"
cd "$(dirname "$0")/../.."
rounds=${1:-15}
source bench/startup/common.sh

build_startup_tree

ferquil=${2:-${FERQUIL_STARTUP_PROGRAM:-$build/app/ferquil}}
minimal=${3:-${FERQUIL_STARTUP_REFERENCE:-$build/bench/startup/bench_minimal_window}}

start_private_x
# The figures are read and written with a decimal point whatever LANG says.
awk() { LC_ALL=C command awk "$@"; }
sort() { LC_ALL=C command sort "$@"; }

# One unmeasured run of each fills the page cache and the font caches.
"$first_frame" -s 0 "$ferquil" >/dev/null
"$first_frame" -s 0 "$minimal" >/dev/null

printf '%5s  %21s  %21s  %13s\n' round "ferquil ms / RSS kB" "minimal ms / RSS kB" "ratios ms RSS"
for round in $(seq "$rounds"); do
  # Odd rounds start with the program, even ones with the yardstick, so that
  # neither always runs right after the other.
  if (( round % 2 )); then
    f_run=$("$first_frame" "$ferquil")
    m_run=$("$first_frame" "$minimal")
  else
    m_run=$("$first_frame" "$minimal")
    f_run=$("$first_frame" "$ferquil")
  fi
  read -r _ f_ms f_kb f_anon <<<"$f_run"
  read -r _ m_ms m_kb m_anon <<<"$m_run"
  echo "$f_ms $f_kb $f_anon" >>"$work/ferquil"
  echo "$m_ms $m_kb $m_anon" >>"$work/minimal"
  awk -v fm="$f_ms" -v mm="$m_ms" -v fk="$f_kb" -v mk="$m_kb" \
    'BEGIN { printf "%.4f %.4f\n", fm / mm, fk / mk }' >>"$work/ratios"
  awk -v r="$round" -v fm="$f_ms" -v mm="$m_ms" -v fk="$f_kb" -v mk="$m_kb" \
    'BEGIN { printf "%5d  %10s %10s  %10s %10s  %6.3f %6.3f\n", r, fm, fk, mm, mk, fm / mm, fk / mk }'
done

median() { # file column
  sort -n -k"$2,$2" "$1" | awk -v c="$2" '{v[NR]=$c} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'
}
f_ms=$(median "$work/ferquil" 1); f_kb=$(median "$work/ferquil" 2)
m_ms=$(median "$work/minimal" 1); m_kb=$(median "$work/minimal" 2)
f_anon=$(median "$work/ferquil" 3); m_anon=$(median "$work/minimal" 3)
r_ms=$(median "$work/ratios" 1); r_kb=$(median "$work/ratios" 2)
echo
awk -v fm="$f_ms" -v fk="$f_kb" -v mm="$m_ms" -v mk="$m_kb" -v fa="$f_anon" -v ma="$m_anon" \
    -v rm="$r_ms" -v rk="$r_kb" 'BEGIN {
  printf "median first frame: ferquil %.1f ms, minimal %.1f ms, paired ratio %.3f%s\n",
         fm, mm, rm, (rm > 1.10) ? "  (over 1.10)" : ""
  printf "median RSS:         ferquil %.1f MiB, minimal %.1f MiB, paired ratio %.3f%s\n",
         fk / 1024, mk / 1024, rk, (rk > 1.10) ? "  (over 1.10)" : ""
  printf "median RssAnon:     ferquil %.1f MiB, minimal %.1f MiB, ratio %.2f\n",
         fa / 1024, ma / 1024, fa / ma
}'
