#!/usr/bin/env bash
# lumivex -o on a full file system (run by on_full_disk.sh): the old file
# stays whole, no temporary file is left, and the message names the file and
# the system's reason; once there is room, the new file replaces it.
# Usage: on_full_disk.sh cli_full_disk.sh <lumivex>
set -u
prog="$1"
folder="$LUMIVEX_FULL_DISK"
failed=0
fail() { echo "FAIL $*"; failed=1; }

input=$(mktemp --suffix=.csv)
trap 'rm -f "$input" "${old:-}"' EXIT
{
    echo 'L,D,d,N,f'
    for n in $(seq 1 99); do echo "60,10,0.5,$n.5,10"; done
} >"$input"
head -c 8813 /dev/urandom >"$folder/results.csv"
old=$(mktemp)
cp "$folder/results.csv" "$old"
# Fill what is left.
head -c 100000000 /dev/zero >"$folder/filler" 2>/dev/null

"$prog" calc -i "$input" -o "$folder/results.csv" 2>err.txt
status=$?
[ $status -eq 2 ] || fail "exit status $status on a full disk"
grep -qx "lumivex: $folder/results.csv: write error: No space left on device" err.txt ||
    fail "message: $(cat err.txt)"
cmp -s "$old" "$folder/results.csv" || fail "the old file changed"
[ "$(ls -A "$folder" | sort | tr '\n' ' ')" = "filler results.csv " ] ||
    fail "left behind: $(ls -A "$folder")"

rm -f "$folder/filler"
"$prog" calc -i "$input" -o "$folder/results.csv" 2>err.txt || fail "with room: $(cat err.txt)"
[ "$(wc -l <"$folder/results.csv")" -eq 100 ] || fail "with room: $(wc -l <"$folder/results.csv") lines"
rm -f "$old" err.txt
[ $failed -eq 0 ] && echo "ok: the old file stays whole on a full disk"
exit $failed
