#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit, shell (Qt offscreen) and
# window (Xvfb) tests, then the same suite built with address and undefined-behaviour
# sanitizers, then each fuzzer for FUZZ_SECONDS (default 60; 0 skips them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}

echo "== build (warnings are errors)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCUBILON_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
echo "== tests"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

echo "== sanitizer build (address, undefined behaviour)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCUBILON_WERROR=ON \
  -DCUBILON_SANITIZE=ON -DCUBILON_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
echo "== tests under the sanitizers (a fifth of the soak: the sanitizers slow frames tenfold)"
CUBILON_SOAK_FRAMES=20000 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600 -LE window

if [ "$fuzz_seconds" -gt 0 ]; then
  echo "== fuzzers, ${fuzz_seconds} s each"
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCUBILON_FUZZ=ON -DCUBILON_SHELL=OFF -DCUBILON_TESTS=OFF -DCUBILON_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs"
  bash fuzz/run.sh build-fuzz "$fuzz_seconds"
fi
echo "== all tests passed"
