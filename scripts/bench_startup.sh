#!/usr/bin/env bash
# Builds the start-up benchmark in Release and runs it under Qt's offscreen
# platform and under Xvfb (xcb). For each platform it prints the medians of
# the time from process start to the calculator window's first paint and
# flush, and of the peak resident memory, beside those of a bare dialog and
# of a dialog with one line of Chinese text in the calculator's font, both of
# the same size, and the ratios (goal: at most 1.25 × the one-line dialog).
# Usage: scripts/bench_startup.sh [benchmark options, e.g. --benchmark_repetitions=31]
#        (BUILD_DIR=... to build elsewhere)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build/bench}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMIVEX_WERROR=ON \
    -DLUMIVEX_BUILD_GUI=ON -DLUMIVEX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target lumivex_startup_bench >/dev/null
bench="$build/bench/startup/lumivex_startup_bench"

work=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
# Qt complains on every start without one.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work/runtime}"
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

# Runs the benchmark on one platform and prints its summary.
run() {
  local platform=$1
  shift
  echo "== $platform (load average $(cut -d" " -f1-3 /proc/loadavg))"
  env "$@" QT_QPA_PLATFORM="$platform" "$bench" --benchmark_out="$work/$platform.csv" \
      --benchmark_out_format=csv "${bench_args[@]}" >/dev/null 2>"$work/$platform.log" ||
    { cat "$work/$platform.log" >&2; return 1; }
  awk -F, -v platform="$platform" '
    $1 == "name" { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); col[$i] = i }; next }
    !("real_time" in col) { next }
    /_median"/ {
      kind = $1 ~ /calculator/ ? "calc" : $1 ~ /chinese_label/ ? "chinese" : "bare"
      if ($(col["error_occurred"]) == "true") { print "error: " $(col["error_message"]); bad = 1 }
      time[kind] = $(col["real_time"]); rss[kind] = $(col["peak_rss_kb"]) / 1024
      cpu[kind] = $(col["cpu_ms"]); n = $(col["iterations"])
    }
    function row(label, v) {
      printf "%-26s %11.1f %11.1f %11.1f %7.2f %7.2f\n", label, v["calc"], v["bare"], v["chinese"],
             v["calc"] / v["bare"], v["calc"] / v["chinese"]
    }
    END {
      if (bad || !("calc" in time) || !("bare" in time) || !("chinese" in time)) exit 1
      printf "%-26s %11s %11s %11s %7s %7s\n", "median of " n " starts", "calculator", "bare",
             "one line", "/bare", "/line"
      row("time to first paint (ms)", time)
      row("peak RSS (MiB)", rss)
      row("CPU time to exit (ms)", cpu)
    }' "$work/$platform.csv" || { cat "$work/$platform.log" >&2; return 1; }
}

bench_args=("$@")
run offscreen

# A virtual X server on the first free display from :97; -displayfd says
# when it is ready.
display=97
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -displayfd 3 3>"$work/display" \
    2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
run xcb DISPLAY=":$display"
