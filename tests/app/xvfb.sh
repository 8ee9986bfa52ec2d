# shellcheck shell=bash
# Sourced by the process tests: a private Xvfb, and waits for what the
# tests need of its windows (viewable, focused, gone). Every wait polls for
# a state and returns as soon as it holds; its deadline only bounds a
# failure, so a slow machine takes longer but does not fail.

# The failure bound of every wait, in seconds.
xvfb_deadline=30

# Runs the command given until it succeeds: status 1 once the deadline has
# passed without it.
wait_for() {
    local end=$((SECONDS + xvfb_deadline))
    until "$@"; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.05
    done
}

# Starts a private Xvfb on a display it picks itself (-displayfd, so two
# runs never race for one), of the size given ("1366x768", 1024 by 768
# without one), exports DISPLAY for the xcb platform, and waits until it
# answers. Sets `xvfb` to its pid; the caller kills it. -noreset: a server
# that resets when its last client leaves refuses whoever connects
# meanwhile.
start_xvfb() {
    local number_file size="${1:-1024x768}"
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
    xvfb=$!
    # The number, or the end of a server that could not start.
    number_or_end() { [ -s "$number_file" ] || has_ended $xvfb; }
    wait_for number_or_end
    local number
    number=$(tr -d '[:space:]' <"$number_file")
    rm -f "$number_file"
    [ -n "$number" ] || { echo "Xvfb did not start"; return 1; }
    export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
    # Leaks inside the X libraries are not what these tests check.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
    wait_for xdotool getmouselocation >/dev/null 2>&1 && return 0
    echo "Xvfb on $DISPLAY does not answer"
    return 1
}

# Whether window is mapped with all its ancestors, that is, can take the
# focus and be seen.
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

is_gone() { ! is_viewable "$1"; }

# Whether window holds the keyboard focus of the server.
is_focused() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }

# Prints the first viewable window that `xdotool search` finds with the
# criteria given before "--", other than the windows given after it. The
# program's client leader window bears its name too but is never mapped.
first_viewable_window() {
    local criteria=() id skip
    while [ $# -gt 0 ] && [ "$1" != -- ]; do criteria+=("$1"); shift; done
    shift
    for id in $(xdotool search --onlyvisible "${criteria[@]}" 2>/dev/null); do
        for skip in "$@"; do [ "$id" = "$skip" ] && continue 2; done
        echo "$id"
        return 0
    done
    return 1
}

# The same, once there is one.
viewable_window() { wait_for first_viewable_window "$@"; }

# Whether window holds the focus, after asking for it if not.
ask_focus() { is_focused "$1" || { xdotool windowfocus "$1" 2>/dev/null; is_focused "$1"; }; }

# Gives window the keyboard focus once it is viewable, asking again while
# the focus is elsewhere (an earlier request can lose to the program's or
# the window manager's own), and returns once the window holds it.
focus_window() {
    wait_for is_viewable "$1" || { echo "window $1 is not viewable"; return 1; }
    wait_for ask_focus "$1" || { echo "window $1 does not get the focus"; return 1; }
}

# The frame of a client window: "x y width height", from the client's place
# and the frame extents the window manager gives it.
frame_of() {
    local info extents
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    local x y w h left right top bottom
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    IFS=, read -r left right top bottom <<<"$extents"
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# The work area of the window manager: "x y width height".
work_area() {
    xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ' |
        awk -F, 'NF >= 4 {print $1, $2, $3, $4}'
}

# Starts openbox with its default configuration and waits until it manages
# the screen and has published its work area. Sets `openbox` to its pid and `openbox_log` to the file of
# its output; the caller kills it and removes the file.
start_openbox() {
    openbox_log=$(mktemp)
    openbox --config-file /dev/null >"$openbox_log" 2>&1 &
    openbox=$!
    managing_or_ended() {
        has_ended $openbox || { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window &&
            [ -n "$(work_area)" ]; }
    }
    wait_for managing_or_ended
    has_ended $openbox || return 0
    echo "openbox ended:"
    cat "$openbox_log"
    return 1
}

# Whether the process has ended.
has_ended() { ! kill -0 "$1" 2>/dev/null; }

# Ends the processes given and waits for them, so that the next test's
# server never meets one that is still going down.
stop_processes() {
    kill "$@" 2>/dev/null
    wait "$@" 2>/dev/null
}
