# Runs cases of a gtest program for a script and takes the verdict from its
# JSON report, never from the text it prints, which GTEST_COLOR and
# GTEST_BRIEF change. The flags override the other GTEST_* settings of a
# terminal or a CI runner; the sharding variables, which no flag overrides,
# are removed. Sourced.
#   run_gtest_cases report filter command...
# The command is the program, with env or timeout before it where needed.
# Sets $gtest_status to its exit status, and $gtest_problem to what went
# wrong, or to nothing when every case of the filter ran to its end and
# passed. A filter that matches no case is a problem: gtest calls that a
# success.
# shellcheck shell=bash

run_gtest_cases() {
  local report=$1 filter=$2
  shift 2
  gtest_status=0
  gtest_problem=""
  if ! command -v jq > /dev/null; then
    gtest_problem="the report cannot be read without jq, from the package jq (scripts/install-deps installs it)"
    return
  fi
  env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX "$@" \
    --gtest_filter="$filter" --gtest_output="json:$report" \
    --gtest_color=no --gtest_brief=0 --gtest_shuffle=0 --gtest_repeat=1 --gtest_fail_fast=0 \
    --gtest_also_run_disabled_tests=0 --gtest_list_tests=0 --gtest_break_on_failure=0 \
    --gtest_throw_on_failure=0 --gtest_catch_exceptions=1 || gtest_status=$?
  if ! jq -e '.testsuites' "$report" > /dev/null 2>&1; then
    gtest_problem="it ended with status $gtest_status and wrote no report"
    return
  fi
  if [ "$(jq '[.testsuites[].testsuite[]] | length' "$report")" -eq 0 ]; then
    gtest_problem="no case matches $filter"
    return
  fi
  local not_run
  not_run=$(jq -r '[.testsuites[].testsuite[] | select(.status != "RUN" or .result != "COMPLETED")
    | "\(.classname).\(.name) (\(.status), \(.result))"] | join(", ")' "$report")
  if [ -n "$not_run" ]; then
    gtest_problem="not every case ran to its end: $not_run"
  elif ! jq -e '[.testsuites[].testsuite[].failures[]?] | length == 0' "$report" > /dev/null; then
    gtest_problem="$(jq -r '[.testsuites[].testsuite[] | select(.failures) | "\(.classname).\(.name)"]
      | join(", ")' "$report") failed"
  elif [ "$gtest_status" -ne 0 ]; then
    gtest_problem="every case passed, but it ended with status $gtest_status"
  fi
}

# The failures of the report, each after the name of its case.
gtest_failures() {
  jq -r '.testsuites[].testsuite[] | .failures[]? as $f | "\(.classname).\(.name) failed:\n\($f.failure)"' "$1"
}
