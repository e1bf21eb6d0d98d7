#!/usr/bin/env bash
# Regenerates docs/screenshot.png and docs/screenshot-3d.png: builds the program if needed, then
# on Qt's offscreen platform saves the whole window. The first picture lets the default lattice
# turn, drift and grow for 150 frames (7.5 s of its animation). The second sets up a game on a
# 3 x 3 x 3 lattice with small cubes, places three cubes of each player by command, and holds
# the lattice still at a turned angle. No display is needed, and the same build gives the same
# pictures.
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
# White on (0,0,0), (1,1,1), (0,2,0); Black on (2,2,2), (2,0,0), (0,1,0); White to move.
game="ns3 ng1 cb333 cf500 nf5"
game+=" cc000555 c1000 cc111555 c1111 cc020555 c1020 cc222000 c1222 cc200000 c1200 cc010000 c1010 nc16"
view="da0 db0 dx0 dy0 dz0 fx350 fy0 fz90 fa30 fb140 tm0"
"$build/shell/cubilon" --run "$game $view" --screenshot docs/screenshot-3d.png --frames 3
echo "wrote docs/screenshot.png and docs/screenshot-3d.png"
