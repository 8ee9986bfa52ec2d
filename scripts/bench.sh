#!/usr/bin/env bash
# Builds the core and physical-model benchmarks in Release and runs them five times, reporting mean,
# median and spread. BM_InductanceWorstOverFloor's "ratio" is the worst-case
# inductance time over the time of its sines and square roots alone.
# Usage: scripts/bench.sh [benchmark options]   (BUILD_DIR=... to build elsewhere)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build/bench-core}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMIVEX_WERROR=ON \
    -DLUMIVEX_BUILD_GUI=OFF -DLUMIVEX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target lumivex_bench lumivex_physics_bench >/dev/null
"$build/bench/lumivex_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
"$build/bench/lumivex_physics_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
