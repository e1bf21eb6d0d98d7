#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need, if any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev
  libbenchmark-dev xvfb xauth xdotool x11-apps xrestop imagemagick clang libclang-rt-14-dev
  desktop-file-utils fonts-dejavu-core appstream dpkg-dev file lintian
  at-spi2-core python3-pyatspi dbus)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
