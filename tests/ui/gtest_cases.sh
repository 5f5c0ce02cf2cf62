# Runs cases of a gtest program for a script and takes the verdict from its
# JSON report, never from the text it prints, which GTEST_COLOR and
# GTEST_BRIEF change. The flags override the other GTEST_* settings of a
# terminal or a CI runner; the sharding variables, which no flag overrides,
# are removed. Sourced.
#   run_gtest_cases report filter command...
# The command is the program, with env or timeout before it where needed.
# Sets $gtest_status to its exit status, and $gtest_problem to what went
# wrong, or to nothing when every case of the filter ran to its end and
# passed. No report, an empty one, one that is not gtest's JSON and a filter
# that matches no case are problems: gtest calls the last a success. When
# every case ran and some failed, $gtest_failed names them (and the problem
# says so); otherwise it is empty.
# shellcheck shell=bash

run_gtest_cases() {
  local report=$1 filter=$2
  shift 2
  gtest_status=0
  gtest_problem=""
  gtest_failed=""
  if ! command -v jq > /dev/null; then
    gtest_problem="the report cannot be read without jq, from the package jq (scripts/install-deps installs it)"
    return
  fi
  # A report left from an earlier run is no verdict of this one.
  : > "$report"
  env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX "$@" \
    --gtest_filter="$filter" --gtest_output="json:$report" \
    --gtest_color=no --gtest_brief=0 --gtest_shuffle=0 --gtest_repeat=1 --gtest_fail_fast=0 \
    --gtest_also_run_disabled_tests=0 --gtest_list_tests=0 --gtest_break_on_failure=0 \
    --gtest_throw_on_failure=0 --gtest_catch_exceptions=1 || gtest_status=$?
  if [ ! -s "$report" ]; then
    gtest_problem="it ended with status $gtest_status and wrote no report"
    return
  fi
  # One reading of the report, by one jq (each start of jq takes tens of
  # milliseconds): its shape first, which everything after it reads, then
  # the cases. The verdict is the text that jq prints, not its status: jq
  # 1.6 ends -e with 0 on an empty file, and input fails there in every
  # version.
  local verdict
  verdict=$(jq -r -n 'input
    | if (.testsuites | type) != "array"
        or any(.testsuites[]; (.testsuite | type) != "array")
      then "shape"
      else [.testsuites[].testsuite[]] as $cases
        | ([$cases[] | select(.status != "RUN" or .result != "COMPLETED")
            | "\(.classname).\(.name) (\(.status), \(.result))"] | join(", ")) as $not_run
        | if ($cases | length) == 0 then "none"
          elif $not_run != "" then "not run\t\($not_run)"
          else "ran\t\([$cases[] | select(.failures) | "\(.classname).\(.name)"] | join(", "))"
          end
      end' "$report" 2> /dev/null) || true
  case $verdict in
    none)
      gtest_problem="no case matches $filter"
      return
      ;;
    "not run"$'\t'*)
      gtest_problem="not every case ran to its end: ${verdict#*$'\t'}"
      return
      ;;
    ran$'\t'*) gtest_failed=${verdict#*$'\t'} ;;
    *)
      # Its shape, or a report that jq cannot read at all: jq printed nothing.
      gtest_problem="it ended with status $gtest_status and its report $report is not gtest's JSON report"
      return
      ;;
  esac
  if [ -n "$gtest_failed" ]; then
    gtest_problem="$gtest_failed failed"
  elif [ "$gtest_status" -ne 0 ]; then
    gtest_problem="every case passed, but it ended with status $gtest_status"
  fi
}

# The failures of the report, each after the name of its case.
gtest_failures() {
  jq -r '.testsuites[].testsuite[] | .failures[]? as $f | "\(.classname).\(.name) failed:\n\($f.failure)"' "$1"
}
