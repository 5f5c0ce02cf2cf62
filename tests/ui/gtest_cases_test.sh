#!/usr/bin/env bash
# Tests gtest_cases.sh, through which the window's scripts read a gtest
# program's verdict: its run_gtest_cases passes only a report in which every
# case of the filter ran and passed, and names what went wrong otherwise. A
# stand-in for the gtest program writes a fixed report, or none, where
# --gtest_output names, and ends with a given status. The test exports
# gtest's sharding variables, as a CI runner may, and the stand-in refuses
# to run as one shard of several. Then full_disk.sh, given a program that
# writes no report, must fail.
#   gtest_cases_test.sh path/to/gtest_cases.sh path/to/full_disk.sh
set -euo pipefail
helper=$(realpath "$1")
full_disk=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v jq > /dev/null || { echo "FAIL: the test needs jq, from the package jq (scripts/install-deps installs it)"; exit 1; }
# shellcheck source=gtest_cases.sh
. "$helper"

cat > "$work/standin" <<'STUB'
#!/usr/bin/env bash
# Copies the report given first (none: writes none) where --gtest_output
# names, and ends with the status given second.
set -euo pipefail
report=$1 status=$2
shift 2
if [ -n "${GTEST_TOTAL_SHARDS:-}${GTEST_SHARD_INDEX:-}" ]; then
  echo "stand-in: run as one shard of several, it would run only some of the cases" >&2
  exit 99
fi
for arg; do
  case $arg in
    --gtest_output=json:*) [ "$report" = none ] || cp "$report" "${arg#--gtest_output=json:}" ;;
  esac
done
exit "$status"
STUB
chmod +x "$work/standin"
export GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=1

# The reports, as gtest writes them, cut down to the fields that are read.
mkdir "$work/reports"
passes='{"classname": "Suite", "name": "Passes", "status": "RUN", "result": "COMPLETED"}'
fails='{"classname": "Suite", "name": "Fails", "status": "RUN", "result": "COMPLETED",
  "failures": [{"failure": "suite_test.cpp:12\nExpected equality", "type": ""}]}'
suite() { printf '{"tests": 2, "name": "AllTests", "testsuites": [{"name": "Suite", "testsuite": [%s]}]}' "$1"; }
suite "$passes" > "$work/reports/passing"
suite "$passes, $fails" > "$work/reports/one-fails"
suite "$passes, {\"classname\": \"Suite\", \"name\": \"Skipped\", \"status\": \"RUN\", \"result\": \"SKIPPED\"}" \
  > "$work/reports/one-skipped"
suite "$passes, {\"classname\": \"Suite\", \"name\": \"DISABLED_Off\", \"status\": \"NOTRUN\", \"result\": \"SUPPRESSED\"}" \
  > "$work/reports/one-not-run"
suite "" > "$work/reports/suite-without-cases"
echo '{"tests": 0, "name": "AllTests", "testsuites": []}' > "$work/reports/no-suites"
: > "$work/reports/empty"
head -c 60 "$work/reports/passing" > "$work/reports/cut-short"
echo '{"results": [{"name": "Passes", "passed": true}]}' > "$work/reports/not-gtest"
echo "{\"testsuites\": {\"Suite\": {\"name\": \"Suite\", \"testsuite\": [$passes]}}}" > "$work/reports/suites-not-a-list"
echo "{\"testsuites\": [{\"name\": \"Suite\", \"testsuite\": {\"Passes\": $passes}}]}" > "$work/reports/cases-not-a-list"
echo '{"testsuites": [{"name": "Suite", "testsuite": ["Suite.Passes"]}]}' > "$work/reports/case-not-an-object"

