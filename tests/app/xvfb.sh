# Sourced by the process tests: starts a private Xvfb on a display it picks
# itself (-displayfd, so two runs never race for one), exports DISPLAY for
# the xcb platform, and waits until it answers. Sets `xvfb` to its pid; the
# caller kills it. -noreset: a server that resets when its last client
# leaves refuses whoever connects meanwhile.
start_xvfb() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
    local number
    number=$(tr -d '[:space:]' <"$number_file")
    rm -f "$number_file"
    [ -n "$number" ] || { echo "Xvfb did not start"; return 1; }
    export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
    # Leaks inside the X libraries are not what these tests check.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
    for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "Xvfb on $DISPLAY does not answer"
    return 1
}

# Ends the processes given and waits for them, so that the next test's
# server never meets one that is still going down.
stop_processes() {
    kill "$@" 2>/dev/null
    wait "$@" 2>/dev/null
}
