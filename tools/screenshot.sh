#!/usr/bin/env bash
# Regenerates docs/screenshot.png: builds the program if needed, then lets the default lattice
# turn, drift and grow for 150 frames (7.5 s of its animation) on Qt's offscreen platform and
# saves the whole window. No display is needed, and the same build gives the same picture.
# Usage: bash tools/screenshot.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bash tools/deps.sh
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target cubilon
mkdir -p docs
"$build/shell/cubilon" --screenshot docs/screenshot.png --frames 150
echo "wrote docs/screenshot.png"
