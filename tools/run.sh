#!/usr/bin/env bash
# Installs what is missing, builds Pelmora and starts the window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${PELMORA_BUILD_DIR:-$root/build}"

"$root/tools/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DPELMORA_BUILD_TESTS=OFF -DPELMORA_BUILD_BENCH=OFF
cmake --build "$build" --target pelmora -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Pelmora on a virtual X server (Ctrl+C ends it)."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$build/app/pelmora" "$@"
fi
exec "$build/app/pelmora" "$@"
