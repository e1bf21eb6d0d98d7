#!/usr/bin/env bash
# Two cubilon processes on the offscreen platform play network games over localhost, each side's
# computer playing its colour: at N 3 and at N 4 (the host's --run ns4) both end with status 0
# after two games and print the same two records. Then the failures a script sees: a wrong
# code and a host that is not there end the joiner with status 1 and one line of reason, and a
# malformed code is a bad option.
# Usage: bash games.sh <path-to-cubilon>
set -euo pipefail
program=${1:?usage: games.sh <path-to-cubilon>}
work=$(mktemp -d)
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
fail() { echo "FAIL: $*"; for f in "$work"/*.err; do [ -s "$f" ] && sed "s|^|  $(basename "$f"): |" "$f"; done; exit 1; }

# host <name> ARGS...: starts a host on a free port; sets host_pid and port.
host() {
  local name=$1 _
  shift
  "$program" --host 0 "$@" >"$work/$name-host.out" 2>"$work/$name-host.err" &
  host_pid=$!
  pids+=("$host_pid")
  port=""
  for _ in $(seq 100); do
    port=$(sed -n 's/^port \([0-9]*\)$/\1/p' "$work/$name-host.err")
    [ -n "$port" ] && return 0
    kill -0 "$host_pid" 2>/dev/null || fail "$name: the host ended before it listened"
    sleep 0.1
  done
  fail "$name: the host wrote no port"
}

match() {  # match <name> <host options...>
  local name=$1 status
  shift
  host "$name" --code K7QX-2MPA --computer white --print-game --games 2 "$@"
  # The joiner's code comes from the environment, typed in lower case without the dash.
  status=0
  CUBILON_CODE=k7qx2mpa timeout 120 "$program" --join "127.0.0.1:$port" --computer black \
    --print-game --games 2 >"$work/$name-join.out" 2>"$work/$name-join.err" || status=$?
  [ "$status" = 0 ] || fail "$name: the joiner ended with status $status"
  status=0
  wait "$host_pid" || status=$?
  [ "$status" = 0 ] || fail "$name: the host ended with status $status"
  cmp -s "$work/$name-host.out" "$work/$name-join.out" || fail "$name: the records differ"
  [ "$(wc -l <"$work/$name-host.out")" = 4 ] || fail "$name: not two records of two lines"
  grep -Eq '^(White|Black) (wins|loses)$|^Draw$' <(sed -n '2p;4p' "$work/$name-host.out") ||
    fail "$name: a result line is not a result"
  echo "$name: both sides printed"; sed 's/^/  /' "$work/$name-host.out"
}

match n3
[ "$(cut -d' ' -f1-3 <"$work/n3-host.out" | sed -n 1p)" = "3 3 0" ] || fail "n3: not N 3"
match n4 --run ns4
[ "$(cut -d' ' -f1-3 <"$work/n4-host.out" | sed -n 1p)" = "4 4 0" ] || fail "n4: not N 4"

# A wrong code: the joiner is refused with one line and status 1; the host goes on waiting.
host refused --code K7QX-2MPA
status=0
timeout 30 "$program" --join "127.0.0.1:$port" --code K7QX-2MPB >/dev/null 2>"$work/wrong.err" || status=$?
[ "$status" = 1 ] || fail "wrong code: status $status"
[ "$(cat "$work/wrong.err")" = "cubilon: refused: the code is wrong" ] || fail "wrong code: $(cat "$work/wrong.err")"
kill -0 "$host_pid" 2>/dev/null || fail "the host ended after a wrong code"
kill "$host_pid"
wait "$host_pid" 2>/dev/null || true

# Nobody there: status 1 with the reason.
status=0
timeout 30 "$program" --join "127.0.0.1:$port" --code K7QX-2MPA >/dev/null 2>"$work/gone.err" || status=$?
[ "$status" = 1 ] || fail "no host: status $status"
grep -q '^cubilon: connection lost: cannot reach 127.0.0.1' "$work/gone.err" || fail "no host: $(cat "$work/gone.err")"
[ "$(wc -l <"$work/gone.err")" = 1 ] || fail "no host: more than one line"

# A malformed code is a bad option.
status=0
"$program" --join 127.0.0.1 --code K7QX-2MPI >/dev/null 2>"$work/bad.err" || status=$?
[ "$status" = 2 ] || fail "malformed code: status $status"
echo "PASS: two network games at N 3 and N 4, refusals and a missing host"