# One case a row: what the report path holds before the run (absent, an
# empty file as mktemp makes it, or a passing report of an earlier run),
# the report that the program writes (none: it writes none), its exit
# status, then the problem expected (a pattern; "": none) and the failed
# cases expected.
no_report="it ended with status 0 and wrote no report"
not_gtest="its report * is not gtest's JSON report"
# clang-format off
cases=(
  absent  none                 0 "$no_report"                                             ""
  empty   none                 0 "$no_report"                                             ""
  passing none                 0 "$no_report"                                             ""
  absent  empty                0 "$no_report"                                             ""
  absent  cut-short            1 "it ended with status 1 and $not_gtest"                  ""
  absent  not-gtest            0 "it ended with status 0 and $not_gtest"                  ""
  absent  suites-not-a-list    0 "it ended with status 0 and $not_gtest"                  ""
  absent  cases-not-a-list     0 "it ended with status 0 and $not_gtest"                  ""
  absent  case-not-an-object   0 "it ended with status 0 and $not_gtest"                  ""
  absent  no-suites            0 "no case matches Suite.*"                                ""
  absent  suite-without-cases  0 "no case matches Suite.*"                                ""
  absent  one-fails            1 "Suite.Fails failed"                                     Suite.Fails
  absent  one-skipped          0 "not every case ran to its end: Suite.Skipped (RUN, SKIPPED)" ""
  absent  one-not-run          0 "not every case ran to its end: Suite.DISABLED_Off (NOTRUN, SUPPRESSED)" ""
  absent  passing              1 "every case passed, but it ended with status 1"          ""
  absent  passing              0 ""                                                       ""
)
# clang-format on
# Checks one row. It runs in a process of its own, with set -e as in the
# scripts that use the helper, so that a helper that stops the script fails
# the row, not the test.
check_row() {
  local before=$1 writes=$2 status=$3 problem=$4 failed=$5 report=$work/report.json fixture=none
  rm -f "$report"
  case $before in
    empty) : > "$report" ;;
    passing) cp "$work/reports/passing" "$report" ;;
  esac
  [ "$writes" = none ] || fixture=$work/reports/$writes
  run_gtest_cases "$report" 'Suite.*' "$work/standin" "$fixture" "$status"
  local found=()
  # shellcheck disable=SC2053 # the problem expected is a pattern
  [[ $gtest_problem == $problem ]] || found+=("the problem \"$gtest_problem\", not \"$problem\"")
  [ "$gtest_failed" = "$failed" ] || found+=("the failed cases \"$gtest_failed\", not \"$failed\"")
  [ "$gtest_status" = "$status" ] || found+=("the status $gtest_status, not $status")
  [ ${#found[@]} -eq 0 ] || { printf '%s; ' "${found[@]}" | sed 's/; $//'; exit 1; }
}
failures=0
for ((i = 0; i < ${#cases[@]}; i += 5)); do
  what="a program that writes the report ${cases[i + 1]} and ends with ${cases[i + 2]}, the report path ${cases[i]} before"
  row_status=0
  check_row "${cases[@]:i:5}" > "$work/row" 2> "$work/row-errors" &
  wait $! || row_status=$?
  if [ -s "$work/row" ]; then
    echo "FAIL: $what: run_gtest_cases gives $(cat "$work/row")"
  elif [ "$row_status" -ne 0 ]; then
    echo "FAIL: $what: run_gtest_cases stopped the script with status $row_status: $(cat "$work/row-errors")"
  fi
  [ "$row_status" -eq 0 ] || failures=$((failures + 1))
done

# A program that writes no report fails the full-disk test. It can only be
# skipped where no mount namespace can be had.
full_disk_verdict="full_disk.sh failed with a program that writes no report"
status=0
out=$("$full_disk" true 2>&1) || status=$?
if [ "$status" -eq 77 ]; then
  if unshare --mount true 2> /dev/null || unshare --map-root-user --mount true 2> /dev/null; then
    echo "FAIL: full_disk.sh true skipped (77), though a mount namespace can be had: $out"
    failures=$((failures + 1))
  else
    full_disk_verdict="full_disk.sh was not tried: no mount namespace can be had here"
  fi
elif [ "$status" -ne 1 ] || [[ $out != *"wrote no report"* ]]; then
  echo "FAIL: full_disk.sh true, which writes no report, ended with $status and said: $out"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $((${#cases[@]} / 5)) reports; $full_disk_verdict"
