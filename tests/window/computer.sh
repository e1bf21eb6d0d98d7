#!/usr/bin/env bash
# Games against the computer in a real X window under Xvfb, at N 3 and N 4: the human plays
# White by clicks on the front face, the computer answers as Black until the game is decided
# and flashes; the status line then holds the longer result. The hint blinks a place on the
# board, and Ctrl+Z after the end takes back the computer's deciding answer and the human's
# move, so the flash stops. Screenshots of each end are left in the build dir.
# Usage: bash computer.sh <path-to-cubilon> <build-dir>
set -euo pipefail
program=${1:?usage: computer.sh <path-to-cubilon> <build-dir>}
out=${2:?usage: computer.sh <path-to-cubilon> <build-dir>}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/xvfb.sh
source "$here/xvfb.sh"
need_tools Xvfb xdotool xwd convert

start_xvfb 640x560
start_program --computer black --strength 2
strip="400x40+10+10"

# The toolbar's Game on icon is the first with pure red in it; Lose to win, four buttons on,
# the first with yellow; the hint's bulb the last yellow one. Their offsets inside the icons
# (2 and 5 pixels) give the buttons' pitch, and Number of cubes lies two buttons after Game on.
find_toolbar "$work/start.png"
face=$(first_pixel "$work/start.png" "$strip" '#FFFF00')
bulb=$(first_pixel "$work/start.png" "$strip" '#FFFF00' last)
pitch=$(( ((10 + ${face%,*} - 5) - (game_x - 2)) / 4 ))
hint_x=$((10 + ${bulb%,*} - 2))
cubes_x=$((game_x + 4 + 2 * pitch))
[ "$pitch" -ge 18 ] && [ "$pitch" -le 40 ] || fail "toolbar buttons $pitch pixels apart"
status_box="380x18+12+490"
dark() {  # dark <png>: how many dark pixels the status line holds
  convert "$1" -crop "$status_box" +repage -threshold 50% -negate -format '%[fx:mean*w*h]' info: |
    cut -d. -f1
}

# game <name> <n>: finds the cells, asks for a hint, then plays White at the free front cells in
# turn until the flash starts; leaves <name>-end.png.
game() {
  local name=$1 n=$2 box width height left top step mid_x mid_y
  drawing_area "$work/board.png"
  # N cubes a side, a third of the height. The still view puts the corner point (N/2, N/2,
  # N/2) at the middle and a cube reaches one step from its corner toward lower i (to the
  # right): cell (i, j, 0) is centred at middle + step * ((N + 1 - 2i) / 2, (2j + 1 - N) / 2).
  step=$((height / (3 * n)))
  mid_x=$((left + width / 2)) && mid_y=$((top + height / 2))
  bg_x=$((left + 2)) && bg_y=$((top + 2))
  local before_status
  before_status=$(dark "$work/board.png")

  # The hint blinks a place of the empty board, seen through the wire frames: the lattice
  # changes between two screenshots while it blinks, and nothing was played.
  xdotool key --window "$window" ctrl+h
  local blinked=0 _
  shot "$work/h0.png"
  for _ in $(seq 20); do
    shot "$work/h1.png"
    if ! cmp -s <(convert "$work/h0.png" -crop "${width}x${height}+${left}+${top}" rgb:-) \
                <(convert "$work/h1.png" -crop "${width}x${height}+${left}+${top}" rgb:-); then
      blinked=1
      break
    fi
    sleep 0.05
  done
  [ "$blinked" = 1 ] || fail "$name: the hint showed nothing"
  sleep 2.5

  local moves=0 ended=0 i j x y colour c
  for c in $(seq 0 $((n * n - 1))); do
    i=$((c % n)) && j=$((c / n))
    x=$((mid_x + step * (n + 1 - 2 * i) / 2)) && y=$((mid_y + step * (2 * j + 1 - n) / 2))
    shot "$work/turn.png"
    [ "$(pixel "$work/turn.png" "$x" "$y")" = "999999" ] || continue
    xdotool mousemove "$x" "$y" click 1
    moves=$((moves + 1))
    wait_for_end "$bg_x" "$bg_y"
    [ "$ended" = 1 ] && break
  done
  wait_for_last_answer "$bg_x" "$bg_y"
  cp "$work/turn.png" "$out/$name-end.png"
  [ "$ended" = 1 ] || fail "$name: no end after $moves moves of White"
  cp "$work/turn.png" "$out/$name-end.png"
  kill -0 "$program_pid" 2>/dev/null || fail "$name: the program ended during the game"
  [ "$(dark "$work/turn.png")" -gt "$before_status" ] || fail "$name: the status line shows no result"
  echo "$name: decided after $moves moves of White, the background flashing $colour"

  # Ctrl+Z: the flash stops for good.
  xdotool key --window "$window" ctrl+z
  sleep 0.3
  for _ in $(seq 6); do
    shot "$work/undo.png"
    [ "$(pixel "$work/undo.png" "$bg_x" "$bg_y")" = "999999" ] || fail "$name: still flashing after Ctrl+Z"
    sleep 0.06
  done
}

xdotool mousemove "$game_x" "$icon_y" click 1
game computer-n3 3
# N 4 and a new game (Home).
xdotool mousemove "$cubes_x" "$icon_y" click 1
sleep 0.2
xdotool key --window "$window" Home
sleep 0.2
game computer-n4 4
# F1 on a desktop with no program to open the user guide: the short help of our own.
if ! command -v xdg-open >/dev/null 2>&1; then
  xdotool key --window "$window" F1
  helped=""
  for _ in $(seq 30); do
    helped=$(xdotool search --onlyvisible --name '^Cubilon help$' 2>/dev/null | head -n1 || true)
    [ -n "$helped" ] && break
    sleep 0.1
  done
  [ -n "$helped" ] || fail "F1 showed no help"
  shot "$out/computer-help.png"
fi
[ -s "$work/program.log" ] && fail "the program wrote to its output or error stream"
echo "PASS: games against the computer at N 3 and N 4, the hint, the result, Ctrl+Z and F1"
