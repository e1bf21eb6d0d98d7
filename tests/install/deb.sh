#!/usr/bin/env bash
# Makes the Debian package of a build with cpack and checks it: its file list, its control
# fields (Depends from dpkg-shlibdeps), its machine-readable copyright file, that the packaged
# program runs and finds its network module, and that lintian finds no error in it.
# Usage: deb.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$out/cubilon_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no $deb"; ls "$out"; exit 1; }
fail=0

# Every file of the package, and nothing else.
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort >"$out/files"
sed "s|MULTIARCH|$(dpkg-architecture -qDEB_HOST_MULTIARCH)|" <<'LIST' | sort >"$out/expected"
./usr/games/cubilon
./usr/lib/MULTIARCH/cubilon/cubilon-net.so
./usr/share/applications/io.github.cubilon.Cubilon.desktop
./usr/share/doc/cubilon/README.md
./usr/share/doc/cubilon/changelog.gz
./usr/share/doc/cubilon/copyright
./usr/share/icons/hicolor/128x128/apps/cubilon.png
./usr/share/icons/hicolor/16x16/apps/cubilon.png
./usr/share/icons/hicolor/24x24/apps/cubilon.png
./usr/share/icons/hicolor/256x256/apps/cubilon.png
./usr/share/icons/hicolor/32x32/apps/cubilon.png
./usr/share/icons/hicolor/48x48/apps/cubilon.png
./usr/share/icons/hicolor/64x64/apps/cubilon.png
./usr/share/icons/hicolor/scalable/apps/cubilon.svg
./usr/share/man/man6/cubilon.6.gz
./usr/share/metainfo/io.github.cubilon.Cubilon.metainfo.xml
LIST
diff -u "$out/expected" "$out/files" || { echo "file list differs (- expected, + packaged)"; fail=1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = cubilon ] || { echo "Package: $(field Package)"; fail=1; }
[ "$(field Version)" = "$version" ] || { echo "Version: $(field Version)"; fail=1; }
[ "$(field Section)" = games ] || { echo "Section: $(field Section)"; fail=1; }
field Maintainer | grep -Eq '^[^<]+ <[^@> ]+@[^> ]+>$' || { echo "Maintainer: $(field Maintainer)"; fail=1; }
# A one-line summary, then a long description of several lines.
[ "$(field Description | wc -l)" -ge 4 ] || { echo "Description too short"; fail=1; }

# Depends as dpkg-shlibdeps writes it: the libraries the program links to, each with the
# lowest version whose symbols it uses.
depends=$(field Depends)
echo "Depends: $depends"
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -Eq "(^|, )${lib//+/\\+} \(>= [^)]+\)(,|$)" <<<"$depends" || { echo "Depends lacks $lib (>= ...)"; fail=1; }
done
tr ',' '\n' <<<"$depends" | grep -Ev '^ ?[a-z0-9.+-]+ \(>= [^)]+\)$' &&
  { echo "Depends entries not from shlibdeps"; fail=1; }

mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
copyright=$out/root/usr/share/doc/cubilon/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  { echo "copyright is not in the machine-readable format"; fail=1; }
grep -qx 'License: GPL-3.0-or-later' "$copyright" || { echo "copyright names no GPL-3.0-or-later"; fail=1; }
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || { echo "copyright does not point at GPL-3"; fail=1; }
ran=$("$out/root/usr/games/cubilon" --version) || true
[ "$ran" = "cubilon $version" ] || { echo "packaged program says '$ran'"; fail=1; }
source "$(dirname "$0")/netmodule.sh"
net_module_loads "$out/root/usr/games/cubilon" \
  "$out/root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cubilon/cubilon-net.so" || fail=1

# Lintian warns that it runs as root (as CI does); that line is no finding.
lintian --fail-on error "$deb" 2> >(grep -v 'running with root privileges' >&2) || { echo "lintian found errors"; fail=1; }
[ $fail -eq 0 ] && echo "package $(basename "$deb") complete"
exit $fail
