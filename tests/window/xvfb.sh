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
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR XDG_RUNTIME_DIR
}

# start_program ARGS...: the program with its output in program.log, and its window found.
start_program() {
  "$program" "$@" >"$work/program.log" 2>&1 &
  program_pid=$!
  local _
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Cubilon$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && return 0
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended before showing its window"
    sleep 0.1
  done
  fail "no window named Cubilon appeared"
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
