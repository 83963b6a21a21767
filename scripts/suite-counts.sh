# Sourced by the scripts that test another build of the engine and the
# command line (arm64, WebAssembly, the software real): each function adds
# to $passed, $skipped and $failed and prints what failed.
passed=0 skipped=0 failed=0

# count_suite COMMAND...: one GoogleTest program (brief output); a crash
# counts as a failure.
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

# compare_answers COMMAND...: the command line COMMAND answers every line of
# tests/platforms/command_lines.txt as this machine's build/bin/tobrimeer-cli
# does: standard output, standard error, exit status and the files written
# (OUT in a line is a file of the run's own). A line IGNORE_LINE matches is
# left out of COMMAND's standard error.
compare_answers() {
  local native=build/bin/tobrimeer-cli runs line status
  [ -x "$native" ] || { echo "no native command line at $native (build first)"; failed=$((failed + 1)); return; }
  runs=$(mktemp -d)
  answer() {  # FOLDER PROGRAM...: runs $line
    local folder=$1 status=0
    shift
    mkdir -p "$folder"
    local arguments
    eval "arguments=(${line//OUT/$folder/out})"
    "$@" "${arguments[@]}" >"$folder/stdout" 2>"$folder/stderr" || status=$?
    echo "$status" >"$folder/status"
    # Messages name the run's own folder: the same text once it is replaced.
    sed -i "s|$folder|RUN|g" "$folder"/*
  }
  while IFS= read -r line; do
    case $line in ''|'#'*) continue ;; esac
    answer "$runs/native" "$native"
    answer "$runs/other" "$@"
    [ -z "${IGNORE_LINE:-}" ] || sed -i "/$IGNORE_LINE/d" "$runs/other/stderr"
    if diff -r "$runs/native" "$runs/other" >"$runs/difference"; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      echo "[  FAILED  ] $line"
      head -n 20 "$runs/difference"
    fi
    rm -rf "$runs/native" "$runs/other"
  done < tests/platforms/command_lines.txt
  rm -rf "$runs"
}
