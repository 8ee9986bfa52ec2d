#!/usr/bin/env bash
# Batch benchmark of lumivex, file to file: a million typical coils (seeded,
# bench/cli/make_coils.py), with one and two jobs, against CalculateCoil
# alone on the same rows, and peak memory at 10,000 and 1,000,000 rows.
# Each figure is the best and the median of RUNS runs (5 by default), wall
# and CPU time both, because the machine is shared: other work only ever adds
# time, so the best run is the least disturbed. Read /proc/loadavg beside them.
# Usage: scripts/bench_cli.sh [ROWS]   (BUILD_DIR=..., RUNS=..., DATA_DIR=...)
set -euo pipefail
cd "$(dirname "$0")/.."
rows=${1:-1000000}
runs=${RUNS:-5}
build="${BUILD_DIR:-build/bench-cli}"
data="${DATA_DIR:-$build/data}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMIVEX_WERROR=ON \
    -DLUMIVEX_BUILD_GUI=OFF -DLUMIVEX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target lumivex calculate_rows_bench >/dev/null
lumivex="$build/src/cli/lumivex"
mkdir -p "$data"
for n in "$rows" 10000; do
    for ext in csv jsonl; do
        [ -s "$data/coils$n.$ext" ] || python3 bench/cli/make_coils.py "$n" "$data/coils$n.$ext"
    done
done

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
least() { sort -g | head -n 1; }

# time_run LABEL COMMAND...: best and median wall seconds, CPU seconds, and
# the median peak KiB.
time_run() {
    local label=$1
    shift
    local wall=() cpu=() rss=()
    for _ in $(seq "$runs"); do
        /usr/bin/time -f "%e %U %S %M" -o "$data/time" "$@" >/dev/null
        read -r e u s m <"$data/time"
        wall+=("$e")
        cpu+=("$(awk -v u="$u" -v s="$s" 'BEGIN { print u + s }')")
        rss+=("$m")
    done
    printf '%s %s %s %s %s %s\n' "$label" \
        "$(printf '%s\n' "${wall[@]}" | least)" "$(printf '%s\n' "${wall[@]}" | median)" \
        "$(printf '%s\n' "${cpu[@]}" | least)" "$(printf '%s\n' "${cpu[@]}" | median)" \
        "$(printf '%s\n' "${rss[@]}" | median)"
}

echo "load before: $(cat /proc/loadavg)"
echo "# rows/s       wall best   wall median  per CPU s best  median   peak KiB"
results=$data/results
: >"$results"
for jobs in 1 2; do
    time_run "csv-j$jobs" "$lumivex" calc -i "$data/coils$rows.csv" -o "$data/out.csv" -j "$jobs" >>"$results"
done
time_run "jsonl-j1" "$lumivex" calc -i "$data/coils$rows.jsonl" -o "$data/out.jsonl" -j 1 >>"$results"
time_run "jsonl-j2" "$lumivex" calc -i "$data/coils$rows.jsonl" -o "$data/out.jsonl" -j 2 >>"$results"
time_run "csv-10k-j2" "$lumivex" calc -i "$data/coils10000.csv" -o "$data/out10k.csv" -j 2 >>"$results"
time_run "csv-10k-j1" "$lumivex" calc -i "$data/coils10000.csv" -o "$data/out10k.csv" -j 1 >>"$results"
while read -r label wall wallm cpu cpum rss; do
    n=$rows
    [[ $label == *10k* ]] && n=10000
    awk -v l="$label" -v n="$n" -v w="$wall" -v wm="$wallm" -v c="$cpu" -v cm="$cpum" -v m="$rss" \
        'BEGIN { printf "%-12s %11.0f %12.0f %14.0f %8.0f %10s\n", l, n / w, n / wm, n / c, n / cm, m }'
done <"$results"

# The floor: CalculateCoil alone, on the rows already read; every
# repetition, real time and CPU time.
"$build/bench/cli/calculate_rows_bench" "$data/coils$rows.csv" \
    --benchmark_repetitions="$runs" --benchmark_format=console 2>/dev/null |
    grep -E '^BM_'
echo "load after: $(cat /proc/loadavg)"
