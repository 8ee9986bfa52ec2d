#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS from its seed corpus,
# side by side: as many at once as there are cores and room for each one's
# memory limit (FUZZ_JOBS=... sets the number). Fails at the first crash,
# timeout or leak, stops the others, and names the input kept for it.
# Usage: scripts/fuzz.sh [seconds]   (30 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
rss_limit_mb=2048
bash scripts/deps.sh
cmake --preset fuzz
cmake --build --preset fuzz --parallel 2

build=build/fuzz
# The decimal-comma locale that configuring made, when it could.
if [ -d "$build/locale" ]; then export LOCPATH="$PWD/$build/locale"; fi
mkdir -p "$build/artifacts"

fuzzers=("$build"/fuzz/*_fuzzer)
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer" _fuzzer)
  [ -d "fuzz/corpus/$name" ] || { echo "$name: no seed corpus in fuzz/corpus/$name" >&2; exit 1; }
done

room=$(awk -v limit="$rss_limit_mb" '/^MemAvailable:/ { print int($2 / 1024 / limit) }' /proc/meminfo)
jobs=${FUZZ_JOBS:-$(nproc)}
[ "$jobs" -le "${room:-1}" ] || jobs=${room:-1}
[ "$jobs" -ge 1 ] || jobs=1
echo "== ${#fuzzers[@]} targets, ${seconds}s each, $jobs at a time"

declare -A running=()  # pid -> target name

# Starts one target in the background; new inputs collect in the build tree,
# the seeds in the repository stay as they are.
start() {
  local fuzzer=$1 name
  name=$(basename "$fuzzer" _fuzzer)
  mkdir -p "$build/corpus/$name"
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb="$rss_limit_mb" \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
    "$build/corpus/$name" "fuzz/corpus/$name" >"$build/$name.log" 2>&1 &
  running[$!]=$name
}

# Waits for the next target to end and reports it; on a failure stops the
# others and ends the script.
finish() {
  local pid status=0 name
  wait -n -p pid "${!running[@]}" || status=$?
  name=${running[$pid]}
  unset "running[$pid]"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$build/$name.log"
    echo "$name: failed; the input is kept in $build/artifacts/" >&2
    if [ ${#running[@]} -gt 0 ]; then
      kill "${!running[@]}" 2>/dev/null || true
      wait "${!running[@]}" 2>/dev/null || true
    fi
    exit 1
  fi
  echo "== $name"
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::number_of_executed_units' "$build/$name.log"
}

for fuzzer in "${fuzzers[@]}"; do
  [ ${#running[@]} -lt "$jobs" ] || finish
  start "$fuzzer"
done
while [ ${#running[@]} -gt 0 ]; do finish; done
