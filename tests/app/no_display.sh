#!/usr/bin/env bash
# The real program without a display ends at once: one line on stderr that
# says so, status 1, and no abort.
# Usage: no_display.sh <Lumivex executable>
set -u
program="$1"

# A display number nothing listens on.
absent=""
for n in $(seq 170 200); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { absent=":$n"; break; }
done

failed=0
check() {
    local name="$1"; shift
    local err status
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1 >/dev/null)
    status=$?
    local lines
    lines=$(printf '%s\n' "$err" | grep -c .)
    if [ $status -ne 1 ]; then
        echo "FAIL $name: exit status $status"; failed=1
    elif [ "$lines" -ne 1 ] || ! grep -q 'no display found' <<<"$err"; then
        echo "FAIL $name: stderr is not one line saying no display was found:"
        printf '%s\n' "$err"; failed=1
    else
        echo "ok $name: $err"
    fi
}

check "no display set"
[ -n "$absent" ] && check "display $absent not running" DISPLAY="$absent"
exit $failed
