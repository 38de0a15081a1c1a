#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each, starting from the seeds in fuzz/corpus/<target>/ and
# the inputs earlier runs found (kept in BUILD/fuzz-corpus/<target>/). Prints executions per
# target; exits non-zero when any target found a crash, which is kept in BUILD/fuzz-crashes/.
# Usage: fuzz/run.sh BUILD SECONDS [TARGET...]   (all targets when none is named)
set -euo pipefail
build=${1:?usage: fuzz/run.sh BUILD SECONDS [TARGET...]}
seconds=${2:?usage: fuzz/run.sh BUILD SECONDS [TARGET...]}
shift 2
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in "$here"/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi
crashes="$build/fuzz-crashes"
mkdir -p "$crashes"

failed=0
total=0
printf '%-16s %14s %10s  %s\n' target executions per-second result
for target in "${targets[@]}"; do
  seeds="$here/corpus/$target"
  program="$build/fuzz/fuzz_$target"
  found="$build/fuzz-corpus/$target"
  mkdir -p "$found"
  log="$build/fuzz-$target.log"
  status=ok
  if ! "$program" "$found" "$seeds" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$crashes/$target-" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
      > "$log" 2>&1; then
    status="CRASH (see $log)"
    failed=1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  rate=$(( runs / (seconds > 0 ? seconds : 1) ))
  total=$(( total + runs ))
  printf '%-16s %14s %10s  %s\n' "$target" "$runs" "$rate" "$status"
done
printf '%-16s %14s\n' all "$total"
exit "$failed"
