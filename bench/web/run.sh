#!/usr/bin/env bash
# The web build's benchmark (bench.mjs): figures of a built site (default build-web/site, as
# scripts/web.sh --no-serve makes it) in headless Chromium with a phone's profile.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
(cd "$root/tests/web" && { [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error; })
exec node "$root/bench/web/bench.mjs" "$@"
