#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the tree has the program, the menu
# entry (valid by desktop-file-validate), the AppStream metadata (valid by appstreamcli
# validate-tree, which also finds the menu entry it launches; for this version), the icons, the
# man page and the licence, and that the program finds its network module there.
# Usage: check.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
id=io.github.cubilon.Cubilon
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail=0
need() { [ -e "$prefix/$1" ] || { echo "missing: $1"; fail=1; }; }
need bin/cubilon
need share/applications/$id.desktop
need share/metainfo/$id.metainfo.xml
need share/man/man6/cubilon.6.gz
need share/doc/cubilon/copyright
need share/doc/cubilon/changelog.gz
need share/doc/cubilon/README.md
need share/icons/hicolor/scalable/apps/cubilon.svg
for size in 16 24 32 48 64 128 256; do need "share/icons/hicolor/${size}x${size}/apps/cubilon.png"; done
[ $fail -eq 0 ] || exit 1
[ -x "$prefix/bin/cubilon" ] || { echo "bin/cubilon is not executable"; fail=1; }

desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail=1
grep -q '^Categories=.*Game;.*BoardGame;' "$desktop" || { echo "categories"; fail=1; }
# The icon the menu entry names is one that is installed.
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -e "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "no icon named $icon"; fail=1; }

# The metadata file on its own, and with the tree: the menu entry it launches is installed.
metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate-tree --no-net "$prefix" || fail=1
grep -q "<id>$id</id>" "$metainfo" || { echo "metainfo id is not $id"; fail=1; }
# Its newest release, and the change log's, are this version.
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || { echo "metainfo release $newest, project $version"; fail=1; }
logged=$(zcat "$prefix/share/doc/cubilon/changelog.gz" | sed -n '1s/^cubilon (\([^)]*\)).*/\1/p')
[ "$logged" = "$version" ] || { echo "changelog version '$logged', project $version"; fail=1; }

# The network module, in the multiarch library directory's cubilon/.
module=$(ls "$prefix"/lib/*/cubilon/cubilon-net.so 2>/dev/null | head -1)
if [ -n "$module" ]; then
  source "$(dirname "$0")/netmodule.sh"
  net_module_loads "$prefix/bin/cubilon" "$module" || fail=1
else
  echo "missing: lib/<multiarch>/cubilon/cubilon-net.so"; fail=1
fi

if command -v man >/dev/null; then
  man -l "$prefix/share/man/man6/cubilon.6.gz" >/dev/null 2>&1 || { echo "man page does not format"; fail=1; }
fi
[ $fail -eq 0 ] && echo "install tree complete"
exit $fail
