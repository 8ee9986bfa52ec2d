#!/usr/bin/env bash
# lumivex -o writes a temporary file, syncs it, renames it over the target and
# then syncs the folder that holds the name, as strace sees the calls.
# Usage: folder_synced.sh <lumivex> <work folder>
set -u
prog="$1"
work="$2"
command -v strace >/dev/null || { echo "needs strace"; exit 1; }
rm -rf "$work"
mkdir -p "$work/out"
cd "$work" || exit 1
printf 'L,D,d,N,f\n10,10,0.5,10,10\n' >coils.csv
# The leak checker cannot run under strace; the other sanitizers can.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
strace -f -qq -e trace=openat,fsync,fdatasync,rename,renameat,renameat2,close -o calls.log \
    "$prog" calc -i coils.csv -o out/results.csv || { echo "FAIL lumivex failed"; exit 1; }
[ -s out/results.csv ] || { echo "FAIL no results.csv"; exit 1; }

# The order of the calls that matter: the file's sync, the rename, then a
# sync of a descriptor opened on the folder "out".
awk '
    /openat\(.*"out", .*O_DIRECTORY/ { if (match($0, /= [0-9]+$/)) folder = substr($0, RSTART + 2) }
    /fsync\(/ {
        fd = $0; sub(/.*fsync\(/, "", fd); sub(/\).*/, "", fd)
        if (renamed && fd == folder) { print "folder synced after the rename"; ok = 1 }
        else if (!renamed) synced = 1
    }
    /rename.*results\.csv/ { if (synced) renamed = 1 }
    END { exit ok ? 0 : 1 }
' calls.log && exit 0
echo "FAIL the folder is not synced after the rename; calls:"
grep -E 'fsync|rename|"out"' calls.log
exit 1
