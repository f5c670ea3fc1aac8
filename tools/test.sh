#!/usr/bin/env bash
# Installs what is missing, builds Pelmora with its tests and runs every test: the whole
# suite (engine, formatter reference, command line, widgets, window) and then the engine
# and command-line tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${PELMORA_BUILD_DIR:-$root/build}"
jobs="$(nproc)"

"$root/tools/install-deps.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DPELMORA_BUILD_TESTS=ON -DPELMORA_BUILD_BENCH=ON
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure --timeout 600

cmake -S "$root" -B "$build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DPELMORA_SANITIZE=ON -DPELMORA_BUILD_GUI=OFF -DPELMORA_BUILD_TESTS=ON \
      -DPELMORA_BUILD_BENCH=OFF
cmake --build "$build-sanitize" -j"$jobs"
ctest --test-dir "$build-sanitize" --output-on-failure --timeout 600
