#!/usr/bin/env bash
# The real program under Xvfb: Esc, and Enter in a result field once the
# inputs are good, each end the process with status 0.
# Usage: exit_status.sh <Lumivex executable>
set -u
program="$1"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool"; exit 1; }

display=""
for n in $(seq 120 160); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
# Leaks inside the X libraries are not what this checks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# Starts the program, runs the keys of one way to close it, and checks the status.
close_with() {
    local name="$1"; shift
    "$program" &
    local pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --name '^Lumivex' | head -n 1)
    if [ -z "$window" ]; then echo "FAIL $name: no window"; kill $pid; return 1; fi
    xdotool windowfocus --sync "$window"
    "$@" "$window"
    local waited=0
    while kill -0 $pid 2>/dev/null && [ $waited -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
    if kill -0 $pid 2>/dev/null; then echo "FAIL $name: still running"; kill $pid; return 1; fi
    wait $pid
    local status=$?
    [ $status -eq 0 ] || { echo "FAIL $name: exit status $status"; return 1; }
    echo "ok $name"
}

press_esc() { xdotool key Escape; }

# The focus starts in the length field with its text selected.
enter_in_result_field() {
    xdotool type 10; xdotool key Tab; xdotool type 10; xdotool key Tab; xdotool type 0.5
    xdotool key Tab; xdotool type 10; xdotool key Tab; xdotool type 10
    # Into the inductance field, then Enter.
    xdotool mousemove --window "$1" 124 161 click 1
    sleep 0.2
    xdotool key Return
}

failed=0
close_with "Esc" press_esc || failed=1
close_with "Enter in a result field" enter_in_result_field || failed=1
exit $failed
