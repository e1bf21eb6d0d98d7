#!/usr/bin/env bash
# Games against the computer in a real X window under Xvfb, played with keys alone (xdotool key
# events, the pointer never moves): Ctrl+N, the arrows to a free place of the front face, Space
# to play it, until the game is decided and flashes; at N 3, then at N 4 reached through F6 and
# the toolbar's keys. Screenshots show the cursor's frame; they are left in the build dir.
# Usage: bash keys.sh <path-to-cubilon> <build-dir>
set -euo pipefail
program=${1:?usage: keys.sh <path-to-cubilon> <build-dir>}
out=${2:?usage: keys.sh <path-to-cubilon> <build-dir>}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/xvfb.sh
source "$here/xvfb.sh"
need_tools Xvfb xdotool xwd convert

start_xvfb 640x560
start_program --computer black --strength 2
key() { xdotool key --window "$window" --delay 40 "$@"; sleep 0.1; }

# The cursor starts at the front face's centre, (1, 1) at N 3; i runs to the left, j downward.
ci=1 cj=1 shown=0
# go <i> <j>: arrows from the cursor's place to (i, j).
go() {
  while [ "$ci" -lt "$1" ]; do key Left; ci=$((ci + 1)); done
  while [ "$ci" -gt "$1" ]; do key Right; ci=$((ci - 1)); done
  while [ "$cj" -lt "$2" ]; do key Down; cj=$((cj + 1)); done
  while [ "$cj" -gt "$2" ]; do key Up; cj=$((cj - 1)); done
}

# game <name> <n>: plays White at the free front places in turn until the flash starts.
game() {
  local name=$1 n=$2 step mid_x mid_y c i j x y colour moves=0 ended=0 _
  drawing_area "$work/board.png"
  step=$((height / (3 * n)))
  mid_x=$((left + width / 2)) && mid_y=$((top + height / 2))
  # cell centre of (i, j, 0), as the still flat view draws it (see computer.sh)
  centre() { x=$((mid_x + step * (n + 1 - 2 * $1) / 2)) && y=$((mid_y + step * (2 * $2 + 1 - n) / 2)); }
  # The first arrow shows the cursor without moving it: a frame of white between black lines
  # round its cell, outside its silhouette. It starts at the centre and stays where it was
  # between games, shown until a click.
  [ "$shown" = 1 ] || key Up
  shown=1
  shot "$work/cursor.png"
  centre "$ci" "$cj"
  cp "$work/cursor.png" "$out/$name-cursor.png"
  local strip="8x1+$((x - step / 2 - 8))+$y"
  [ -n "$(first_pixel "$work/cursor.png" "$strip" '#FFFFFF')" ] &&
    [ -n "$(first_pixel "$work/cursor.png" "$strip" '#000000')" ] ||
    fail "$name: no black and white cursor frame left of its cell ($strip)"
  for c in $(seq 0 $((n * n - 1))); do
    i=$((c % n)) && j=$((c / n))
    centre "$i" "$j"
    shot "$work/turn.png"
    [ "$(pixel "$work/turn.png" "$x" "$y")" = "999999" ] || continue
    go "$i" "$j"
    key space
    moves=$((moves + 1))
    shot "$work/played.png"
    [ "$(pixel "$work/played.png" "$x" "$y")" = "FFFFFF" ] || fail "$name: Space did not play ($i, $j)"
    [ "$moves" = 2 ] && cp "$work/played.png" "$out/$name-played.png"
    wait_for_end "$((left + 2))" "$((top + 2))"
    [ "$ended" = 1 ] && break
  done
  wait_for_last_answer "$((left + 2))" "$((top + 2))"
  cp "$work/turn.png" "$out/$name-end.png"
  [ "$ended" = 1 ] || fail "$name: no end after $moves moves of White"
  kill -0 "$program_pid" 2>/dev/null || fail "$name: the program ended during the game"
  echo "$name: decided after $moves moves of White, played by keys"
}

key ctrl+n
game keys-n3 3
# F6 to the toolbar: Background color first, Number of cubes six buttons on; Space presses it
# (N 4), Escape goes back to the board, Home starts the game.
key F6
for _ in 1 2 3 4 5 6; do key Right; done
shot "$out/keys-toolbar.png"
key space
key Escape
key Home
sleep 0.2
game keys-n4 4
[ -s "$work/program.log" ] && fail "the program wrote to its output or error stream"
echo "PASS: games against the computer at N 3 and N 4 played with keys alone"
