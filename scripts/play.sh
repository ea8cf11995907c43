#!/usr/bin/env bash
# Installs dependencies, builds the game and starts it in a window. Extra arguments go to gamebox.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)" --target gamebox
exec ./build/gamebox "$@"
