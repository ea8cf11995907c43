#!/usr/bin/env bash
# Installs dependencies, builds everything and runs the whole test suite through CTest.
# Pass --asan to build and test under AddressSanitizer + UndefinedBehaviorSanitizer instead, or
# --web to build the web version and run its browser suite (tests/web) in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--web" ]; then
  shift
  bash scripts/web.sh --no-serve
  exec bash tests/web/run.sh "$@"
fi
bash scripts/setup.sh
preset=default
if [ "${1:-}" = "--asan" ]; then preset=asan; fi
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --preset "$preset" -j "$jobs"
