#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
# Idempotent: when everything is present it only runs dpkg-query and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  # the clang and fuzz presets: the compiler and its sanitizer and fuzzer runtimes
  clang libclang-rt-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libfontconfig-dev libharfbuzz-dev libfreetype-dev libicu-dev
  nlohmann-json3-dev libcli11-dev libbullet-dev
  # the sound tool encodes the music as Ogg Vorbis
  libvorbis-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core fonts-noto-cjk
  # the fonts the browser build carries are cut down with pyftsubset
  fonttools
  # installing and packaging: icon drawing, the desktop's validators, CPack's Debian dependencies,
  # the package's checker
  librsvg2-bin desktop-file-utils appstream dpkg-dev file lintian
  # jump game: vector and matrix maths of its 3D view
  libglm-dev
  # the window benchmark (bench/window/run.py): its script, its X server and its window probe
  python3 xvfb xdotool
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
