#!/usr/bin/env bash
# The accessibility test: the program under Xvfb on a private session bus with the AT-SPI bus
# and registry, its accessible tree read from outside by access.py (python3-pyatspi), as a
# screen reader reads it, while xdotool plays a game against the computer with keys.
# Usage: bash access.sh <path-to-cubilon>
set -euo pipefail
program=${1:?usage: access.sh <path-to-cubilon>}
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3
# The whole test runs inside its own session bus, which ends with it.
if [ -z "${CUBILON_ACCESS_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null 2>&1 || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
  CUBILON_ACCESS_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
# shellcheck source=tests/window/xvfb.sh
source "$here/xvfb.sh"
need_tools Xvfb xdotool
[ -x "$launcher" ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

start_xvfb 640x560
"$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
launcher_pid=$!
trap 'status=$?; set +e; kill "$launcher_pid" 2>/dev/null; (exit $status); cleanup' EXIT
# Qt exposes its tree only when asked to or when a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program --computer black --strength 2
"$python" "$here/access.py" "$window" || fail "the accessible tree did not follow the game"
echo "PASS: names, descriptions and states over AT-SPI, and a game by keys a screen reader follows"
