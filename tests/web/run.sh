#!/usr/bin/env bash
# The browser suite of the web build: Debian's Chromium, headless, with a phone's profile, driven by
# playwright-core against build-web/site on a local server. Installs Chromium and the suite's npm
# packages first. scripts/test.sh --web builds the site and runs this.
#
#   bash tests/web/run.sh [node --test options, e.g. --test-name-pattern=purchase]
#
# GAMEBOX_WEB_SITE names another built site, GAMEBOX_CHROMIUM another browser, GAMEBOX_WEB_SHOTS a
# folder for the screenshots the suite takes on the way.
set -euo pipefail
cd "$(dirname "$0")"

install() {
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "web tests: installing $*"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}
if [ -z "${GAMEBOX_CHROMIUM:-}" ] && ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null; then
  install chromium
fi
command -v npm >/dev/null || install nodejs npm
# The lock file pins playwright-core; it downloads no browser of its own.
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
exec node --test --test-concurrency=1 "$@" suite/
