#!/usr/bin/env bash
# Runs every fuzz target of the suite (ctest label "fuzz") for [seconds] each
# (600), from its suite command line with no run limit, keeping what it finds
# in a corpus folder per target. Prints executions, coverage and findings.
#   bench/fuzz.sh [seconds]
# BUILD_DIR picks the build folder (default build/test, the one ./test.sh uses).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
dir=${BUILD_DIR:-build/test}

cmake -S . -B "$dir" -G Ninja >/dev/null
cmake --build "$dir"
corpora=$PWD/$dir/fuzz-corpus
findings=$PWD/$dir/fuzz-findings
mkdir -p "$corpora" "$findings"

status=0
while IFS=$'\t' read -r name command; do
  eval "args=($command)"
  mkdir -p "$corpora/$name"
  log="$findings/$name.log"
  # The first folder given collects the new inputs; later flags override the suite's.
  result=0
  "${args[0]}" "$corpora/$name" "${args[@]:1}" -runs=-1 -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" >"$log" 2>&1 || result=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  coverage=$(grep -a ' DONE \| cov: ' "$log" | tail -n 1 | sed -n 's/.*cov: \([0-9]*\) ft: \([0-9]*\).*/\1 edges, \2 features/p')
  if [ "$result" -eq 0 ]; then
    echo "$name: ${runs:-?} executions in ${seconds} s, coverage ${coverage:-?}, corpus $(ls "$corpora/$name" | wc -l) inputs, no findings"
  else
    echo "$name: FINDING after ${runs:-?} executions, see $log and $findings/$name-*"
    status=1
  fi
done < <(ctest --test-dir "$dir" -L fuzz --show-only=json-v1 | python3 -c '
import json, shlex, sys
for test in json.load(sys.stdin)["tests"]:
    print(test["name"] + "\t" + " ".join(shlex.quote(a) for a in test["command"]))')
exit "$status"
