#!/usr/bin/env bash
# Without the network options the program opens no network socket: none of its file
# descriptors is a TCP or UDP socket of the system's tables, over a run with a game on.
# Usage: bash nosocket.sh <path-to-cubilon>
set -euo pipefail
program=${1:?usage: nosocket.sh <path-to-cubilon>}
export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
"$program" --run ng1 --computer black >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
sleep 2
kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended"; exit 1; }
# Socket inodes of the process, then those of every TCP and UDP socket (IPv4 and IPv6).
inodes=$(for fd in /proc/"$pid"/fd/*; do readlink "$fd" 2>/dev/null; done |
  sed -n 's/^socket:\[\([0-9]*\)\]$/\1/p' | sort -u)
net=$(cat /proc/"$pid"/net/tcp /proc/"$pid"/net/tcp6 /proc/"$pid"/net/udp /proc/"$pid"/net/udp6 2>/dev/null |
  awk 'NR > 1 && $10 ~ /^[0-9]+$/ {print $10}' | sort -u)
for inode in $inodes; do
  if grep -qx "$inode" <<<"$net"; then
    echo "FAIL: the program holds a network socket (inode $inode)"
    exit 1
  fi
done
# The same check finds the socket of a host, so it would see one.
"$program" --host 0 --code K7QX-2MPA >/dev/null 2>&1 &
host=$!
trap 'kill "$pid" "$host" 2>/dev/null || true' EXIT
sleep 2
found=0
for fd in /proc/"$host"/fd/*; do
  inode=$(readlink "$fd" 2>/dev/null | sed -n 's/^socket:\[\([0-9]*\)\]$/\1/p')
  [ -n "$inode" ] && grep -q " $inode " /proc/"$host"/net/tcp /proc/"$host"/net/tcp6 2>/dev/null && found=1
done
[ "$found" = 1 ] || { echo "FAIL: the check does not see a host's listening socket"; exit 1; }
echo "PASS: no network socket without the network options"
