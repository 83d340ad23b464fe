#!/usr/bin/env bash
# Fuzzes the number reader, the number writer and the extended arithmetic
# side by side, 40 seconds each (three targets share two cores), on a copy of
# the seed corpus so the repository stays as it is. Installs clang and its
# libFuzzer runtime, and builds with them in build-fuzz (preset fuzz).
source "$(dirname "$0")/lib/errors.sh"
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/fuzzing.sh
scripts/deps.sh
ensure_packages clang libclang-rt-dev
cmake --preset fuzz --log-level=WARNING >/dev/null
cmake --build --preset fuzz -- --quiet
fuzz_dir=$(mktemp -d)
trap 'rm -rf "$fuzz_dir"' EXIT
fuzz_targets=(reader formats muldiv)
for target in "${fuzz_targets[@]}"; do
  cp -r "tests/fuzz/corpus/$target" "$fuzz_dir/$target"
done
fuzz_side_by_side build-fuzz/tests/fuzz "$fuzz_dir" 40 "${fuzz_targets[@]}"
