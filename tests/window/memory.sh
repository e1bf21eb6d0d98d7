#!/usr/bin/env bash
# The real program in a real X window under Xvfb, made 3840 x 2160 and put back to 400 x 500
# three times: afterwards its resident memory is within 8 MiB of the start and its X
# resources are those of the start. Then a window of the X server's largest size, 32767 x
# 32767, is held to the screen, so the memory stays within a few screens' worth.
# Usage: bash memory.sh <path-to-cubilon>
set -euo pipefail

program=${1:?usage: memory.sh <path-to-cubilon>}

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/xvfb.sh
source "$here/xvfb.sh"
need_tools Xvfb xdotool xrestop

start_xvfb 3840x2160
start_program
sleep 1

rss() { awk '/^VmRSS/ {print $2}' "/proc/$program_pid/status"; }
peak() { awk '/^VmHWM/ {print $2}' "/proc/$program_pid/status"; }
# The program's X client as xrestop counts it: windows, GCs, fonts, pixmaps and their bytes...
resources() {
  xrestop -b -m 1 | awk '
    /^[0-9]+ - / { mine = /for cubilon/ }
    mine && /windows|GCs|fonts|pixmaps|pictures|glyphsets|colormaps|cursors|pixmap bytes/ {
      gsub(/[\t ]+/, " "); printf "%s;", $0 }'
}
# Sizes the window and waits until the program has drawn at that size.
size_to() {
  xdotool windowsize "$window" "$1" "$2"
  sleep 1
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended at $1 x $2"
}

start_rss=$(rss)
start_resources=$(resources)
[ -n "$start_resources" ] || fail "xrestop does not list the program's X client"
echo "start: resident $start_rss kB; X: $start_resources"
for n in 1 2 3; do
  size_to 3840 2160
  large=$(rss)
  size_to 400 500
  echo "round trip $n: resident $large kB at 3840 x 2160, $(rss) kB back at 400 x 500"
done
end_rss=$(rss)
end_resources=$(resources)
echo "end: resident $end_rss kB; X: $end_resources"
[ $((end_rss - start_rss)) -le 8192 ] || fail "resident memory grew by $((end_rss - start_rss)) kB (limit 8192 kB)"
[ "$end_resources" = "$start_resources" ] || fail "X resources differ from the start"

before_peak=$(peak)
size_to 32767 32767
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
echo "asked for 32767 x 32767: window $geometry, peak resident $(peak) kB (before $before_peak kB)"
[ "$geometry" = "3840x2160" ] || fail "the window was not held to the screen"
[ "$(peak)" -le $((before_peak + 65536)) ] || fail "peak resident memory grew to $(peak) kB"
size_to 400 500
[ -s "$work/program.log" ] && fail "the program wrote to its output or error stream: $(head -3 "$work/program.log")"
echo "PASS: memory and X resources back to the start after three 4K round trips; the largest window held to the screen"
