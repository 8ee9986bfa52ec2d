#!/usr/bin/env bash
# The real program under Xvfb: Esc, and Enter in a result field once the
# inputs are good, each end the process with status 0.
# Usage: exit_status.sh <Lumivex executable>
set -u
program="$1"
for tool in Xvfb xdotool xwininfo xprop; do
    command -v $tool >/dev/null || { echo "needs $tool"; exit 1; }
done

. "$(dirname "$0")/xvfb.sh"
start_xvfb || exit 1
trap 'stop_processes $xvfb' EXIT

# Starts the program, runs the keys of one way to close it once its window
# is viewable and focused, and checks the status.
close_with() {
    local name="$1"; shift
    "$program" &
    local pid=$!
    local window
    window=$(viewable_window --name '^Lumivex' --)
    if [ -z "$window" ]; then echo "FAIL $name: no window"; stop_processes $pid; return 1; fi
    focus_window "$window" || { echo "FAIL $name"; stop_processes $pid; return 1; }
    "$@" "$window"
    if ! wait_for has_ended $pid; then
        echo "FAIL $name: still running; its windows:"
        for shown in $(xdotool search --onlyvisible --pid $pid 2>/dev/null); do
            xprop -id "$shown" WM_NAME 2>/dev/null
        done
        stop_processes $pid
        return 1
    fi
    wait $pid
    local status=$?
    [ $status -eq 0 ] || { echo "FAIL $name: exit status $status"; return 1; }
    echo "ok $name"
}

press_esc() { xdotool key Escape; }

# The focus starts in the length field with its text selected. The server
# delivers the keys and the click in the order they are sent.
enter_in_result_field() {
    xdotool type 10; xdotool key Tab; xdotool type 10; xdotool key Tab; xdotool type 0.5
    xdotool key Tab; xdotool type 10; xdotool key Tab; xdotool type 10
    # Into the inductance field, then Enter.
    xdotool mousemove --window "$1" 124 161 click 1
    xdotool key Return
}

failed=0
close_with "Esc" press_esc || failed=1
close_with "Enter in a result field" enter_in_result_field || failed=1
exit $failed
