#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS from its seed corpus.
# Fails at the first crash, timeout or leak, and names the input kept for it.
# Usage: scripts/fuzz.sh [seconds]   (30 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
bash scripts/deps.sh
cmake --preset fuzz
cmake --build --preset fuzz --parallel 2

build=build/fuzz
# The decimal-comma locale that configuring made, when it could.
if [ -d "$build/locale" ]; then export LOCPATH="$PWD/$build/locale"; fi
mkdir -p "$build/artifacts"

for fuzzer in "$build"/fuzz/*_fuzzer; do
  name=$(basename "$fuzzer" _fuzzer)
  seeds=fuzz/corpus/$name
  [ -d "$seeds" ] || { echo "$name: no seed corpus in $seeds" >&2; exit 1; }
  # New inputs collect in the build tree; the seeds in the repository stay as they are.
  work=$build/corpus/$name
  mkdir -p "$work"
  log=$build/$name.log
  echo "== $name: ${seconds}s"
  if ! "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
      "$work" "$seeds" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$name: failed; the input is kept in $build/artifacts/" >&2
    exit 1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::number_of_executed_units' "$log"
done
