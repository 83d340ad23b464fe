#!/usr/bin/env bash
# Start-up of the real program against a minimal Qt Widgets window: time from
# exec to the first painted frame and resident memory one second later,
# alternating the two in one private X server. Prints every round, the
# medians and the ratios ferquil / minimal (target: at most 1.10 for both),
# and for reference the anonymous part of the resident memory (RssAnon).
#   bench/startup/startup.sh [ROUNDS [PROGRAM REFERENCE]]   (default 15)
# Builds the Release tree of preset bench, build-bench. Given two programs,
# it times them against each other instead, in the same alternation: for
# example the hardened build-package/app/ferquil against build-bench's.
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-15}
build=build-bench

cmake --preset bench --log-level=WARNING >/dev/null
cmake --build "$build" --target ferquil bench_minimal_window first_frame >/dev/null

ferquil=${2:-$build/app/ferquil}
minimal=${3:-$build/bench/startup/bench_minimal_window}
first_frame=$build/bench/startup/first_frame
names=(ferquil minimal)
[ $# -ge 3 ] && names=(first second)

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")
export LANG=es_ES.UTF-8
unset LC_ALL QT_QPA_PLATFORM

# One unmeasured run of each fills the page cache and the font caches.
"$first_frame" -s 0 "$ferquil" >/dev/null
"$first_frame" -s 0 "$minimal" >/dev/null

printf '%5s  %21s  %21s\n' round "${names[0]} ms / RSS kB" "${names[1]} ms / RSS kB"
for round in $(seq "$rounds"); do
  read -r _ f_ms f_kb f_anon < <("$first_frame" "$ferquil")
  read -r _ m_ms m_kb m_anon < <("$first_frame" "$minimal")
  echo "$f_ms $f_kb $f_anon" >>"$work/ferquil"
  echo "$m_ms $m_kb $m_anon" >>"$work/minimal"
  printf '%5d  %10s %10s  %10s %10s\n' "$round" "$f_ms" "$f_kb" "$m_ms" "$m_kb"
done

median() { # file column
  sort -n -k"$2,$2" "$1" | awk -v c="$2" '{v[NR]=$c} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'
}
f_ms=$(median "$work/ferquil" 1); f_kb=$(median "$work/ferquil" 2)
m_ms=$(median "$work/minimal" 1); m_kb=$(median "$work/minimal" 2)
f_anon=$(median "$work/ferquil" 3); m_anon=$(median "$work/minimal" 3)
echo
awk -v a="${names[0]}" -v b="${names[1]}" -v fm="$f_ms" -v fk="$f_kb" -v mm="$m_ms" -v mk="$m_kb" -v fa="$f_anon" -v ma="$m_anon" 'BEGIN {
  printf "median first frame: %s %.1f ms, %s %.1f ms, ratio %.2f%s\n",
         a, fm, b, mm, fm / mm, (fm / mm > 1.10) ? "  (over 1.10)" : ""
  printf "median RSS:         %s %.1f MiB, %s %.1f MiB, ratio %.2f%s\n",
         a, fk / 1024, b, mk / 1024, fk / mk, (fk / mk > 1.10) ? "  (over 1.10)" : ""
  printf "median RssAnon:     %s %.1f MiB, %s %.1f MiB, ratio %.2f\n",
         a, fa / 1024, b, ma / 1024, fa / ma
}'
