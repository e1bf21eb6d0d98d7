#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the tree has the program, the menu
# entry (valid by desktop-file-validate), the icons and the man page.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail=0
need() { [ -e "$prefix/$1" ] || { echo "missing: $1"; fail=1; }; }
need bin/cubilon
need share/applications/cubilon.desktop
need share/man/man6/cubilon.6
need share/icons/hicolor/scalable/apps/cubilon.svg
for size in 16 24 32 48 64 128 256; do need "share/icons/hicolor/${size}x${size}/apps/cubilon.png"; done
[ -x "$prefix/bin/cubilon" ] || { echo "bin/cubilon is not executable"; fail=1; }
desktop-file-validate "$prefix/share/applications/cubilon.desktop" || fail=1
grep -q '^Categories=.*Game;.*BoardGame;' "$prefix/share/applications/cubilon.desktop" || { echo "categories"; fail=1; }
if command -v man >/dev/null; then man -l "$prefix/share/man/man6/cubilon.6" >/dev/null 2>&1 || { echo "man page does not format"; fail=1; }; fi
[ $fail -eq 0 ] && echo "install tree complete"
exit $fail
