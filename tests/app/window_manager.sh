#!/usr/bin/env bash
# The real program under Xvfb with a real window manager (openbox): the
# calculator's frame is centred on the work area, the About box and a
# message box are centred over it, and the window's class is the one its
# desktop entry names.
# Usage: window_manager.sh <Lumivex executable> <desktop entry>
set -u
program="$1"
desktop_entry="$2"
for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v $tool >/dev/null || { echo "needs $tool"; exit 1; }
done

. "$(dirname "$0")/xvfb.sh"
start_xvfb || exit 1
pids="$xvfb"
openbox_log=$(mktemp)
trap 'stop_processes $pids; rm -f "$openbox_log"' EXIT
openbox --config-file /dev/null >"$openbox_log" 2>&1 &
openbox=$!
pids="$pids $openbox"
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    kill -0 $openbox 2>/dev/null || { echo "openbox ended:"; cat "$openbox_log"; exit 1; }
    sleep 0.1
done

failed=0
fail() { echo "FAIL $*"; failed=1; }

# The frame of a client window: "x y width height", from the client's place
# and the frame extents the window manager gives it.
frame_of() {
    local info extents
    info=$(xwininfo -id "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    local x y w h left right top bottom
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    IFS=, read -r left right top bottom <<<"$extents"
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# The frame once the window manager has framed and placed the window and it
# has not moved for half a second, longer than the program follows its frame.
settled_frame_of() {
    local last="" now same=0
    for _ in $(seq 60); do
        now=$(frame_of "$1") || { sleep 0.1; continue; }
        if [ "$now" = "$last" ]; then
            same=$((same + 1))
            [ $same -ge 2 ] && { echo "$now"; return 0; }
        else
            same=0
        fi
        last=$now
        sleep 0.25
    done
    return 1
}

# Checks that frame "x y w h" has its centre within two pixels of (cx2/2, cy2/2).
expect_centred() {
    local name="$1" frame="$2" cx2="$3" cy2="$4"
    local x y w h
    read -r x y w h <<<"$frame"
    local dx=$((2 * x + w - cx2)) dy=$((2 * y + h - cy2))
    # Twice the distance, in half pixels.
    if [ ${dx#-} -gt 4 ] || [ ${dy#-} -gt 4 ]; then
        fail "$name: frame $frame is off centre by ($((dx / 2)), $((dy / 2)))"
    else
        echo "ok $name: frame $frame"
    fi
}

wait_for_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

"$program" &
app=$!
pids="$pids $app"
window=$(wait_for_window '^Lumivex')
[ -n "$window" ] || { echo "FAIL no calculator window"; exit 1; }

read -r ax ay aw ah < <(xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | tr -d ' ' |
    awk -F, '{print $1, $2, $3, $4}')
calculator=$(settled_frame_of "$window") || {
    echo "FAIL the calculator is not framed"
    kill -0 $openbox 2>/dev/null || { echo "openbox ended:"; cat "$openbox_log"; }
    exit 1
}
expect_centred "calculator on the work area" "$calculator" $((2 * ax + aw)) $((2 * ay + ah))
read -r cx cy cw ch <<<"$calculator"

# The desktop links the window to its entry by the window's class.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$class" ] && [ "$class" = "$wm_class" ] &&
    echo "ok window class $class is the desktop entry's" ||
    fail "window class \"$class\", desktop entry's StartupWMClass \"$wm_class\""

# Checks that box, a window other than the calculator, is framed and centred
# over it, then closes it with key.
expect_box_over_calculator() {
    local name="$1" box="$2" key="$3" frame
    if [ -z "$box" ] || [ "$box" = "$window" ]; then
        fail "no $name"
        return
    fi
    frame=$(settled_frame_of "$box") &&
        expect_centred "$name over the calculator" "$frame" $((2 * cx + cw)) $((2 * cy + ch)) ||
        fail "the $name is not framed"
    xdotool key "$key"
}

# The About box, from the last entry of the menu that Shift+F10 opens.
xdotool windowfocus --sync "$window"
xdotool key shift+F10
sleep 0.5
xdotool key Up Return
expect_box_over_calculator "About box" "$(wait_for_window '^欢迎使用$')" Escape

# A message box: Calculate with the inputs at 0 reports the length's range.
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool key Tab Tab Tab Tab Tab Tab space
expect_box_over_calculator "message box" "$(wait_for_window "^$(basename "$program")\$")" Return

sleep 0.3
xdotool windowfocus --sync "$window" key Escape
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
kill -0 $app 2>/dev/null && fail "the calculator did not close"
exit $failed
