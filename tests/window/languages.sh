#!/usr/bin/env bash
# The real program in a real X window under Xvfb in German and in Russian, as LANGUAGE picks
# them, and in English: a game won by White's top row at the start size, its status line in the
# language, differing from the other languages' and ending well inside the window (not cut off).
# Screenshots of each decided game are left in the build dir as window-language-<code>.png.
# Usage: bash languages.sh <path-to-cubilon> <build-dir>
set -euo pipefail
program=${1:?usage: languages.sh <path-to-cubilon> <build-dir>}
out=${2:?usage: languages.sh <path-to-cubilon> <build-dir>}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/xvfb.sh
source "$here/xvfb.sh"
need_tools Xvfb xdotool xwd convert

start_xvfb 640x560
status_box="380x18+12+490"

# won <code>: the program in that language, Game on, White's top row against two of Black's,
# and the screenshot once the background flashes.
won() {
  unset LC_ALL LC_MESSAGES
  export LANGUAGE=$1 LANG=C
  start_program
  find_toolbar "$work/start.png"
  xdotool mousemove $((game_x + 4)) "$icon_y" click 1
  drawing_area "$work/board.png"
  # Three cubes a side around the middle, one step right of it (see run.sh).
  local step=$((height / 9)) cx cy dx dy move flashed=0
  cx=$((left + width / 2 + step)) && cy=$((top + height / 2))
  for move in "-1 -1" "-1 0" "0 -1" "0 0" "1 -1"; do
    read -r dx dy <<<"$move"
    xdotool mousemove $((cx + dx * step)) $((cy + dy * step)) click 1
    sleep 0.15
  done
  for _ in $(seq 40); do
    shot "$work/end.png"
    if [ "$(pixel "$work/end.png" $((left + 2)) $((top + 2)))" = "999999" ] &&
      [ "$flashed" = 1 ]; then
      break  # a grey frame between the flashes: the view at rest, the result in the status line
    fi
    [ "$(pixel "$work/end.png" $((left + 2)) $((top + 2)))" = "FFFFFF" ] && flashed=1
    sleep 0.05
  done
  [ "$flashed" = 1 ] || fail "$1: the game was not decided"
  convert "$work/end.png" -crop 400x500+10+10 +repage "$out/window-language-$1.png"
  convert "$work/end.png" -crop "$status_box" +repage "$work/status-$1.png"
  convert "$work/status-$1.png" rgb:"$work/status-$1.rgb"
  [ -s "$work/program.log" ] && fail "$1: the program wrote to its output or error stream"
  kill "$program_pid" && wait "$program_pid" 2>/dev/null || true
  program_pid=""
  # The text's last dark pixel stands clear of the window's right edge.
  local last
  last=$(convert "$work/status-$1.png" -threshold 50% txt:- | grep -i '#000000' | cut -d, -f1 |
    sort -n | tail -n1)
  [ -n "$last" ] || fail "$1: the status line is empty"
  [ "$last" -lt 360 ] || fail "$1: the status line reaches the window's edge (x $last)"
  echo "$1: decided, the status line ends at x $((12 + last)) of 400"
}

for code in en de ru; do won "$code"; done
cmp -s "$work/status-en.rgb" "$work/status-de.rgb" && fail "the German status line is the English one"
cmp -s "$work/status-en.rgb" "$work/status-ru.rgb" && fail "the Russian status line is the English one"
cmp -s "$work/status-de.rgb" "$work/status-ru.rgb" && fail "the German and Russian status lines are the same"
echo "PASS: decided games in German, Russian and English, each status line in its language and whole"
