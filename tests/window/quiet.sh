#!/usr/bin/env bash
# The real program in a real X window under Xvfb, unmapped as a window manager does for a
# minimised window or another workspace: its CPU time stays flat while nobody can see it, and
# once mapped again the lattice moves on.
# Usage: bash quiet.sh <path-to-cubilon> <build-dir>; the screenshots are left in the build dir.
set -euo pipefail

program=${1:?usage: quiet.sh <path-to-cubilon> <build-dir>}
out=${2:?usage: quiet.sh <path-to-cubilon> <build-dir>}

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/xvfb.sh
source "$here/xvfb.sh"
need_tools Xvfb xdotool xwd convert

# cpu_us: the CPU time of all the program's threads so far, in microseconds (the scheduler's
# own count, finer than the clock ticks of /proc/PID/stat).
cpu_us() { cat /proc/"$program_pid"/task/*/schedstat | awk '{ t += $1 } END { printf "%d", t / 1000 }'; }

start_xvfb 800x600
start_program
sleep 1
before=$(cpu_us)
sleep 3
visible=$(($(cpu_us) - before))
echo "visible and animating: $visible us of CPU in 3 s"

xdotool windowunmap --sync "$window"
sleep 0.5  # the heartbeat that learns of it
before=$(cpu_us)
sleep 3
hidden=$(($(cpu_us) - before))
echo "unmapped: $hidden us of CPU in 3 s"
# Flat: at most a twentieth of the visible window's time, and never more than 20 ms.
[ $((hidden * 20)) -le "$visible" ] && [ "$hidden" -le 20000 ] ||
  fail "the unmapped window spent $hidden us of CPU in 3 s (visible: $visible us)"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended while unmapped"

xdotool windowmap --sync "$window"
sleep 0.3
shot "$work/a.png"
sleep 0.3
shot "$work/b.png"
cp "$work/a.png" "$out/quiet-mapped-again.png"
cmp -s <(convert "$work/a.png" rgb:-) <(convert "$work/b.png" rgb:-) &&
  fail "the picture did not move after the window was mapped again"
[ -s "$work/program.log" ] && fail "the program wrote to its output: $(head -3 "$work/program.log")"
echo "PASS: no work while unmapped ($hidden us in 3 s against $visible us visible); the lattice moves on once mapped"
