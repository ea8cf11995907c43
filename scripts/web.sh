#!/usr/bin/env bash
# Builds the web version into build-web/site/ (the page, gamebox.js, gamebox.wasm, gamebox.data)
# and serves it on a local port it prints. Installs what it needs first, as scripts/setup.sh does.
#
#   bash scripts/web.sh [--no-serve] [--port N]
#
# The libraries are built once per machine from Debian's source packages (scripts/web/deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

serve=1
port="${GAMEBOX_WEB_PORT:-8000}"
while [ $# -gt 0 ]; do
  case "$1" in
    --no-serve) serve=0 ;;
    --port) port="$2"; shift ;;
    *) echo "usage: bash scripts/web.sh [--no-serve] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
jobs="${GAMEBOX_JOBS:-$(nproc)}"
start=$(date +%s)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# The desktop's packages: its sound tool makes the sounds the page ships.
bash scripts/setup.sh

# The compiler, and what the libraries' sources need to be unpacked and prepared: dpkg-source,
# tclsh (SQLite's amalgamation), icupkg and genccode (ICU's data).
PACKAGES=(emscripten dpkg-dev tcl icu-devtools ninja-build python3)
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Source packages come from the same archive as the binary ones: a deb-src entry beside each deb
# entry of the machine's sources, when it has none.
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  list=/etc/apt/sources.list.d/gamebox-deb-src.sources
  echo "web: adding deb-src entries for the machine's archives ($list)"
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$list" ] || continue
    # Each stanza of type deb from Debian's own archives, once more as deb-src (another vendor's
    # repository may have no source index, and apt-get update would fail on it).
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /(^|\n)Types:[^\n]*deb([ \n]|$)/ && !/deb-src/ && /debian\.org/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >>"$tmp"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb .*debian\.org' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$tmp.list" || true
    [ -s "$tmp.list" ] && $SUDO cp "$tmp.list" /etc/apt/sources.list.d/gamebox-deb-src.list
  fi
  [ -s "$tmp" ] && $SUDO cp "$tmp" "$list"
  rm -f "$tmp" "$tmp.list"
  $SUDO apt-get update -qq
fi

# Debian's emcc finds its Node modules only where Debian's Node keeps them.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"

GAMEBOX_WEB_DEPS="$(bash scripts/web/deps.sh "-j$jobs" | tail -1)"
export GAMEBOX_WEB_DEPS

# The sounds and the cut-down fonts, made by the desktop build's tools.
if [ ! -f build/CMakeCache.txt ]; then
  CMAKE_GENERATOR= cmake --preset default >/dev/null
fi
cmake --build --preset default --target gb_sounds gb_assets gb_cut_fonts -j "$jobs" >/dev/null

if [ ! -f build-web/CMakeCache.txt ]; then
  cmake --preset web >/dev/null
else
  cmake -S . -B build-web -DGAMEBOX_WEB_DEPS="$GAMEBOX_WEB_DEPS" >/dev/null
fi
cmake --build --preset web -j "$jobs"

site=build-web/site
echo "web: built in $(( $(date +%s) - start )) s into $site:"
for f in "$site"/gamebox.js "$site"/gamebox.wasm "$site"/gamebox.data "$site"/index.html; do
  [ -f "$f" ] || continue
  printf '  %-28s %8d KiB, %8d KiB gzipped\n' "$(basename "$f")" $(( $(stat -c %s "$f") / 1024 )) \
    $(( $(gzip -9 -c "$f" | wc -c) / 1024 ))
done

if [ "$serve" -eq 1 ]; then
  echo "web: serving $site on http://127.0.0.1:$port/ (Ctrl+C ends)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
