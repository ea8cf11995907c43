#!/usr/bin/env bash
# Runs every fuzz target (or those named) for a given time each, at most JOBS at once.
#
#   fuzz/run.sh SECONDS [target ...]        e.g. fuzz/run.sh 600
#
# Builds the "fuzz" preset first (clang with libFuzzer, ASan and UBSan; see fuzz/README.md).
# Each target starts from its seed corpus and the inputs once found for its reader, and keeps what
# it learns in build-fuzz/corpus/<target>; a crash is saved as build-fuzz/findings/<target>/crash-*.
# The last lines of each log (build-fuzz/logs/<target>.log) give executions and coverage.
set -euo pipefail

seconds="${1:?usage: fuzz/run.sh SECONDS [target ...]}"
shift
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
jobs="${JOBS:-6}"

cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${jobs}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$here"/targets/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

# The folder of found inputs that belongs to each target, when there is one.
found_for() {
  case "$1" in
    block_record) echo record_json ;;
    templates) echo template ;;
    decimal | sqlite_prefs | input_script | guide_table | leaderboard) echo "$1" ;;
    *) echo "" ;;
  esac
}

out="$root/build-fuzz"
mkdir -p "$out/logs"
# The file readers write durably (fsync); in memory that costs nothing, so they run far faster.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
run_one() {
  local t="$1"
  local corpus="$out/corpus/$t" findings="$out/findings/$t"
  mkdir -p "$corpus" "$findings"
  local seeds=("$here/corpus/$t")
  local found
  found="$(found_for "$t")"
  if [ -n "$found" ]; then seeds+=("$here/found/$found"); fi
  ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$out/fuzz/fuzz_$t" "$corpus" "${seeds[@]}" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" >"$out/logs/$t.log" 2>&1 || true
  echo "$t: $(grep -E '^#[0-9]+' "$out/logs/$t.log" | tail -1)"
  ls "$findings" | sed "s|^|  finding: $t/|" || true
}

running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
