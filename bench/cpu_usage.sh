#!/usr/bin/env bash
# Starts the real program in a real X window under Xvfb, lets it animate for SECONDS (default
# 10) and prints its CPU use in percent of one core and its peak resident memory.
# Usage: bench/cpu_usage.sh [PATH_TO_CUBILON] [SECONDS]
set -euo pipefail
bin=${1:-build/shell/cubilon}
seconds=${2:-10}
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (apt-get install xvfb)"; exit 1; }
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number"; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=""
# Without set -e here: a program that already ended makes its kill fail, and Xvfb must still go.
cleanup() {
  set +e
  [ -n "$app" ] && kill "$app" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  return 0
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
DISPLAY=$display "$bin" >/dev/null 2>&1 &
app=$!
sleep 1  # let it start and settle before measuring
[ -r "/proc/$app/stat" ] || { echo "cubilon did not start or ended at once: $bin"; exit 1; }
ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks); s1=$(date +%s.%N)
[ -r "/proc/$app/status" ] || { echo "cubilon ended while it was measured"; exit 1; }
peak=$(awk '/VmHWM/ {print $2}' "/proc/$app/status")
awk -v t0="$t0" -v t1="$t1" -v s0="$s0" -v s1="$s1" -v hz="$hz" -v peak="$peak" 'BEGIN {
  cpu = (t1 - t0) / hz / (s1 - s0) * 100
  mb = peak / 1024
  printf "cubilon animating under Xvfb: CPU %.2f %% of one core over %.1f s (target < 2 %%) %s, peak resident memory %.1f MB (target < 60 MB) %s\n", cpu, s1 - s0, cpu < 2 ? "PASS" : "MISS", mb, mb < 60 ? "PASS" : "MISS"
}'
