#!/usr/bin/env bash
# Fuzzes the number reader, the number writer and the extended arithmetic
# side by side, 40 seconds each (three targets share two cores), on a copy of
# the seed corpus so the repository stays as it is. Builds with clang in
# build-fuzz (preset fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz --log-level=WARNING >/dev/null
cmake --build --preset fuzz -- --quiet
fuzz_dir=$(mktemp -d)
trap 'rm -rf "$fuzz_dir"' EXIT
fuzz_targets=(reader formats muldiv)
fuzz_pids=()
for target in "${fuzz_targets[@]}"; do
  cp -r "tests/fuzz/corpus/$target" "$fuzz_dir/$target"
  "build-fuzz/tests/fuzz/fuzz_$target" -max_total_time=40 -timeout=10 \
    -artifact_prefix="$fuzz_dir/$target-" "$fuzz_dir/$target" \
    >"$fuzz_dir/$target.log" 2>&1 &
  fuzz_pids+=($!)
done
for i in "${!fuzz_targets[@]}"; do
  target=${fuzz_targets[$i]}
  if wait "${fuzz_pids[$i]}"; then
    echo "fuzz_$target: $(grep -E '^Done [0-9]+ runs' "$fuzz_dir/$target.log")"
  else
    tail -n 40 "$fuzz_dir/$target.log"
    cp "$fuzz_dir/$target"-crash-* "$fuzz_dir/$target"-timeout-* build-fuzz/ 2>/dev/null || true
    echo "fuzz_$target failed" >&2
    exit 1
  fi
done
