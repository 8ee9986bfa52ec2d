#!/usr/bin/env bash
# Batch benchmark of lumivex, file to file: a million typical coils (seeded,
# bench/cli/make_coils.py) with 1, 2, 4 and 8 jobs, against CalculateCoil and
# CalculateFromTexts alone on the same rows, and peak memory at 100,000 rows
# and at MEMORY_ROWS (10,000,000 by default) with one job and with four.
# Each figure is the best and the median of RUNS runs (5 by default), wall
# and CPU time both, because the machine is shared: other work only ever adds
# time, so the best run is the least disturbed. Read /proc/loadavg beside them.
# With BEFORE=path/to/an/older/lumivex, the CSV runs are also taken side by
# side: the older program and this one started in turn, run after run, and
# both outputs must be the same bytes.
# Usage: scripts/bench_cli.sh [ROWS]   (BUILD_DIR=..., RUNS=..., DATA_DIR=...,
#        JOBS="1 2 4 8", MEMORY_ROWS=..., BEFORE=...)
set -euo pipefail
cd "$(dirname "$0")/.."
rows=${1:-1000000}
runs=${RUNS:-5}
jobs_list=${JOBS:-1 2 4 8}
memory_rows=${MEMORY_ROWS:-10000000}
build="${BUILD_DIR:-build/bench-cli}"
data="${DATA_DIR:-$build/data}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMIVEX_WERROR=ON \
    -DLUMIVEX_BUILD_GUI=OFF -DLUMIVEX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target lumivex calculate_rows_bench >/dev/null
lumivex="$build/src/cli/lumivex"
mkdir -p "$data"
for n in "$rows" 100000; do
    for ext in csv jsonl; do
        [ -s "$data/coils$n.$ext" ] || python3 bench/cli/make_coils.py "$n" "$data/coils$n.$ext"
    done
done
[ -s "$data/coils$memory_rows.csv" ] ||
    python3 bench/cli/make_coils.py "$memory_rows" "$data/coils$memory_rows.csv"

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
for jobs in $jobs_list; do
    time_run "csv-j$jobs" "$lumivex" calc -i "$data/coils$rows.csv" -o "$data/out.csv" -j "$jobs" >>"$results"
done
for jobs in $jobs_list; do
    time_run "jsonl-j$jobs" "$lumivex" calc -i "$data/coils$rows.jsonl" -o "$data/out.jsonl" -j "$jobs" >>"$results"
done
for jobs in 1 4; do
    time_run "csv-100k-j$jobs" "$lumivex" calc -i "$data/coils100000.csv" -o "$data/out100k.csv" -j "$jobs" >>"$results"
    time_run "csv-many-j$jobs" "$lumivex" calc -i "$data/coils$memory_rows.csv" -o "$data/outmany.csv" -j "$jobs" >>"$results"
done
while read -r label wall wallm cpu cpum rss; do
    n=$rows
    [[ $label == *100k* ]] && n=100000
    [[ $label == *many* ]] && n=$memory_rows
    awk -v l="$label" -v n="$n" -v w="$wall" -v wm="$wallm" -v c="$cpu" -v cm="$cpum" -v m="$rss" \
        'BEGIN { printf "%-12s %11.0f %12.0f %14.0f %8.0f %10s\n", l, n / w, n / wm, n / c, n / cm, m }'
done <"$results"

# The floors: CalculateCoil and CalculateFromTexts alone, on the rows already
# read; every repetition, real time and CPU time.
"$build/bench/cli/calculate_rows_bench" "$data/coils$rows.csv" \
    --benchmark_repetitions="$runs" --benchmark_format=console 2>/dev/null |
    grep -E '^BM_'
if [ -n "${BEFORE:-}" ]; then
    echo "# side by side, $rows CSV rows: wall seconds best / median, peak KiB (median)"
    for jobs in $jobs_list; do
        : >"$data/before" && : >"$data/now"
        for _ in $(seq "$runs"); do
            /usr/bin/time -f "%e %M" -a -o "$data/before" "$BEFORE" calc -i "$data/coils$rows.csv" \
                -o "$data/out-before.csv" -j "$jobs" >/dev/null
            /usr/bin/time -f "%e %M" -a -o "$data/now" "$lumivex" calc -i "$data/coils$rows.csv" \
                -o "$data/out.csv" -j "$jobs" >/dev/null
        done
        cmp -s "$data/out-before.csv" "$data/out.csv" || echo "jobs $jobs: the outputs differ"
        for which in before now; do
            sort -g "$data/$which" | awk -v w="$which" -v j="$jobs" '{ t[NR] = $1; m[NR] = $2 }
                END { printf "%-7s -j%-2s %6.2f %6.2f %8s\n", w, j, t[1], t[int((NR + 1) / 2)], m[int((NR + 1) / 2)] }'
        done
    done
fi
echo "load after: $(cat /proc/loadavg)"
