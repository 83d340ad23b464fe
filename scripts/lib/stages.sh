# Sourced by scripts/test.sh: its stages, each under a heading and timed,
# and the account at the end.
#   stage HEADING COMMAND...     runs the command as one stage
#   finish                       the account; exits 1 if a stage failed
passed=0
failed=()
stage() {
  local heading=$1 start=$SECONDS outcome
  shift
  printf '\n=== %s\n' "$heading"
  if "$@"; then
    passed=$((passed + 1))
    outcome="passed in"
  else
    failed+=("$heading")
    outcome="FAILED after"
  fi
  printf '=== %s: %s %d s\n' "$heading" "$outcome" $((SECONDS - start))
}

# Ends the script with the stages' account.
finish() {
  echo
  local heading
  for heading in "${failed[@]}"; do echo "failed: $heading"; done
  echo "stages: $passed passed, ${#failed[@]} failed"
  [ ${#failed[@]} -eq 0 ] && exit 0
  exit 1
}
