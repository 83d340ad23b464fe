# Sourced by fuzz.sh: fuzz_side_by_side runs libFuzzer targets at the same
# time and reports each. The first that fails stops the others, and they are
# waited for, before it returns: the caller may then remove their folders.
#   fuzz_side_by_side PROGRAMS WORK SECONDS TARGET...
# Each target runs PROGRAMS/fuzz_TARGET for SECONDS on WORK/TARGET, a copy
# of its seed corpus made by the caller, and writes WORK/TARGET.log; what a
# failing one found is copied to PROGRAMS.
fuzz_side_by_side() {
  local programs=$1 work=$2 seconds=$3 target pid status
  shift 3
  local -A target_of=()
  for target in "$@"; do
    "$programs/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
      -artifact_prefix="$work/$target-" "$work/$target" >"$work/$target.log" 2>&1 &
    target_of[$!]=$target
  done
  while [ ${#target_of[@]} -gt 0 ]; do
    status=0
    wait -n -p pid "${!target_of[@]}" || status=$?
    target=${target_of[$pid]}
    unset "target_of[$pid]"
    if [ "$status" -eq 0 ]; then
      echo "fuzz_$target: $(grep -E '^Done [0-9]+ runs' "$work/$target.log" || echo "ended")"
      continue
    fi
    for pid in "${!target_of[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${!target_of[@]}"; do wait "$pid" 2>/dev/null || true; done
    tail -n 40 "$work/$target.log"
    cp "$work/$target"-crash-* "$work/$target"-timeout-* "$programs/" 2>/dev/null || true
    echo "fuzz_$target failed with status $status; the others were stopped" >&2
    return 1
  done
}
