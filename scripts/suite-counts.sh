# Sourced by the scripts that run the test programs of another build:
# `count_suite COMMAND...` runs one GoogleTest program (brief output), prints
# its failed tests and adds to $passed, $skipped and $failed; a crash counts
# as a failure.
passed=0 skipped=0 failed=0
count_suite() {
  local status=0 log ran ok skip
  log=$("$@" --gtest_brief=1 2>&1) || status=$?
  echo "$log" | grep -E '^\[  FAILED  \] [A-Za-z]' | sort -u || true
  ran=$(echo "$log" | grep -oP '^\[==========\] \K\d+(?= tests? from)' | tail -n 1)
  ok=$(echo "$log" | grep -oP '^\[  PASSED  \] \K\d+' || echo 0)
  skip=$(echo "$log" | grep -oP '^\[  SKIPPED \] \K\d+' || echo 0)
  [ "$status" -eq 0 ] || [ "$ok" -lt "${ran:-1}" ] || ok=$((ok - 1))
  passed=$((passed + ok)) skipped=$((skipped + skip)) failed=$((failed + ${ran:-1} - ok - skip))
}
