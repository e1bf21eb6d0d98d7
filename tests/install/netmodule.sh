#!/usr/bin/env bash
# Sourced by check.sh and deb.sh: net_module_loads PROGRAM MODULE checks that the installed
# program finds its network module where it was installed (a host on a free port says its port)
# and, with the module moved away, ends with status 1 and one line saying the network game
# cannot start, while the rest of the program still runs.
net_module_loads() {
  local program=$1 module=$2 dir port=""
  dir=$(mktemp -d)
  QT_QPA_PLATFORM=offscreen "$program" --host 0 >/dev/null 2>"$dir/err" &
  local pid=$!
  for _ in $(seq 100); do
    port=$(sed -n 's/^port \([0-9]*\)$/\1/p' "$dir/err")
    [ -n "$port" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  local ok=0
  [ -n "$port" ] || { echo "the installed program did not host:"; cat "$dir/err"; ok=1; }
  mv "$module" "$dir/moved.so"
  local status=0
  QT_QPA_PLATFORM=offscreen "$program" --host 0 >/dev/null 2>"$dir/err" || status=$?
  [ "$status" -eq 1 ] || { echo "without its module the program ended with $status"; ok=1; }
  grep -v '^QStandardPaths' "$dir/err" >"$dir/lines" || true
  if [ "$(wc -l <"$dir/lines")" -ne 1 ] || ! grep -q '^cubilon: the network game cannot start: ' "$dir/lines"; then
    echo "without its module the program said:"; cat "$dir/err"; ok=1
  fi
  "$program" --version >/dev/null || { echo "without its module --version fails"; ok=1; }
  mv "$dir/moved.so" "$module"
  rm -rf "$dir"
  return $ok
}
