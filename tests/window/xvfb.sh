# Shared by the real-window tests, sourced: an Xvfb of its own, the program in it, screenshots
# and pixels, and a cleanup that ends both. Each test sets `program` before starting.

# Status 77 tells CTest the test was skipped (SKIP_RETURN_CODE), so a missing package shows.
need_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed, the window test cannot run"
      exit 77
    fi
  done
}

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
window=""
cleanup() {
  local status=$?
  set +e  # a failing kill or wait must not cut the cleanup short
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
  echo "FAIL: $*"
  [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log"
  exit 1
}

# start_xvfb WxH: a server that picks a free display number itself, as DISPLAY.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  local _
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb gave no display number"
  export DISPLAY=":$(head -n1 "$work/display")"
  # With window tests side by side, another server may still be leaving the same number as this
  # one takes it: wait until the display answers before anything connects.
  for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
  done
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR XDG_RUNTIME_DIR
  # The program speaks English (the help window's title) whatever the user's language is.
  export LANGUAGE=en
}

# start_program ARGS...: the program with its output in program.log, and its window found.
# A program that could not reach the display at all is started once more.
start_program() {
  local _ try
  for try in 1 2; do
    "$program" "$@" >"$work/program.log" 2>&1 &
    program_pid=$!
    for _ in $(seq 200); do
      window=$(xdotool search --onlyvisible --name '^Cubilon$' 2>/dev/null | head -n1 || true)
      [ -n "$window" ] && return 0
      kill -0 "$program_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "no window named Cubilon appeared"
    wait "$program_pid" 2>/dev/null || true
    [ "$try" = 1 ] && grep -q "cannot open the display" "$work/program.log" || break
    sleep 0.5
  done
  fail "the program ended before showing its window"
}

# find_toolbar <png>: screenshots into <png> until the Game on icon (the first with pure red)
# shows in the toolbar of the window at (10, 10); sets game_x and icon_y to a point inside it.
find_toolbar() {
  local _ at=""
  for _ in $(seq 50); do
    shot "$1"
    at=$(first_pixel "$1" "400x40+10+10" '#FF0000')
    [ -n "$at" ] && break
    sleep 0.1
  done
  [ -n "$at" ] || fail "the toolbar was not found"
  game_x=$((10 + ${at%,*})) && icon_y=$((10 + ${at#*,} + 4))
}

# wait_for_end <x> <y> [tenths]: screenshots into turn.png for up to 1.5 s (or the tenths of a
# second given) while the game's grey shows at (x, y), the background: the computer answers after
# 0.3 s at the earliest, and the flash of a decided game changes that colour. Sets colour to the
# last one seen, and ended to 1 when it changed.
wait_for_end() {
  local _
  for _ in $(seq "${3:-15}"); do
    sleep 0.1
    shot "$work/turn.png"
    colour=$(pixel "$work/turn.png" "$1" "$2")
    if [ "$colour" != "999999" ]; then
      ended=1
      return 0
    fi
  done
}

# wait_for_last_answer <x> <y>: on a loaded machine the deciding answer can come after the last
# short wait, when no free place is left to try: up to 10 s more before a game counts as unended.
wait_for_last_answer() {
  [ "$ended" = 1 ] || wait_for_end "$1" "$2" 100
}

shot() {  # shot <png>: the whole screen
  xwd -root -silent | convert xwd:- "$1"
}
pixel() {  # pixel <png> <x> <y>: the colour as RRGGBB
  convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}
# first_pixel <png> <crop> <colour> [last]: "x,y" of the first (or last) pixel of that colour
# inside the crop WxH+X+Y, relative to the crop.
first_pixel() {
  local pick=(head -n1)
  [ "${4:-}" = last ] && pick=(tail -n1)
  convert "$1" -crop "$2" +repage txt:- | grep -i "$3" | "${pick[@]}" | cut -d: -f1 || true
}
# grey_area <png>: "WxH+X+Y" of the largest region of the game's grey (153, 153, 153), the
# drawing area of a game; toolbar buttons may have the same grey at some scales. Empty when
# there is none.
grey_area() {
  convert "$1" -fill black +opaque '#999999' -fill white -opaque '#999999' \
    -define connected-components:verbose=true -connected-components 4 null: 2>/dev/null |
    awk '/srgb\(255,255,255\)|gray\(255\)/ { print $4, $2 }' | sort -n -r | head -n1 |
    cut -d' ' -f2 || true
}
# drawing_area <png>: screenshots into <png> until the game's grey area shows, then sets
# width, height, left and top from it; fails after five seconds.
drawing_area() {
  local _ box=""
  for _ in $(seq 50); do
    shot "$1"
    box=$(grey_area "$1")
    case "$box" in [1-9]*x[1-9]*+*+*) break ;; esac
    box=""
    sleep 0.1
  done
  [ -n "$box" ] || fail "no grey game background"
  read -r width height left top < <(echo "$box" | tr 'x+' '  ')
}
