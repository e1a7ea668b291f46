#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds, each from its seed corpus, and
# prints what each run reached. Usage: runFuzzers.sh <fuzz build directory> <seconds> [work dir]
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
work=${3:-$(mktemp -d)}
status=0
for target in numberInput wordInput realFormat dialogue; do
  corpus="$work/$target"
  mkdir -p "$corpus"
  cp -n "$here/corpus/$target"/* "$corpus"/ 2>/dev/null || true
  log="$work/$target.log"
  if "$build/tests/fuzz/${target}Fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=20 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$target-" "$corpus" \
      >"$log" 2>&1; then
    runs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    echo "$target: ${runs:-?} runs in ${seconds}s, corpus $(ls "$corpus" | wc -l) inputs, nothing found"
  else
    echo "$target: FAILED, see $log"
    tail -n 40 "$log"
    status=1
  fi
done
exit $status
