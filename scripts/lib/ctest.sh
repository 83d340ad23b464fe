# Sourced by the scripts: ctest_brief runs ctest with the arguments given
# and prints what matters of its lines: each failure with its output, and
# the summary. The exit status is ctest's, also when the filter keeps no
# line (grep's own status would then be 1).
ctest_brief() {
  ctest "$@" | { grep -vE '^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* +Passed +[0-9.]+ sec$' || true; }
}
