#!/usr/bin/env bash
# The real program in a real X window under Xvfb: Game on, a won game by three clicks of
# White, and the background flashing white after the winning move, seen in screenshots; then
# the window made larger and wider, the picture filling it, and a new game won the same way.
# Usage: bash run.sh <path-to-cubilon> <build-dir> [scale factor]; screenshots are left in
# the build dir. With a scale factor (QT_SCALE_FACTOR) every size is in device pixels.
set -euo pipefail

program=${1:?usage: run.sh <path-to-cubilon> <build-dir>}
out=${2:?usage: run.sh <path-to-cubilon> <build-dir>}
scale=${3:-1}
# Device pixels of a length given in pixels at scale factor 1.
px() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }
tag=""
[ "$scale" = 1 ] || tag="-x$scale"

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/xvfb.sh
source "$here/xvfb.sh"
need_tools Xvfb xdotool xwd convert

# Without XDG_RUNTIME_DIR, as in a root shell (start_xvfb unsets it): a normal start still
# prints nothing.
start_xvfb 1600x1200
if [ "$scale" = 1 ]; then unset QT_SCALE_FACTOR; else export QT_SCALE_FACTOR=$scale; fi
echo "Xvfb on $DISPLAY, scale factor $scale"
start_program
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
echo "$geometry" | grep -q "Position: $(px 10),$(px 10)" || fail "window not at (10, 10)"
echo "$geometry" | grep -q "Geometry: $(px 400)x$(px 500)" || fail "window not 400 x 500"


# The Game on button is the first toolbar icon with red in it (its 3 x 3 squares): find its
# topmost, leftmost red pixel in the toolbar strip and click inside the icon.
toolbar_pixel=""
for _ in $(seq 50); do
  shot "$work/start.png"
  toolbar_pixel=$(convert "$work/start.png" -crop "$(px 400)x$(px 40)+$(px 10)+$(px 10)" +repage txt:- |
    grep -m1 -i '#FF0000' | cut -d: -f1 || true)
  [ -n "$toolbar_pixel" ] && break
  sleep 0.1
done
[ -n "$toolbar_pixel" ] || fail "the toolbar's Game on icon was not found"
game_on_x=$(($(px 10) + ${toolbar_pixel%,*} + $(px 4)))
game_on_y=$(($(px 10) + ${toolbar_pixel#*,} + $(px 4)))
xdotool mousemove "$game_on_x" "$game_on_y" click 1

# play <name>: finds the game's drawing area, wins a game with White's top row and sees the
# background flash white; the screenshots are <name>.png and <name>-flash.png.
play() {
  # The game's grey background fills the drawing area: its box gives the cells.
  drawing_area "$out/$1.png"
  last_width=$width
  last_height=$height
  echo "drawing area ${width}x${height} at ($left, $top)"
  # Three cubes a side, a third of the height in all. The still view puts the lattice's
  # corner point (1.5, 1.5, 1.5) at the middle, so the cubes, which reach one step from their
  # corners toward lower i (to the right here), stand centred vertically and one step right of
  # the middle: the cell centres are one step apart around (middle x + step, middle y).
  step=$((height / 9))
  cx=$((left + width / 2 + step))
  cy=$((top + height / 2))
  bg_x=$((left + 2))
  bg_y=$((top + 2))
  [ "$(pixel "$out/$1.png" "$bg_x" "$bg_y")" = "999999" ] || fail "background is not grey"

  # White takes the top row, Black two cells of the middle row, White's third cube wins.
  for move in "-1 -1" "-1 0" "0 -1" "0 0" "1 -1"; do
    read -r dx dy <<<"$move"
    xdotool mousemove $((cx + dx * step)) $((cy + dy * step)) click 1
    sleep 0.15
  done

  # The background now takes the winner's white every other frame for about five seconds.
  white=0
  for n in $(seq 40); do
    shot "$work/flash.png"
    colour=$(pixel "$work/flash.png" "$bg_x" "$bg_y")
    if [ "$colour" = "FFFFFF" ]; then
      white=1
      cp "$work/flash.png" "$out/$1-flash.png"
      echo "white background in screenshot $n"
      break
    fi
  done
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the game"
  [ "$white" = 1 ] || fail "the background never flashed white after the winning move"
}

play "window-game$tag"
start_width=$last_width
echo "the window flashed white after White's winning line"

# The winning cube carries the red core of the deciding line in its middle.
won_x=$((cx + step))
won_y=$((cy - step))
core=$(pixel "$out/window-game$tag-flash.png" "$won_x" "$won_y")
[ "$core" = "FF0000" ] || [ "$core" = "FFFFFF" ] || fail "no core on the winning cube (saw $core)"

# Ctrl+Z takes the winning move back: the place is free again (grey through its wire frame)
# and the flash stops for good.
xdotool key --window "$window" ctrl+z
undone=0
for _ in $(seq 30); do
  shot "$work/undo.png"
  if [ "$(pixel "$work/undo.png" "$won_x" "$won_y")" = "999999" ]; then
    undone=1
    break
  fi
  sleep 0.1
done
[ "$undone" = 1 ] || fail "Ctrl+Z did not take the winning move back"
for _ in $(seq 8); do
  shot "$work/undo.png"
  [ "$(pixel "$work/undo.png" "$bg_x" "$bg_y")" = "999999" ] || fail "the background still flashes after Ctrl+Z"
  sleep 0.06
done
cp "$work/undo.png" "$out/window-undo$tag.png"

# Larger and of other proportions: the picture fills the new view, a new game (Home) is won
# by clicks at the new places of the cells.
xdotool windowsize "$window" "$(px 760)" "$(px 520)"
sleep 0.5
xdotool key Home
sleep 0.3
play "window-resized$tag"
echo "drawing area ${start_width} wide at the start size, ${last_width} wide after the resize"
[ "$last_width" -ge $((start_width + $(px 340))) ] || fail "the picture does not fill the larger view"
[ -s "$work/program.log" ] && fail "the program wrote to its output or error stream"
echo "PASS: a won game in a real window, its flash, its winning line and Ctrl+Z; a new game won in the larger window"
