#!/usr/bin/env bash
# Runs every fuzzer for the given number of seconds, side by side, each from its seed corpus.
# Usage: fuzz/run.sh BUILD_DIR SECONDS. Fails when any fuzzer finds a crash, leak or timeout.
set -uo pipefail
build=$(cd "$1" && pwd)
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
for name in commands game input raster engine net; do
  mkdir -p "$work/$name"
  (cd "$work" && "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 "$work/$name" "$here/corpus/$name" > "$work/$name.log" 2>&1) &
  pids+=($!)
done
status=0
i=0
for name in commands game input raster engine net; do
  if wait "${pids[$i]}"; then
    echo "fuzz_$name: no failure in ${seconds} s ($(grep -m1 'stat::number_of_executed_units' "$work/$name.log" | awk '{print $2}') runs)"
  else
    echo "fuzz_$name FAILED:"; tail -n 60 "$work/$name.log"
    ls "$work"/crash-* "$work"/timeout-* "$work"/leak-* 2>/dev/null | while read -r f; do
      echo "reproducer $f (base64):"; base64 -w0 "$f"; echo; done
    status=1
  fi
  i=$((i + 1))
done
exit $status
