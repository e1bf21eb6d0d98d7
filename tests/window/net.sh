#!/usr/bin/env bash
# A network game between two real windows under Xvfb: the first window opens the Open net
# dialog and hosts from it (port 0, the code from CUBILON_CODE), Escape closes the dialog, a
# second instance joins from the command line; a click on the host's board appears on the
# joiner's, and both windows' Player is white / Player is black buttons follow the turn.
# Screenshots of the dialog (net-dialog*.png) and of both windows (net-host.png,
# net-joiner.png) are left in the build dir.
# Usage: bash net.sh <path-to-cubilon> <build-dir>
set -euo pipefail
program=${1:?usage: net.sh <path-to-cubilon> <build-dir>}
out=${2:?usage: net.sh <path-to-cubilon> <build-dir>}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/window/xvfb.sh
source "$here/xvfb.sh"
need_tools Xvfb xdotool xwd convert

joiner_pid=""
trap 'status=$?; set +e; [ -n "$joiner_pid" ] && kill "$joiner_pid" 2>/dev/null; (exit $status); cleanup' EXIT
export CUBILON_CODE=K7QX-2MPA
start_xvfb 860x540
start_program
host_window=$window
strip="400x40+10+10"

# The toolbar as computer.sh finds it: Game on is the first icon with pure red. Open net, the
# last button, holds the rightmost black pixels of the icons' row.
find_toolbar "$work/start.png"
plug=$(convert "$work/start.png" -crop "400x6+10+$((icon_y - 3))" +repage txt:- | grep -i '#000000' |
  cut -d, -f1 | sort -n | tail -n1)
[ -n "$plug" ] || fail "the Open net button was not found"
open_x=$((10 + plug - 4))

# Open net: the dialog, not modal; port 0 (Alt+P, the port's mnemonic), then Host (Alt+H).
xdotool mousemove "$open_x" "$icon_y" click 1
dialog=""
for _ in $(seq 50); do
  dialog=$(xdotool search --onlyvisible --name '^Network game$' 2>/dev/null | head -n1 || true)
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || { cp "$work/start.png" "$out/net-start.png"; fail "Open net showed no dialog at $open_x,$icon_y"; }
sleep 1
# The dialog's own picture: a capture of the root shows it black (it has a visual of its own).
xwd -id "$dialog" -silent | convert xwd:- "$out/net-dialog.png"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key alt+p ctrl+a 0 alt+h
sleep 1
xwd -id "$dialog" -silent | convert xwd:- "$out/net-dialog-hosting.png"

# The port the host listens on, from its listening socket.
port=""
for _ in $(seq 50); do
  for fd in /proc/"$program_pid"/fd/*; do
    inode=$(readlink "$fd" 2>/dev/null | sed -n 's/^socket:\[\([0-9]*\)\]$/\1/p')
    [ -n "$inode" ] || continue
    hex=$(awk -v inode="$inode" '$4 == "0A" && $10 == inode { split($2, a, ":"); print a[2] }' \
      /proc/"$program_pid"/net/tcp /proc/"$program_pid"/net/tcp6 | head -n1)
    [ -n "$hex" ] && port=$((16#$hex))
  done
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || fail "the dialog's Host opened no listening socket"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key Escape
sleep 0.3
xdotool search --onlyvisible --name '^Network game$' >/dev/null 2>&1 && fail "Escape left the dialog open"

# The second instance joins and stands beside the first.
"$program" --join "127.0.0.1:$port" >"$work/joiner.log" 2>&1 &
joiner_pid=$!
joiner_window=""
for _ in $(seq 100); do
  for w in $(xdotool search --onlyvisible --name '^Cubilon$' 2>/dev/null); do
    [ "$w" != "$host_window" ] && joiner_window=$w
  done
  [ -n "$joiner_window" ] && break
  kill -0 "$joiner_pid" 2>/dev/null || fail "the joiner ended: $(cat "$work/joiner.log")"
  sleep 0.1
done
[ -n "$joiner_window" ] || fail "no second window"
xdotool windowmove "$joiner_window" 440 10
sleep 0.5

# count <png> <crop> <colour>: how many pixels of that colour a crop holds.
count() {
  convert "$1" -crop "$2" +repage txt:- | grep -ci " $3 " || true
}
joiner_strip="400x40+440+10"
# The joiner's board turns grey once it took the host's game.
for _ in $(seq 50); do
  shot "$work/joined.png"
  [ "$(pixel "$work/joined.png" 445 60)" = "999999" ] && break
  sleep 0.1
done
[ "$(pixel "$work/joined.png" 445 60)" = "999999" ] || fail "the joiner shows no game board"
drawing_area "$work/board.png"  # the largest grey area: one of the two boards
step=$((height / 9))
host_left=$left
[ "$left" -ge 440 ] && host_left=$((left - 430))
mid_x=$((host_left + width / 2)) && mid_y=$((top + height / 2))
# Cell (1, 1, 0) of N 3 is the middle one, a step right of the middle (see computer.sh).
x=$((mid_x + step)) && y=$mid_y
white_before=$(count "$work/joined.png" "$strip" '#FFFFFF')
jwhite_before=$(count "$work/joined.png" "$joiner_strip" '#FFFFFF')
black_before=$(count "$work/joined.png" "$strip" '#000000')

xdotool mousemove "$x" "$y" click 1
moved=0
for _ in $(seq 50); do
  shot "$work/moved.png"
  if [ "$(pixel "$work/moved.png" "$((x + 430))" "$y")" = "FFFFFF" ]; then moved=1; break; fi
  sleep 0.1
done
[ "$(pixel "$work/moved.png" "$x" "$y")" = "FFFFFF" ] || { cp "$work/moved.png" "$out/net-moved.png"; fail "the click at $x,$y made no white move on the host"; }
[ "$moved" = 1 ] || fail "the host's move did not appear in the joiner's window"
sleep 0.3
shot "$work/moved.png"
white_after=$(count "$work/moved.png" "$strip" '#FFFFFF')
jwhite_after=$(count "$work/moved.png" "$joiner_strip" '#FFFFFF')
black_after=$(count "$work/moved.png" "$strip" '#000000')
# Player is white (a white square of 10 x 10) gave way to Player is black in both windows.
[ $((white_before - white_after)) -ge 50 ] || fail "the host's player button did not follow the turn ($white_before -> $white_after)"
[ $((jwhite_before - jwhite_after)) -ge 50 ] || fail "the joiner's player button did not follow the turn ($jwhite_before -> $jwhite_after)"
[ $((black_after - black_before)) -ge 50 ] || fail "the host shows no Player is black ($black_before -> $black_after)"
# Each window as it stands (a network game widens the window to the toolbar's extra buttons).
for side in host joiner; do
  w=$host_window
  [ "$side" = joiner ] && w=$joiner_window
  eval "$(xdotool getwindowgeometry --shell "$w")"
  convert "$work/moved.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/net-$side.png"
done
echo "PASS: hosted from the dialog, joined, a click travelled, the player buttons follow the turn"
