#!/usr/bin/env bash
# Makes the README's pictures from headless runs, so they show the game as it is now.
#   bash scripts/readme-shots.sh [--binary PATH] [--out DIR] [--no-readme]
# One picture per row of docs/pictures/pictures.txt (file | --scene | game seconds | caption),
# written to docs/pictures/<file>.png; the README's picture block is then rewritten from the same
# rows. A new game's screen is one more row in that table.
set -euo pipefail
cd "$(dirname "$0")/.."

binary=build/gamebox out=docs/pictures readme=README.md
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --no-readme) readme=""; shift ;;
    *) echo "readme-shots: unknown argument $1" >&2; exit 2 ;;
  esac
done
if [ ! -x "$binary" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)" --target gamebox
fi
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; echo "${s%"${s##*[![:space:]]}"}"; }

rows=()
while IFS='|' read -r file scene seconds caption; do
  file=$(trim "$file")
  [ -z "$file" ] || [ "${file:0:1}" = "#" ] && continue
  scene=$(trim "$scene") seconds=$(trim "$seconds") caption=$(trim "$caption")
  args=(--headless --data-dir "$work/$file" --lang en_US --seed 7
        --screenshot "$out/$file.png@$seconds" --quit-after "$(awk "BEGIN { print $seconds + 0.1 }")")
  [ "$scene" != "-" ] && args+=(--scene "$scene")
  # Each run starts on a fresh data folder: the pictures show what a new player sees.
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$binary" "${args[@]}" >"$work/$file.log" 2>&1 ||
    { cat "$work/$file.log" >&2; echo "readme-shots: the run for $file failed" >&2; exit 1; }
  [ -s "$out/$file.png" ] || { echo "readme-shots: no picture for $file" >&2; exit 1; }
  echo "readme-shots: $out/$file.png ($caption)"
  rows+=("$file|$caption")
done < docs/pictures/pictures.txt

[ -n "$readme" ] || exit 0

# The picture block: four to a row, each with its caption under it.
block=$work/block.html
{
  echo "<!-- pictures: made by scripts/readme-shots.sh from docs/pictures/pictures.txt -->"
  echo "<table>"
  for ((i = 0; i < ${#rows[@]}; i += 4)); do
    echo "<tr>"
    for row in "${rows[@]:i:4}"; do
      echo "<td align=\"center\"><img src=\"docs/pictures/${row%%|*}.png\" width=\"180\" alt=\"${row#*|}\"><br>${row#*|}</td>"
    done
    echo "</tr>"
  done
  echo "</table>"
  echo "<!-- /pictures -->"
} >"$block"
grep -q "^<!-- pictures:" "$readme" || { echo "readme-shots: no picture block in $readme" >&2; exit 1; }
awk -v block="$block" '
  /^<!-- pictures:/ { while ((getline line < block) > 0) print line; skip = 1; next }
  /^<!-- \/pictures -->/ { skip = 0; next }
  !skip { print }' "$readme" >"$work/readme" && cat "$work/readme" >"$readme"
echo "readme-shots: picture block of $readme rewritten"
