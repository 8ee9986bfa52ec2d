#!/usr/bin/env bash
# The real program under Xvfb: Esc, and Enter in a result field once the
# inputs are good, each end the process with status 0.
# Usage: exit_status.sh <Lumivex executable>
set -u
program="$1"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool"; exit 1; }

. "$(dirname "$0")/xvfb.sh"
start_xvfb || exit 1
trap 'stop_processes $xvfb' EXIT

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
