#!/usr/bin/env bash
# Builds the benchmark and the program (optimised) if needed, runs the benchmark pinned to one
# core, then measures the real program's CPU use and memory under Xvfb.
# Usage: bash bench/run.sh [benchmark arguments ...]
#   BUILD_DIR  build folder (default: build)
#   BENCH_CPU  core to pin to (default: the last core this shell may use)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}

# Timings only mean something from an optimised build.
if [ -f "$build/CMakeCache.txt" ]; then
  type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
  case "$type" in
    Release | RelWithDebInfo) ;;
    *)
      echo "bench/run.sh: $build is a '$type' build; timings need Release or RelWithDebInfo." >&2
      echo "Set BUILD_DIR to another folder, e.g. BUILD_DIR=build-release bash bench/run.sh" >&2
      exit 1
      ;;
  esac
else
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target cubilon_bench cubilon cubilon_bare_window -j"$(nproc)"

bench="$build/bench/cubilon_bench"
program="$build/shell/cubilon"
[ -x "$bench" ] || { echo "bench/run.sh: $bench was not built (is Google Benchmark installed?)" >&2; exit 1; }

pin=()
if command -v taskset >/dev/null; then
  cpu=${BENCH_CPU:-$(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' | tail -1 | sed 's/.*-//')}
  pin=(taskset -c "$cpu")
  echo "pinned to core $cpu"
else
  echo "taskset not found: running unpinned"
fi
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
"${pin[@]}" "$bench" "$@"

echo
bash "$root/bench/cpu_usage.sh" "$program" 10
