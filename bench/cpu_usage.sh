#!/usr/bin/env bash
# Starts programs one after another in a real X window under Xvfb, lets each run for SECONDS
# (default 10) and prints its CPU use in percent of one core and its peak resident memory:
# the bare Qt window of bench/bare_window.cpp (a toolbar, a status line and a label repainted
# at 20 Hz) first, as the yardstick measured in the same run, then cubilon animating, the same
# cubilon with its window unmapped (xdotool windowunmap), then cubilon in a still view where
# nothing changes. The figures are three ratios: animating and still to the bare window, and
# unmapped to the same window visible just before; and the still view's wake-ups a second.
# Usage: bench/cpu_usage.sh [PATH_TO_CUBILON] [SECONDS] [PATH_TO_BARE_WINDOW]
set -euo pipefail
bin=${1:-build/shell/cubilon}
seconds=${2:-10}
bare=${3:-$(dirname "$bin")/../bench/cubilon_bare_window}
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (apt-get install xvfb)"; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is not installed (apt-get install xdotool)"; exit 1; }
[ -x "$bare" ] || { echo "the bare Qt window was not built: $bare"; exit 1; }
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
app=""
# Without set -e here: a program that already ended makes its kill fail, and Xvfb must still go.
cleanup() {
  set +e
  [ -n "$app" ] && kill "$app" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
  return 0
}
trap cleanup EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb gave no display number"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_SCALE_FACTOR QT_QPA_PLATFORM

# The CPU time of all the process's threads so far, in nanoseconds: the scheduler's own count,
# finer than the 10 ms clock ticks of /proc/PID/stat, which a resting window may never reach.
cpu_ns() { cat /proc/"$app"/task/*/schedstat | awk '{ t += $1 } END { printf "%.0f", t }'; }
# Voluntary context switches of all the process's threads so far: each is a wake-up after a wait.
wakeups() { cat /proc/"$app"/task/*/status | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'; }
# launch COMMAND...: starts it in the background as $app and lets it start and settle.
launch() {
  "$@" >/dev/null 2>&1 &
  app=$!
  sleep 1
  [ -r "/proc/$app/stat" ] || { echo "did not start or ended at once: $*" >&2; exit 1; }
}
# sample: prints "cpu peak_kB wakeups_per_second" of $app over the next SECONDS.
sample() {
  local t0 t1 s0 s1 w0 w1 peak
  t0=$(cpu_ns); w0=$(wakeups); s0=$(date +%s.%N)
  sleep "$seconds"
  t1=$(cpu_ns); w1=$(wakeups); s1=$(date +%s.%N)
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$app/status")
  awk -v t0="$t0" -v t1="$t1" -v s0="$s0" -v s1="$s1" -v peak="$peak" -v w0="$w0" -v w1="$w1" \
    'BEGIN { printf "%.3f %d %.1f\n", (t1 - t0) / 1e9 / (s1 - s0) * 100, peak, (w1 - w0) / (s1 - s0) }'
}
finish() {
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true
  app=""
}
# The program's top-level window, by its process.
program_window() {
  local w _
  for _ in $(seq 50); do
    w=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n1 || true)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  echo "no window of process $app appeared" >&2
  exit 1
}

launch "$bare"
read -r bare_cpu bare_peak bare_wake < <(sample)
finish
# Animating and visible, then the same process with its window unmapped.
launch "$bin"
window=$(program_window)
read -r anim_cpu anim_peak _ < <(sample)
xdotool windowunmap "$window"
sleep 1  # let the program see the unmap before measuring
read -r unmapped_cpu _ _ < <(sample)
xdotool windowmap "$window"
finish
launch "$bin" --run tm1
read -r still_cpu still_peak still_wake < <(sample)
finish
awk -v bc="$bare_cpu" -v bp="$bare_peak" -v ac="$anim_cpu" -v ap="$anim_peak" -v sc="$still_cpu" \
  -v sp="$still_peak" -v uc="$unmapped_cpu" -v s="$seconds" -v bw="$bare_wake" -v sw="$still_wake" 'BEGIN {
  printf "under Xvfb, %d s each: bare Qt window (toolbar, status line, label at 20 Hz) CPU %.2f %% of one core, peak resident memory %.1f MB\n", s, bc, bp / 1024
  ra = bc > 0 ? ac / bc : 99
  printf "cubilon animating: CPU %.2f %%, %.2f times the bare window (target <= 0.7) %s\n", ac, ra, ra <= 0.7 ? "PASS" : "MISS"
  rs = bc > 0 ? sc / bc : 99
  printf "cubilon in a still view, nothing changing: CPU %.2f %%, %.2f times the bare window (target <= 0.05) %s\n", sc, rs, rs <= 0.05 ? "PASS" : "MISS"
  printf "cubilon in a still view at rest: %.1f wake-ups a second (voluntary context switches; the bare window %.1f) (target <= 2) %s\n", sw, bw, sw <= 2 ? "PASS" : "MISS"
  ru = ac > 0 ? uc / ac : 99
  printf "cubilon animating with its window unmapped: CPU %.2f %%, %.2f times the same window visible (target <= 0.05) %s\n", uc, ru, ru <= 0.05 ? "PASS" : "MISS"
  r = ap / bp
  printf "cubilon peak resident memory %.1f MB animating, %.1f MB still: %.3f times the bare window (target <= 1.05) %s\n", ap / 1024, sp / 1024, r, r <= 1.05 ? "PASS" : "MISS"
  printf "ratios: animating / bare %.2f, still at rest / bare %.2f, unmapped / visible %.2f\n", ra, rs, ru
}'
